#pragma once

#include "Classes/Entity/SubMenuIds.h"
#include "Classes/GUI/Form/Form.h"
#include "Engine/Core/NotificationCenter.h"

#include <array>
#include <vector>

namespace engine
{
class Image;
class Panel;
class ScrollView;
enum class TouchPhase;
} // namespace engine

/// The house chooser, a popup of the hub: the houses in a sliding row, each as its lock leaves it. An owned
/// or free house is picked and shown in the hub; a house for coins is bought through the buy tip; a house
/// that is earned says how; one not yet to be had shows so and takes no touch. One class over two files: the
/// popup and its closing here, the row and the purchase in HouseFormList.cpp.
class HouseForm : public Form
{
public:
    /// The houses, in the order of the row.
    static constexpr std::array<int, 4> houseIds = subMenuIds::houses;

    /// Tags of an entry's marks.
    static constexpr int HOUSE_TAG_LOCK = 30000;
    static constexpr int HOUSE_TAG_PRICE = 30001;
    static constexpr int HOUSE_TAG_LIGHT = 30002;
    /// The shade of a house that is still locked.
    static constexpr engine::Color lockedTint{128, 128, 128};

    /// A chooser with `init` run, or null.
    static HouseForm* createInst();

    HouseForm();
    ~HouseForm() override;

    /// Builds the popup and lets it pop in; the row fills once it has.
    bool init() override;

    // ---- The row and the purchase (HouseFormList.cpp)

    /// Fills the row with one entry a house, and slides it in from the right.
    void RefreshSubMenu();
    /// Every entry's touch: picks the house, or starts what its lock asks for.
    void onSelectHouseButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    /// True when the house may be picked now; otherwise starts the purchase or the unlock tip.
    bool JudgeSubmenuItemBuy(int houseId);
    /// The buy tip's yes with coins enough: pays for the house that waits for it, once.
    void afterBuyItemSuccessFunc(engine::Payload house);
    /// A bought house's entry loses its lock and price.
    void refreshSubmenuLockStatus(int houseId);
    /// A message box's answer that opens the store on yes.
    void showStoreForm(MBCLICK_TYPE clicked, void* data);
    /// Announces the house that waits for the buy tip.
    void showCongratulationForm();

    // ---- Showing and closing

    /// The popup that stood over the chooser has gone: it pops back in.
    void ReOpenHouseSelect();
    /// A reward is being paid over the hub: the chooser goes at once.
    void onCloseCallback();
    /// The close picture: the popup shrinks away, and then goes.
    void onCloseButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onCloseButtonCallback();
    /// The end of a pick: the hub shows the new house once the chooser has gone.
    void onChangeHouseAndCloseCallback();

    /// The house waiting for the buy tip's answer, or none.
    int pendingHouse() const { return _pendingHouse; }

private:
    void findWidgets();
    void observe(std::string_view notice, std::function<void(engine::Payload)> handler);
    /// Shrinks the body and then runs `then`.
    void shrinkBody(void (HouseForm::*then)());

    engine::Image* addEntry(int house, int position, engine::Vec2 at);
    void markLock(engine::Image* entry, int house);
    void addPriceTag(engine::Image* entry, int price);
    void addLight(engine::Image* entry);
    void addNames(engine::Image* entry, int position);
    engine::Image* entryOf(int house) const;
    void pick(int house);
    void openBuyTip();
    void payFor(int house, int goldLeft);

    engine::Panel* _backdrop = nullptr;
    engine::Image* _panel = nullptr;
    engine::ScrollView* _houseList = nullptr;
    std::vector<int> _houses;
    engine::Image* _lightTemplate = nullptr;
    int _pendingHouse;

    /// What the chooser is doing. Only an open one takes taps, so a second tap never starts a second flow.
    enum class State
    {
        Opening,
        Open,
        /// Shrunk away while a popup that it opened decides.
        Waiting,
        Closing,
    };
    State _state = State::Opening;
};
