#pragma once

#include "Classes/Entity/GoldPromise.h"
#include "Classes/GUI/Form/Form.h"

#include <array>

namespace engine
{
class AtlasLabel;
class Button;
class Image;
class LoadingBar;
class Panel;
} // namespace engine

/// The sign-in calendar, a popup of the hub: one gift a day on seven days of signing in, which need not
/// follow each other, and two chests of coins, after three days and after all seven. It never starts over.
class SigninForm : public Form
{
public:
    /// The gift of each day, in day order.
    static constexpr std::array<int, 7> dayGifts{96, 179, 115, 133, 141, 152, 123};
    /// Chest 1 opens after this many days, and chest 2 after all of them.
    static constexpr int firstChestDays = 3;
    /// What the two chests pay.
    static constexpr std::array<int, 2> chestGold{1000, 3000};
    /// The tag of the touch mask while a chest pays.
    static constexpr int maskTag = 444;
    /// The grey of a day that is signed and of a chest that is open.
    static constexpr engine::Color doneTint{128, 128, 128};

    /// A calendar with `init` run, or null.
    static SigninForm* createInst();
    /// Whether today's sign-in is still to be made.
    static bool isSignInDue();
    /// Whether a chest (1 or 2) may be taken now.
    static bool isChestClaimable(int chest);

    SigninForm();

    /// Builds the popup from the layout and the saved calendar, and lets it pop in.
    bool init() override;
    /// Redraws the cells, the bar and the chests from the saved calendar.
    void refreshSignInItem();

    /// Signs in for today, once a day.
    void onGetButtonClicked();
    /// Opens a chest and pays it in a coin shower.
    void onGetGold1ButtonClicked() { claimChest(1); }
    void onGetGold2ButtonClicked() { claimChest(2); }
    /// Shrinks the popup away, and then tells the hub.
    void onCloseButtonClicked();
    void onCloseButtonCallback();
    /// Starts the coin shower of the amount being paid.
    void GetGoldFunc(GoldPromise promise);

private:
    void findWidgets();
    void markDone(int cell);
    void markToday(int cell);
    void setGetButtonLive(bool live);
    void claimChest(int chest);
    engine::Image* chestImage(int chest) const;
    void startSparkle(engine::Image* chest);
    void stopSparkle(engine::Image* chest);
    engine::Vec2 goldTarget() const;

    engine::Image* _body = nullptr;
    engine::Panel* _backdrop = nullptr;
    engine::Image* _board = nullptr;
    engine::Button* _getButton = nullptr;
    engine::Image* _close = nullptr;
    int _signedDays = 0;
    engine::LoadingBar* _bar = nullptr;
    engine::Weak<engine::Node> _todayGlow;
    std::array<engine::Image*, 2> _chests{};
    int _amount = 0;
    engine::Node* _counter = nullptr;
    engine::AtlasLabel* _counterLabel = nullptr;
};
