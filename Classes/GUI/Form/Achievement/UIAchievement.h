#pragma once

#include "Classes/Entity/GoldPromise.h"
#include "Classes/GUI/Form/Form.h"
#include "Engine/Input/Touch.h"

#include <array>
#include <optional>
#include <vector>

namespace engine
{
class AtlasLabel;
class Button;
class Image;
class Panel;
class ScrollView;
class Widget;
} // namespace engine

class AchievementData;
class CoinShower;

/// The achievements, with their progress; a reached one pays its coins when claimed.
class UIAchievement : public Form
{
public:
    /// Where an achievement stands.
    enum class State
    {
        Claimable,
        InProgress,
        Claimed,
    };

    /// The achievements that the screen lists, in their own order.
    static constexpr int firstId = 8;
    static constexpr int lastId = 22;
    static constexpr int idCount = lastId - firstId + 1;
    /// The rows at the top of the list, whose description picture tells the goal without its number.
    static constexpr int rowsWithoutNumber = 3;
    /// The tags of the touch mask of a payout and of its coin counter.
    static constexpr int maskTag = 333;
    static constexpr int counterTag = 123;
    /// The coin display shows no more than this, with a plus beside it.
    static constexpr int mostCoinsShown = 99999;
    /// The pictures of a row's button, by state.
    static constexpr const char* claimablePicture = "res/common/common_button_pick.png";
    static constexpr const char* inProgressPicture = "res/common/common_button_hui_pick.png";
    static constexpr const char* claimedPicture = "res/common/common_button_hui_pickde.png";

    /// A UIAchievement with `init` run, or null.
    static UIAchievement* createInst();
    /// The state of an achievement from the saved game; nothing when the configuration has no record of it.
    static std::optional<State> stateOf(int id);

    UIAchievement();
    ~UIAchievement() override;

    bool init() override;

    /// The ids in the order that the list shows them: claimable first, then in progress, then claimed.
    const std::vector<int>& displayOrder() const { return _displayOrder; }
    /// Orders the ids by their saved state.
    void LuckyJie();
    /// Builds the rows of the list.
    void RefreshSubMenu();
    /// The screen's coin display.
    void setTotalSum(int coins);

    /// A claimable row's button, the close picture and the store button.
    void onItemTouchListener(engine::Widget& sender, engine::TouchPhase phase);
    void onCloseButtonCallback(engine::Widget& sender, engine::TouchPhase phase);
    void onBuyGoldButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    /// Closes the screen when told to, as the close picture does but without its sound.
    void removeuiach();

private:
    void findWidgets();
    void fitBoardUnder(engine::Image* board, float rise);
    void addRow(int position, int id, const AchievementData& record, float x, float y);
    void jiesuan(GoldPromise promise);
    void ActionLucky();
    void close();

    engine::Panel* _backdrop = nullptr;
    engine::Image* _template = nullptr;
    std::array<int, idCount> _ids{};
    std::vector<int> _displayOrder;
    engine::ScrollView* _list = nullptr;
    std::vector<engine::Button*> _rowButtons;
    engine::AtlasLabel* _coinsLabel = nullptr;
    engine::Image* _plus = nullptr;
    int _reward = 0;
    engine::Node* _counter = nullptr;
    engine::AtlasLabel* _counterLabel = nullptr;
    engine::Image* _goldIcon = nullptr;
    engine::Weak<CoinShower> _shower;
    /// From a claim until its mask has gone.
    bool _paying = false;
};
