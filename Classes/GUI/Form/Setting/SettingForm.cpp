/*
 * Shows the settings popup and turns its taps into calls on the sound manager, the host SDK and
 * the save data. Building picks one of two bodies by the current scene, and the later lookups of
 * buttons go through that body. Ratings and the social button carry one-time gifts, remembered by
 * stored flags. The popup stays subscribed to the social gift notice from construction to
 * destruction, and closing it shrinks the body before the form leaves its parent.
 */
#include "Classes/GUI/Form/Setting/SettingForm.h"

#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Dialog/MessageBoxes.h"
#include "Classes/GUI/Form/Popup/CongratulationForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/Save.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Classes/StoredKeys.h"
#include "Engine/Action/Actions.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Storage/Store.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Widget.h"

using namespace engine;

namespace
{

constexpr const char* layoutFile = "settingbox.csb";
constexpr int congratulationZ = 10;
constexpr float closeSeconds = 0.5f;
constexpr float closedScale = 0.2f;
/// Back in the hub, the visit counter at this value offers no rating again until the next launch.
constexpr int noMoreRateRequests = -1;

/// A squash without a click, for the buttons that hand over to a page of the host at once.
void squashThenRelease(Widget* button, std::function<void()> action)
{
    // A button that the layout lacks is passed over, so the callers hand in the lookup result
    // unchecked.
    if (!button)
        return;
    button->onTouch([action = std::move(action)](Widget& pressed, TouchPhase phase) {
        if (phase == TouchPhase::Began)
            kiv::KivActions::ButtonAction(&pressed);
        else if (phase == TouchPhase::Ended)
        {
            // The squash is stopped before the scale is put back; still running, it would go on
            // changing the scale after the reset.
            pressed.stopAllActions();
            pressed.setScale(1);
            action();
        }
    });
}

} // namespace

SettingForm::SettingForm() : Form(WINDOW_ID_SETTING)
{
    notifications().observe(this, notices::socialGiftAnnounced, [this](Payload) { onjinCallback(); });
}

SettingForm::~SettingForm()
{
    // The observer's callback holds a plain `this`, so the subscription must end with the object.
    notifications().forget(this);
}

SettingForm* SettingForm::createInst()
{
    return create<SettingForm>();
}

bool SettingForm::init()
{
    if (!Form::init())
        return false;

    addLayout(layoutFile);
    _backingPanel = stretchToScreen(_rootNode->child("Panel_geceng"));

    // On the title there is nowhere to go home to, so its body has no home button.
    if (SceneManager::instance()->getCurrSceneID() == ESceneID_Home)
        _background = _rootNode->child("Image_bg_home");
    else
    {
        _background = _rootNode->child("Image_bg");
        squashThenRelease(_background->child<Widget>("Button_home"), [this] { onHomeButtonClicked(); });
    }
    // The body must be chosen by now: the decorations, the switches and the page buttons are all
    // looked up in it.
    _background->setVisible(true);
    // At -1 the decorations are ordered behind siblings whose z-order is 0 or more.
    for (const char* decoration : {"biaoti_guang_1", "tanuang_dian_02", "tanuang_dian_01"})
        _background->child(decoration)->setZOrder(-1);
    placeOnScreen(_background);

    onRelease(_background->child<Widget>("Image_close"), [this] { onCloseButtonClicked(); });
    bindSwitches();
    bindPages();

    popIn(_background);
    return true;
}

void SettingForm::bindSwitches()
{
    _musicOn = _background->child<Widget>("Button_music_on");
    _musicOff = _background->child<Widget>("Button_music_off");
    _soundOn = _background->child<Widget>("Button_sound_on");
    _soundOff = _background->child<Widget>("Button_sound_off");

    // Each on/off pair shares its place in the popup's state: exactly one of the two is visible,
    // and it shows the present setting. With music on, the on button shows and the off button is
    // hidden.
    const bool musicOn = SoundManage::instance()->isMusicOn();
    _musicOn->setVisible(musicOn);
    _musicOff->setVisible(!musicOn);
    const bool soundOn = SoundManage::instance()->isSoundOn();
    _soundOn->setVisible(soundOn);
    _soundOff->setVisible(!soundOn);

    // The switches make no sound of their own: one that turns the sound on should not be heard saying so.
    onRelease(_musicOn, [this] { onMusicOnButtonClicked(); });
    onRelease(_musicOff, [this] { onMusicOffButtonClicked(); });
    onRelease(_soundOn, [this] { onSoundOnButtonClicked(); });
    onRelease(_soundOff, [this] { onSoundOffButtonClicked(); });
}

