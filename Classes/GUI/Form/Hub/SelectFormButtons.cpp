// The buttons around the house, and the way into the rooms.
#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Achievement/UIAchievement.h"
#include "Classes/GUI/Form/ChooseColor/UIChooseColor.h"
#include "Classes/GUI/Form/House/HouseForm.h"
#include "Classes/GUI/Form/Hub/HubNodes.h"
#include "Classes/GUI/Form/Hub/SelectForm.h"
#include "Classes/GUI/Form/Loading/LoadingForm.h"
#include "Classes/GUI/Form/Lucky/UILuckyForm.h"
#include "Classes/GUI/Form/Popup/UnlockTipForm.h"
#include "Classes/GUI/Form/Signin/SigninForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Classes/StoredKeys.h"
#include "Engine/Core/Director.h"
#include "Engine/Storage/Store.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Image.h"

#include <optional>

using namespace engine;

namespace
{

constexpr int loadingDepth = 5;
/// The achievements screen stands over the whole hub, its bar included.
constexpr int achievementsDepth = 1;

} // namespace

struct SelectForm::RoomDoor
{
    /// The saved flag that opens the room; none for the spa, which is always open.
    std::optional<std::string_view> openKey;
    /// The unlock tip of the locked room.
    int tipKind;
    const char* pressedPicture;
    /// Whether the room's screen opens with a whole-screen ad.
    bool owesAd;
};

const SelectForm::RoomDoor& SelectForm::doorOf(EGameRoom room)
{
    static const RoomDoor spa{std::nullopt, -1, "res/house/house_spa_dianji.png", false};
    static const RoomDoor makeup{keys::makeupOpen, 0, "res/house/house_makeup_dianji.png", true};
    static const RoomDoor dress{keys::dressOpen, 1, "res/house/house_dresseup_dianji.png", true};
    static const RoomDoor camera{keys::cameraOpen, 2, "res/house/house_photo_dianji.png", true};
    switch (room)
    {
    case EGameRoom_Makeup:
        return makeup;
    case EGameRoom_Dress:
        return dress;
    case EGameRoom_Camera:
        return camera;
    default:
        return spa;
    }
}

void SelectForm::bindButtons()
{
    const auto bind = [this](Widget* widget, void (SelectForm::*handler)(Widget&, TouchPhase)) {
        widget->onTouch(
            [this, handler](Widget& sender, TouchPhase phase) { (this->*handler)(sender, phase); });
    };
    bind(_spa, &SelectForm::onSpaButtonClicked);
    bind(_makeup, &SelectForm::onMakeupButtonClicked);
    bind(_dress, &SelectForm::onDressButtonClicked);
    bind(_photo, &SelectForm::onCameraButtonClicked);
    bind(_houseButton, &SelectForm::onHouseSelectButtonClicked);
    bind(_roleButton, &SelectForm::onColorButtonClicked);
    bind(_rootNode->child<Button>("Button_signin"), &SelectForm::onSignInButtonClicked);
    bind(_achievementsButton, &SelectForm::onChengButtonClicked);
    bind(_rootNode->child<Button>("Button_more"), &SelectForm::onMoreButtonClicked);
    bind(_rootNode->child<Button>("Button_coins"), &SelectForm::onCoinsButtonClicked);
    bind(_rootNode->child<Button>("Button_game_0"), &SelectForm::onGameButtonClicked);
}

// The feel of every button of the hub: a click and a squash when touched, and the action when released.
void SelectForm::onButtonTouched(Widget& sender, TouchPhase phase, void (SelectForm::*action)(),
                                 bool squashes)
{
    if (phase == TouchPhase::Began)
    {
        SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
        if (squashes)
            kiv::KivActions::ButtonAction(&sender);
    }
    else if (phase == TouchPhase::Ended)
    {
        if (squashes)
        {
            sender.stopAllActions();
            sender.setScale(1);
        }
        (this->*action)();
    }
}

void SelectForm::onSignInButtonClicked(Widget& sender, TouchPhase phase)
{
    onButtonTouched(sender, phase, &SelectForm::openSignIn);
}

void SelectForm::onMoreButtonClicked(Widget& sender, TouchPhase phase)
{
    // The badge goes as soon as the page is asked for, and comes back a while after the visit.
    if (phase == TouchPhase::Began)
        _moreDot->setVisible(false);
    onButtonTouched(sender, phase, &SelectForm::openMoreGames);
}

void SelectForm::onCoinsButtonClicked(Widget& sender, TouchPhase phase)
{
    if (phase == TouchPhase::Began)
        _coinsDot->setVisible(false);
    onButtonTouched(sender, phase, &SelectForm::openOffers);
}

