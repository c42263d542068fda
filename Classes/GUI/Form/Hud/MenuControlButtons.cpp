// What the bar's buttons do.
#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/Entity/Player.h"
#include "Classes/GUI/Form/Dialog/MessageBoxes.h"
#include "Classes/GUI/Form/Form.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Hud/PlaySceneHooks.h"
#include "Classes/GUI/Form/Popup/VideoForm.h"
#include "Classes/GUI/Form/Setting/SettingForm.h"
#include "Classes/GUI/Form/Store/StoreForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/Save.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Classes/StoredKeys.h"
#include "Engine/Action/Actions.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Widget/Button.h"

#include <fmt/format.h>

using namespace engine;

namespace
{

/// The tag that a finished room gives its result screen.
constexpr int resultScreenTag = 60000;
/// The hub starts its gift-box timer with this.
constexpr int hubGiftBoxStart = 20;
constexpr int videoOfferZOrder = 10;
constexpr int storeZOrder = 5;
constexpr int settingZOrder = 10;
constexpr float dropGiftFade = 0.5f;
constexpr float dropGiftRest = 10;
constexpr int dropGiftFirstTag = 179;
constexpr int dropGiftKinds = 3;

/// Where the bar opens the settings and the store: the scene last switched to, or else the one that runs.
Scene* currentScene()
{
    Scene* current = SceneManager::instance()->getCurrScene();
    return current ? current : director().runningScene();
}

void clickSound()
{
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
}

/// The usual press: a click and a squash on the way down.
void pressDown(Widget& button)
{
    clickSound();
    kiv::KivActions::ButtonAction(&button);
}

/// The squash ends at once when the finger lifts, before the button acts.
void release(Widget& button)
{
    button.stopAllActions();
    button.setScale(1);
}

/// The usual button: a click and a squash on the way down, and when the finger lifts on it, the release and
/// then `act`.
void pressThen(Widget& button, TouchPhase phase, const std::function<void()>& act)
{
    if (phase == TouchPhase::Began)
        pressDown(button);
    else if (phase == TouchPhase::Ended)
    {
        release(button);
        act();
    }
}

void changeRoom(EGameRoom room)
{
    if (playSceneHooks().changeRoom)
        playSceneHooks().changeRoom(room);
    else
        logWarning("The HUD cannot change rooms: the play scene has not given it the way");
}

/// A finished room is started again when the girl comes back to it, as a whole new go: its result screen
/// goes, so that finishing it again shows a new one.
void restartIfFinished(WINDOW_ID id)
{
    Form* room = UIManager::instance()->findForm(id);
    if (!room || !room->findByTag(resultScreenTag))
        return;
    if (playSceneHooks().restartRoom)
        playSceneHooks().restartRoom(room);
    else
        logWarning("The HUD cannot start room {} again: the play scene has not given it the way", int(id));
    room->removeChildByTag(resultScreenTag);
}

} // namespace

void MenuControl::bindButton(Widget* button, Handler handler)
{
    button->onTouch([this, handler](Widget& sender, TouchPhase phase) { (this->*handler)(sender, phase); });
}

void MenuControl::onSelectButtonClicked(Widget& sender, TouchPhase phase)
{
    if (phase == TouchPhase::Began)
        kiv::KivActions::ButtonAction(&sender);
    else if (phase == TouchPhase::Ended)
    {
        release(sender);
        clickSound();
        showMessageBoxID("Item2", AlertHandler(this, &MenuControl::onSelectBtnCallBack), MT_TYPE_YESNO);
    }
}

void MenuControl::onSelectBtnCallBack(MBCLICK_TYPE clicked, void*)
{
    if (clicked != MBCLICK_TYPE_OK)
        return;
    SceneManager::instance()->onStatusChanged(ESceneID_Select);
    notifications().post(notices::giftBoxTimer, hubGiftBoxStart);
}

void MenuControl::onSettingButtonClicked(Widget& sender, TouchPhase phase)
{
    pressThen(sender, phase, [&] {
        if (SettingForm* settings = UIFactory::instance()->showSettingForm())
            currentScene()->addChild(settings, settingZOrder);
    });
}

