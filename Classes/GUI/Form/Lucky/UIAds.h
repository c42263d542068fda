#pragma once

#include "Classes/GUI/Form/Form.h"
#include "Classes/GUI/Form/Lucky/LuckyRules.h"

namespace engine
{
class Armature;
class Button;
class Image;
class Panel;
} // namespace engine

/// A reward panel for a gift box: the box opens at a tap and holds coins, or now and then an item. It shares
/// its id with the lucky draw. No screen opens it.
class UIAds : public Form
{
public:
    /// The coins that burst from an opened box, and the moments after the tap at which the prize shows and
    /// the panel can be closed again.
    static constexpr int burstCoins = 50;
    static constexpr float revealDelay = 2.0f;
    static constexpr float closeDelay = 2.0f;

    /// A panel with `init` run, or null.
    static UIAds* createInst();

    UIAds();

    bool init() override;

    /// The box tapped, and the draw that its opening makes.
    void onItemTouchListener();
    void ActionLucky();
    void results();
    /// Shows the prize, 2 s after the tap, and owns an item at once.
    void LuckyJie();
    /// Hands the prize to the screen below and goes.
    void onCloseButtonClicked();
    /// What hands the prize on in the hub, and is not used there: the close does it itself.
    void createglob();
    void createdaoju();

    /// What the box holds once it is open: its kind, and the item's id or the coins.
    int prizeKind() const { return _kind; }
    int amount() const { return _amount; }

private:
    void creatglobfu();
    engine::Vec2 randomGoldmove() const;
    void enableClickBuy();
    void eoncloseTouch();
    void addLightRays();
    /// Whether the screen below takes the prize, and with it gives the back key back.
    bool handsPrizeOn() const;

    engine::Panel* _backdrop = nullptr;
    engine::Image* _body = nullptr;
    engine::Image* _close = nullptr;
    engine::Button* _box = nullptr;
    engine::Armature* _armature = nullptr;
    int _kind = 0;
    int _amount = 0;
    int _luckyId = 0;
};