void SelectForm::onGameButtonClicked(Widget& sender, TouchPhase phase)
{
    onButtonTouched(sender, phase, &SelectForm::openMiniGames, false);
}

void SelectForm::onHouseSelectButtonClicked(Widget& sender, TouchPhase phase)
{
    onButtonTouched(sender, phase, &SelectForm::openHouseChooser);
}

void SelectForm::onColorButtonClicked(Widget& sender, TouchPhase phase)
{
    onButtonTouched(sender, phase, &SelectForm::openGirlChooser);
}

void SelectForm::onChengButtonClicked(Widget& sender, TouchPhase phase)
{
    onButtonTouched(sender, phase, &SelectForm::openAchievements);
}

void SelectForm::openSignIn()
{
    if (SigninForm* calendar = UIFactory::instance()->showSigninForm())
        addChild(calendar, hub::depth::buttonPopup);
}

void SelectForm::openMoreGames()
{
    KivSDK::instance()->More();
    KivSDK::instance()->updateMoredot();
}

void SelectForm::openOffers()
{
    KivSDK::instance()->showOffer();
    KivSDK::instance()->updatecoinsdot();
}

void SelectForm::openMiniGames()
{
    SceneManager::instance()->gotoMinigame();
    player().setimNotification(ERewardSource_Store);
    KivSDK::instance()->hideOptAD();
}

void SelectForm::openHouseChooser()
{
    if (HouseForm* chooser = UIFactory::instance()->showHouseForm())
        addChild(chooser, hub::depth::buttonPopup);
}

void SelectForm::openAchievements()
{
    if (UIAchievement* achievements = UIAchievement::createInst())
        director().runningScene()->addChild(achievements, achievementsDepth);
}

// The role button opens the chooser over everything, since it may be pressed while a popup of the hub is up.
void SelectForm::openGirlChooser()
{
    if (UIChooseColor* chooser = UIChooseColor::createInst())
        director().runningScene()->addChild(chooser, hub::depth::popup);
}

// No widget of the hub carries it: the lucky draw comes with the gift video.
void SelectForm::onChouButtonClicked(Widget& sender, TouchPhase phase)
{
    onButtonTouched(sender, phase, &SelectForm::openLuckyDraw);
}

void SelectForm::openLuckyDraw()
{
    if (UILuckyForm* draw = UILuckyForm::createInst())
        director().runningScene()->addChild(draw, hub::depth::luckyDraw);
}

void SelectForm::onshowchoose()
{
    if (UIChooseColor* chooser = UIChooseColor::createInst())
        addChild(chooser, hub::depth::popup);
}

void SelectForm::onSpaButtonClicked(Widget& sender, TouchPhase phase)
{
    onRoomTouched(EGameRoom_Spa, sender, phase);
}

void SelectForm::onMakeupButtonClicked(Widget& sender, TouchPhase phase)
{
    onRoomTouched(EGameRoom_Makeup, sender, phase);
}

void SelectForm::onDressButtonClicked(Widget& sender, TouchPhase phase)
{
    onRoomTouched(EGameRoom_Dress, sender, phase);
}

void SelectForm::onCameraButtonClicked(Widget& sender, TouchPhase phase)
{
    onRoomTouched(EGameRoom_Camera, sender, phase);
}

// A locked room answers every touch with its tip; the factory keeps it to one tip at a time.
void SelectForm::onRoomTouched(EGameRoom room, Widget& sender, TouchPhase phase)
{
    const RoomDoor& door = doorOf(room);
    if (door.openKey && !store().getBool(*door.openKey))
    {
        openUnlockTip(door.tipKind);
        return;
    }
    if (phase == TouchPhase::Began)
    {
        SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_CHOOSEROOM);
    }
    else if (phase == TouchPhase::Ended)
    {
        sender.setScale(1);
        // Chosen once: the room takes no more touches until the hub is built again.
        sender.setEnabled(false);
        player().setCurrRoomType(room);
        static_cast<Image&>(sender).setPicture(door.pressedPicture);
        timers().once("turnToGameScene", hub::showDelay, [this](float seconds) { turnToGameScene(seconds); });
        if (door.owesAd)
            player().setifchaping(true);
    }
}

void SelectForm::turnToGameScene(float)
{
    setKeyboardEnabled(false);
    if (LoadingForm* loading = UIFactory::instance()->showLoadingForm())
        SceneManager::instance()->getCurrScene()->addChild(loading, loadingDepth);
}

void SelectForm::openUnlockTip(int kind)
{
    if (UnlockTipForm* tip = UIFactory::instance()->showUnlockTipForm(kind))
        addChild(tip, hub::depth::popup);
}