void MenuControl::ongameButtonClicked(Widget&, TouchPhase phase)
{
    if (phase == TouchPhase::Began)
        clickSound();
    else if (phase == TouchPhase::Ended)
    {
        SceneManager::instance()->gotoMinigame();
        player().setimNotification(ERewardSource_Store);
        KivSDK::instance()->hideOptAD();
    }
}

void MenuControl::onToDressButtonClicked(Widget& sender, TouchPhase phase)
{
    pressThen(sender, phase, [&] { goToRoom(EGameRoom_Dress, WINDOW_ID_DRESS); });
}

void MenuControl::onToMakeupButtonClicked(Widget& sender, TouchPhase phase)
{
    pressThen(sender, phase, [&] { goToRoom(EGameRoom_Makeup, WINDOW_ID_MAKEUP); });
}

// The bar goes with the room that it leaves, before the button has finished with it.
void MenuControl::goToRoom(EGameRoom room, WINDOW_ID screen)
{
    if (!inPlayScene())
        return;
    const Ptr<MenuControl> self(this);
    changeRoom(room);
    restartIfFinished(screen);
}

void MenuControl::onToCameraButtonClicked(Widget& sender, TouchPhase phase)
{
    pressThen(sender, phase, [&] {
        if (!inPlayScene())
            return;
        // Entering the studio ends the room that this bar belongs to.
        const Ptr<MenuControl> self(this);
        changeRoom(EGameRoom_Camera);
        saveBool(keys::cameraVisited, true);
    });
}

void MenuControl::onLeftButtonClicked(Widget& sender, TouchPhase phase)
{
    pressThen(sender, phase, [&] {
        if (!inPlayScene())
            return;
        if (Form* room = shownRoomScreen())
            room->LeftBtnCallBackFunc();
    });
}

// The right button pulses all the time, so it is not squashed.
void MenuControl::onRightButtonClicked(Widget&, TouchPhase phase)
{
    if (phase == TouchPhase::Began)
        clickSound();
    else if (phase == TouchPhase::Ended && inPlayScene())
        if (Form* room = shownRoomScreen())
            room->RightBtnCallBackFunc();
}

void MenuControl::onMoreButtonClicked(Widget& sender, TouchPhase phase)
{
    pressThen(sender, phase, [&] { KivSDK::instance()->More(); });
}

void MenuControl::onCoinsButtonClicked(Widget& sender, TouchPhase phase)
{
    pressThen(sender, phase, [&] { KivSDK::instance()->showOffer(); });
}

void MenuControl::onStoreButtonClicked(Widget& sender, TouchPhase phase)
{
    pressThen(sender, phase, [&] {
        if (Form* store = UIFactory::instance()->showStoreForm())
            currentScene()->addChild(store, storeZOrder);
    });
}

// Nothing shows the dropped gift, but it works: after a tap it comes back every so often in another wrapping.
void MenuControl::onDevButtonClicked(Widget& sender, TouchPhase phase)
{
    if (phase != TouchPhase::Ended)
        return;
    release(sender);
    player().setStoreis(false);
    player().setimNotification(ERewardSource_GiftBox);
    player().setimlucky(sender.tag());
    if (VideoForm* offer = UIFactory::instance()->showVideoForm(VideoForm::itemVideo, sender.tag()))
        addChild(offer, videoOfferZOrder);

    Weak<Button> gift(static_cast<Button*>(&sender));
    const auto rewrap = [gift] {
        const Ptr<Button> button = gift.lock();
        if (!button)
            return;
        const int kind = dice().between(1, dropGiftKinds);
        button->setPicture(Picture(fmt::format("res/common/common_advertis_button_lipinhe_0{}.png", kind)));
        button->setTag(dropGiftFirstTag + kind);
    };
    sender.stopAllActions();
    sender.run(forever(sequence(fadeOut(dropGiftFade), delay(dropGiftRest), call(rewrap),
                                fadeIn(dropGiftFade), delay(dropGiftRest))));
}