void SettingForm::bindPages()
{
    onPress(_background->child<Widget>("Button_forparents"), [this] { onParentsButtonClicked(); });
    squashThenRelease(_background->child<Widget>("Button_share"), [this] { onShareButtonClicked(); });
    squashThenRelease(_background->child<Widget>("Button_rate"), [this] { onRateButtonClicked(); });
    bindSocialButton();
}

void SettingForm::onMusicOnButtonClicked()
{
    // The button names the state it shows, not what a tap does: tapping the on button turns the
    // music off and brings up the off button. The three other handlers follow the same pattern.
    _musicOff->setVisible(true);
    _musicOn->setVisible(false);
    SoundManage::instance()->setMusicOn(false);
}

void SettingForm::onMusicOffButtonClicked()
{
    _musicOff->setVisible(false);
    _musicOn->setVisible(true);
    SoundManage::instance()->setMusicOn(true);
}

void SettingForm::onSoundOnButtonClicked()
{
    _soundOff->setVisible(true);
    _soundOn->setVisible(false);
    SoundManage::instance()->setSoundOn(false);
}

void SettingForm::onSoundOffButtonClicked()
{
    _soundOff->setVisible(false);
    _soundOn->setVisible(true);
    SoundManage::instance()->setSoundOn(true);
}

void SettingForm::onHomeButtonClicked()
{
    // Yes goes to the title; no leaves the popup open.
    Form* form = this;
    // The pointer is typed as `Form` to match the class that the member pointer names.
    showMessageBoxID("Item2", AlertHandler(form, &Form::onHomeBtnCallBack), MT_TYPE_YESNO);
}

void SettingForm::onParentsButtonClicked()
{
    KivSDK::instance()->showParentsMail();
}

void SettingForm::onShareButtonClicked()
{
    KivSDK::instance()->share();
}

// The gift does not wait for a rating: it comes with the first tap.
void SettingForm::onRateButtonClicked()
{
    KivSDK::instance()->comment();
    // Set on every tap, ahead of the early return, so a player who already has the gift also stops
    // the rating offers.
    player().setCurrMoveInHouseSum(noMoreRateRequests);
    if (player().readLuckyRate())
        return;
    // The dress and the note that it was given are stored together: a kill between them would give it twice.
    SaveBatch batch;
    // The batch lives to the end of the function, so it spans this write and the flag below. The
    // flag is set even when no congratulation panel or running scene is there, because the dress
    // has been given by then.
    player().SetSubMenuItemStatusByID(subMenuIds::rateGift, true);
    if (auto* congratulation = UIFactory::instance()->showCongratulationForm(subMenuIds::rateGift))
        if (Scene* running = director().runningScene())
            running->addChild(congratulation, congratulationZ);
    // Later taps find this flag and return before the gift, so the dress is given once.
    player().saveLuckyRate(true);
}

void SettingForm::onFacebookButtonClicked()
{
    KivSDK::instance()->ShowUmEvent(analytics::socialPressed);
    if (KivSDK::instance()->getfacebooktype())
        showMessageBoxID("Item10");
    else
        KivSDK::instance()->showfacebook();
}

void SettingForm::onCloseButtonClicked()
{
    // A second tap during the half-second shrink would start the closing again, so the button goes
    // dead first.
    _background->child<Widget>("Image_close")->setTouchable(false);
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    // Closing may begin while the pop-in still runs; stopping it keeps two actions from driving
    // the scale at once.
    _background->stopAllActions();
    _background->run(
        sequence(backIn(scaleTo(closeSeconds, closedScale)), call([this] { onCloseButtonCallback(); })));
}

void SettingForm::onCloseButtonCallback()
{
    // Leaving the parent may destroy the form, so nothing here may touch its members afterwards.
    removeFromParent();
}

void SettingForm::onjinCallback()
{
    // Binding again is what refreshes the badge, as the stored flag is read anew each time.
    bindSocialButton();
}

void SettingForm::bindSocialButton()
{
    auto* social = _background->child<Widget>("Button_face");
    squashThenRelease(social, [this] { onFacebookButtonClicked(); });
    // The flag must already be stored when the notice is announced, or the badge stays until the
    // popup is next built. Only the badge goes; the button keeps working after the gift.
    if (store().getBool(keys::socialGiftGiven))
        social->child("jb")->setVisible(false);
}
