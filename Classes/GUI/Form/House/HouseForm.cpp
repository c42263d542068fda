/*
 * Opens and closes the house chooser and steers its state. The pop-in ends by filling the row and
 * setting Open; ReOpenHouseSelect() brings a Waiting chooser back; a pick or the close picture
 * sets Closing and shrinks the panel before the form is removed. Notices reach it from the
 * constructor to the destructor.
 */
#include "Classes/GUI/Form/House/HouseForm.h"

#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/Entity/SubMenuIds.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/SoundManage.h"
#include "Engine/Action/Actions.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Panel.h"
#include "Engine/Widget/ScrollView.h"

using namespace engine;

namespace
{

constexpr const char* layoutFile = "selecthouse.csb";
constexpr int layoutZ = 1;
constexpr float closeSeconds = 0.5f;
constexpr float closedScale = 0.2f;

// Has to name each notice the constructor observes: one left out would keep a handler that points
// at a form already gone.
constexpr std::string_view observedNotices[] = {
    notices::reopenHouseChooser,
    notices::purchaseAgreed,
    notices::closeHouseChooser,
};

} // namespace

HouseForm* HouseForm::createInst()
{
    return create<HouseForm>();
}

HouseForm::HouseForm()
    : Form(WINDOW_ID_HOUSE), _houses(houseIds.begin(), houseIds.end()), _pendingHouse(subMenuIds::none)
{
    observe(notices::reopenHouseChooser, [this](Payload) { ReOpenHouseSelect(); });
    observe(notices::purchaseAgreed, [this](Payload house) { afterBuyItemSuccessFunc(house); });
    observe(notices::closeHouseChooser, [this](Payload) { onCloseCallback(); });
}

// The mark tells the rewards whether there is a chooser to close; once it has gone there is none.
HouseForm::~HouseForm()
{
    for (std::string_view name : observedNotices)
        notifications().forget(this, name);
    player().setHomeis(false);
}

void HouseForm::observe(std::string_view notice, std::function<void(Payload)> handler)
{
    notifications().observe(this, notice, std::move(handler));
}

bool HouseForm::init()
{
    if (!Form::init())
        return false;
    // The back key is the hub's: the chooser stands on the hub form, where the hub's rule never looks.
    setKeyboardEnabled(false);

    addLayout(layoutFile)->setZOrder(layoutZ);
    player().setHomeis(true);
    player().saveHometip(false);
    // Posted after the save, so that a listener reading the mark finds the new value.
    notifications().post(notices::houseBadgeChanged);
    findWidgets();

    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_KUANGTANCHU);
    // The row is filled when the pop-in is over, and taps on houses count only from Open on.
    kiv::KivActions::BulgeNode(_panel, 0, 1, [this] {
        RefreshSubMenu();
        _state = State::Open;
    });
    return true;
}

void HouseForm::findWidgets()
{
    _backdrop = static_cast<Panel*>(stretchToScreen(placeOnScreen(_rootNode->child<Panel>("Panel_geceng"))));
    _panel = static_cast<Image*>(placeOnScreen(_rootNode->child<Image>("Image_bg")));
    for (const char* decoration : {"biaoti_guang_1", "tanuang_dian_02", "tanuang_dian_01"})
        _panel->child<Sprite>(decoration)->setZOrder(-1);

    auto* close = _panel->child<Image>("Image_close");
    close->onTouch([this](Widget& sender, TouchPhase phase) { onCloseButtonClicked(sender, phase); });
    close->setTouchable(true);

    // The row only shows once it is filled.
    _houseList = _panel->child<ScrollView>("ScrollView_shangpin");
    _houseList->setVisible(false);
    // This picture is the model: RefreshSubMenu() measures it and takes the light from it, so it
    // stays in the panel, unseen.
    _panel->child<Image>("Image_house1")->setVisible(false);
}

void HouseForm::ReOpenHouseSelect()
{
    // Only a chooser that made way for another popup comes back; one that shows already stays as it is.
    if (_state != State::Waiting)
        return;
    // With no house waiting, a late purchaseAgreed for the old one matches nothing and takes no
    // coins.
    _pendingHouse = subMenuIds::none;
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_KUANGTANCHU);
    kiv::KivActions::BulgeNode(_panel, 0, 1);
    _state = State::Open;
}

void HouseForm::onCloseCallback()
{
    removeFromParent();
}

void HouseForm::onCloseButtonClicked(Widget& sender, TouchPhase phase)
{
    // Opening isn't refused, so the popup can be closed while it still pops in.
    if (phase != TouchPhase::Ended || _state == State::Waiting || _state == State::Closing)
        return;
    _state = State::Closing;
    sender.setTouchable(false);
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    shrinkBody(&HouseForm::onCloseButtonCallback);
}

void HouseForm::onCloseButtonCallback()
{
    removeFromParent();
}

void HouseForm::onChangeHouseAndCloseCallback()
{
    // Posted first, while the form is still alive; the removal may destroy it.
    notifications().post(notices::houseChanged);
    removeFromParent();
}

void HouseForm::shrinkBody(void (HouseForm::*then)())
{
    // Whatever still runs on the panel, such as a pop-in cut short by the close picture, would
    // otherwise work against the shrinking.
    _panel->stopAllActions();
    // The member function runs after 0.5 seconds, once the panel has come down to a scale of 0.2.
    _panel->run(
        sequence(backIn(scaleTo(closeSeconds, closedScale)), call([this, then] { (this->*then)(); })));
}
