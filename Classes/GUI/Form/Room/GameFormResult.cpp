// The room screen's result: the coins that the visit has earned, their double for a video, the reporter who
// comes when the girl got her wish, and the photo and social buttons.
#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Dialog/MessageBoxes.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/LayoutNames.h"
#include "Classes/GUI/Form/Photo/PhotoForm.h"
#include "Classes/GUI/Form/Room/BgForm.h"
#include "Classes/GUI/Form/Room/GameForm.h"
#include "Classes/GUI/Form/Room/GameScene.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Classes/StoredKeys.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Storage/Store.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Panel.h"

#include <algorithm>

using namespace engine;

namespace
{

// Read twice for one screen: as the node tree in ShowJiesuanForm and as the timeline that moves
// the sparkle in buildReward.
constexpr const char* resultLayout = "jiesuan.csb";
constexpr const char* sparkleLoop = "animation";
constexpr const char* socialGiftPicture = "res/jiesuan/fb1.png";

/// The chest that opens over the reward, and the burst of coins at each of its "jinbi" moments.
constexpr const char* chestRig = "res/jiesuan/jiesuan.json";
constexpr const char* chestSheet = "res/jiesuan/jiesuan.atlas";
constexpr float chestScale = 1.3f;
constexpr const char* chestOpening = "animation";
constexpr const char* chestIdle = "animation2";
// The event's text names the bone at which the burst appears, so the rig decides where the coins
// fly from.
constexpr const char* coinBurstEvent = "jinbi";
constexpr const char* coinBurstFile = "res/jiesuan/effect_jinbi_jiesuan.plist";
constexpr int coinBurstZ = 3;

/// The reporter rises in a second, flashes her camera five times and sinks two seconds later.
constexpr float reporterMoveSeconds = 1.0f;
// This is the number of pictures under the reporter in the layout, Image_1 to Image_4.
// buildReporter uses each one without a null test, so the number and the layout must change
// together.
constexpr int reporterFlashes = 4;
constexpr int flashRepeats = 5;
constexpr float flashStep = 0.1f;
constexpr float reporterStaySeconds = 2.0f;

constexpr float photoFlashFade = 0.3f;
constexpr float photoFlashPause = 0.1f;
constexpr int photoFormZ = 5;
constexpr float socialPictureDelay = 0.1f;

/// The result backdrops of the background: the dress room's own, and that of the others.
constexpr int dressBackdrop = 2;
constexpr int usualBackdrop = 1;

Vec2 layoutScale()
{
    return {kiv::KivLayout::KivGetScaleX(), kiv::KivLayout::KivGetScaleY()};
}

// Multiplies the position the node has now, so it must run once per node; a second call would
// stretch it again. It hands the node back, null included, so that calls can be chained. The
// node's own size is left alone.
Node* scalePosition(Node* node)
{
    if (node)
        node->setPosition(node->position() * layoutScale());
    return node;
}

// The callback keeps the form as a plain pointer, so a button bound here must not outlive the
// form. The buttons of the result screen meet this, as they hang below the form. A null button is
// passed over.
void bindButton(Widget* button, GameForm* form, void (GameForm::*handler)(Widget&, TouchPhase))
{
    if (button)
        button->onTouch(
            [form, handler](Widget& sender, TouchPhase phase) { (form->*handler)(sender, phase); });
}

void pressed(Widget& button)
{
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    kiv::KivActions::ButtonAction(&button);
}

// Stopping the actions first keeps a press animation that is still running from changing the scale
// again after it is set back. The button always ends at scale 1, whatever it had before.
void released(Widget& button)
{
    button.stopAllActions();
    button.setScale(1);
}

// Null when no background form is found or the form is of another type, so callers test the
// result.
BgForm* background()
{
    return dynamic_cast<BgForm*>(UIManager::instance()->findForm(WINDOW_ID_BACKGROUND));
}

} // namespace

void GameForm::turnToJiesuanForm(Payload)
{
    TurnToJiesuanFormFuc();
}

Node* GameForm::getResultScreen() const
{
    return findByTag(resultTag);
}

// Every pointer into the screen is cleared before the screen is removed, as the nodes go with it
// and the other methods take a non-null field for a live one. The two flags go back to their
// resting values, so that the next result screen starts with a working photo button and no video
// awaited.
void GameForm::removeResultScreen()
{
    Node* screen = getResultScreen();
    if (!screen)
        return;
    // The coin counter of the last payout is the room's own, not the screen's, and stays.
    const auto inScreen = [screen](const Node* node) {
        // Climbs from the node through its parents and ends at the root. A null node gives false,
        // so an unset counter is left as it is.
        for (; node; node = node->parent())
            if (node == screen)
                return true;
        return false;
    };
    if (inScreen(_coinCounterPanel))
    {
        _coinCounterPanel = nullptr;
        _coinCounterLabel = nullptr;
    }
    _reporter = nullptr;
    _rewardImage = nullptr;
    _rewardGold = nullptr;
    _getButton = nullptr;
    _doubleButton = nullptr;
    _secondPanel = nullptr;
    _continueButton = nullptr;
    _photoButton = nullptr;
    _coinsLabel = nullptr;
    _socialButton = nullptr;
    _waitingForDoubleVideo = false;
    _photoButtonReady = true;
    removeChild(screen);
}

// Builds the whole screen first, then counts the coins, and only then chooses between two looks:
// with a reward, the photo button and the reporter wait for leaveResultInView; without one, they
// appear at once.
void GameForm::ShowJiesuanForm()
{
    KivSDK::instance()->hideBannerAD();
    player().setm_imgame(true);
    SceneManager::instance()->removeUnusedTextures();
    // Replaces the source that a touch on a sub-menu icon leaves behind. FinishWatchVideo reads
    // it, and with ERewardSource_SubMenu still set it would not reach the branch that pays the
    // double.
    player().setimNotification(ERewardSource_Ended);
    // A screen that is already up must not be built again: CountGoldforItemUse cleared the uses
    // the first time, so a second count would find nothing and the reward would become 0.
    if (getResultScreen())
        return;

    Node* screen = loadLayout(resultLayout);
    addChild(screen, resultZOrder, resultTag);
    // A purchase still pending from the sub-menu is dropped, as FinishWatchVideo would otherwise
    // take the double's video for the one that opens that entry.
    _pendingSubMenuId = -1;
    buildResultButtons(screen);
    buildReward(screen);
    buildReporter(screen);

    CountGoldforItemUse();
    if (_reward != 0)
    {
        if (_hud)
        {
            _hud->setCommonPanelVisible(false);
            _hud->setSettingBtnVisible(false);
            _hud->setPanelPosVisible(false);
            _hud->setStoreBtnVisible(true);
        }
        if (BgForm* bg = background())
            bg->setJiesuanBg(player().getCurrRoomType() == EGameRoom_Dress ? dressBackdrop : usualBackdrop,
                             true);
        _photoButton->setVisible(false);
        _coinsLabel->setText(std::to_string(_reward));
        return;
    }
    // Nothing to pay: the photo and the way on are all there is.
    if (_secondPanel)
        _secondPanel->removeFromParent();
    _secondPanel = nullptr;
    _photoButton->setVisible(true);
    _rewardImage->setVisible(false);
    if (_hud)
        _hud->setgameBtnVisible(true);
    // The wish can be met even when the tools used earn no coins, so the reporter has to be
    // started here as well as in leaveResultInView.
    if (player().getisCompleteMission())
        showReporterAction();
}

void GameForm::buildResultButtons(Node* screen)
{
    auto* topPanel = screen->child<Panel>("Panel_10");
    Node* socialBacking = topPanel->child("fb_di_1");
    scalePosition(socialBacking)->setScale(layoutScale());
    _photoButton = topPanel->child<Button>("Button_camera");
    scalePosition(_photoButton);
    bindButton(_photoButton, this, &GameForm::onCameraButtonClicked);
    _socialButton = topPanel->child<Button>("Button_face");
    scalePosition(_socialButton);
    bindButton(_socialButton, this, &GameForm::onFaceBookButtonClicked);
    if (store().getBool(keys::socialGiftGiven))
        _socialButton->setPicture(Picture(socialGiftPicture));

    _secondPanel = screen->child<Panel>("Panel_1_0");
    _secondPanel->setScale(layoutScale());

    // The way on is the next room's button of the HUD bar.
    if (_hud)
    {
        // Both buttons are hidden first, so that one left over from an earlier moment does not
        // stay beside the right one. The spa then leads to the make-up room, that to the dress
        // room, and the dress room to the camera.
        _hud->setToMakeupBtnVisible(false);
        _hud->setToDressBtnVisible(false);
        switch (player().getCurrRoomType())
        {
        case EGameRoom_Spa:
            _hud->setToMakeupBtnVisible(true);
            break;
        case EGameRoom_Makeup:
            _hud->setToDressBtnVisible(true);
            break;
        case EGameRoom_Dress:
            _hud->setToCameraBtnVisible(true);
            break;
        default:
            break;
        }
    }

    // The counter stays hidden while the screen is built. removeResultScreen drops these two
    // pointers only when the panel they hold lies inside the screen.
    _coinCounterPanel = scalePosition(screen->child<Panel>("Panel_count"));
    _coinCounterPanel->setVisible(false);
    _coinCounterLabel = _coinCounterPanel->below<AtlasLabel>("AtlasLabel_count");
}

void GameForm::buildReward(Node* screen)
{
    _rewardImage = scalePosition(screen->child<Image>("Image_reward"));
    _rewardGold = _rewardImage->child<Image>("Image_gold");
    _rewardGold->setVisible(false);

    auto* chest = create<Skeleton>(chestRig, chestSheet, chestScale);
    chest->play(chestOpening, false);
    chest->queue(chestIdle, true);
    // The chest takes the place of the gold picture, which was hidden just above and serves only
    // as a marker for the position.
    chest->setPosition(_rewardGold->position());
    // The chest owns this callback, so a strong pointer to itself inside it would form a cycle and
    // the chest would never be freed.
    Weak<Skeleton> weakChest(chest);
    chest->setEventCallback([weakChest](const RigEvent& event) {
        const Ptr<Skeleton> on = weakChest.lock();
        if (!on || event.name != coinBurstEvent)
            return;
        auto* burst = create<ParticleSystem>(coinBurstFile);
        burst->setPosition(on->bonePosition(event.text));
        burst->setRemovesWhenFinished(true);
        on->addChild(burst, coinBurstZ);
    });
    _rewardImage->addChild(chest);

    _coinsLabel = _rewardImage->child<AtlasLabel>("AtlasLabel_coins");
    _getButton = _rewardImage->child<Button>("Button_get");
    bindButton(_getButton, this, &GameForm::onGetGoldButtonClicked);
    _doubleButton = _rewardImage->child<Button>("Button_double");
    bindButton(_doubleButton, this, &GameForm::onDoubleGoldButtonClicked);
    if (auto* sparkle = _doubleButton->findChild<ParticleSystem>("Particle_1"))
    {
        sparkle->setFree(true);
        Timeline* loop = loadTimeline(resultLayout);
        sparkle->run(loop);
        loop->play(sparkleLoop, true);
    }
    _continueButton = _rewardImage->child<Button>("Button_con");
    // Besides hiding the button, this sets a state that giveUpDoubleVideo reads: once showbutton
    // has made it visible, the double is earned and must not be halved.
    _continueButton->setVisible(false);
    bindButton(_continueButton, this, &GameForm::ondoubButtonClicked);
}

void GameForm::buildReporter(Node* screen)
{
    _reporter = scalePosition(screen->child<Image>("Image_reporter"));
    // She keeps her shape on any screen: the smaller of the two stretches.
    const Vec2 stretch = layoutScale();
    _reporter->setScale(std::min(stretch.x, stretch.y));
    // The home position must be stored before she is moved away, as reporterAway takes its x from
    // it and showReporterAction brings her back to it.
    _reporterHome = _reporter->position();
    _reporter->setVisible(false);
    _reporter->setPosition(reporterAway());
    for (int flash = 0; flash < reporterFlashes; ++flash)
    {
        Node* picture = _reporter->child(numbered("Image_", flash + 1));
        // The names count from 1 but the tags from 0: Image_1 gets tag 0 and Image_4 tag 3.
        // showLightAction finds the pictures by these tags.
        picture->setTag(flash);
        picture->setVisible(false);
    }
}

// Straight below her home by her full height: with a height of 400 her y is -400. Without a
// reporter the height counts as 0.
Vec2 GameForm::reporterAway() const
{
    return {_reporterHome.x, -(_reporter ? _reporter->size().height : 0)};
}

// Adds up what the tools earned and clears each use on the way, so a second call gives 0. A
// finished tool pays getCoin_C, one merely used getCoin_DNC, and a tool without a record nothing.
// With 10 and 20 coins the sum is 30, or 60 when the girl's wish was met.
void GameForm::CountGoldforItemUse()
{
    _reward = 0;
    const ItemList* items = player().getItemList();
    for (int tool = 0; tool < gameItemTypeCount; ++tool)
    {
        const Item* record = items->getItemByID(tool);
        switch (player().getItemUse(tool))
        {
        case EItemUseType_Used:
            _reward += record ? record->getCoin_DNC() : 0;
            break;
        case EItemUseType_Complete:
            _reward += record ? record->getCoin_C() : 0;
            break;
        default:
            break;
        }
        player().setItemUse(tool, EItemUseType_None);
    }
    if (player().getisCompleteMission())
        _reward *= 2;
    // Limits only how many coins fly, not what is paid: a reward above maxFlyingCoins keeps its
    // full value in _reward.
    _coinCount = std::min(_reward, maxFlyingCoins);
}

void GameForm::onGetGoldButtonClicked(Widget& sender, TouchPhase phase)
{
    if (phase == TouchPhase::Began)
        return pressed(sender);
    if (phase != TouchPhase::Ended)
        return;
    released(sender);
    // Both buttons are locked before the coins start, so that the reward cannot be taken a second
    // time or doubled while it is being paid.
    _getButton->setTouchable(false);
    _doubleButton->setTouchable(false);
    _rewardGold->setVisible(false);
    showGoldCreateAction();
}

void GameForm::onDoubleGoldButtonClicked(Widget& sender, TouchPhase phase)
{
    if (phase == TouchPhase::Began)
        return pressed(sender);
    if (phase != TouchPhase::Ended)
        return;
    KivSDK& host = *KivSDK::instance();
    host.ShowUmEvent(analytics::doubleGoldPressed);
    released(sender);
    // Without a video nothing has been changed yet, so both buttons stay usable and the single
    // reward can still be taken.
    if (!host.canPlayVideo())
    {
        showMessageBoxID("Item4");
        return;
    }
    // The reward is doubled before the video starts, while the label keeps the old number until
    // showbutton. With 30 coins, _reward becomes 60 and the label still reads 30;
    // giveUpDoubleVideo halves it back to exactly 30.
    _reward *= 2;
    _coinCount = std::min(_reward, maxFlyingCoins);
    _getButton->setTouchable(false);
    _doubleButton->setTouchable(false);
    // The source and the waiting flag must both be set before the video plays, as FinishWatchVideo
    // calls showbutton only when it finds the two together.
    player().setimNotification(ERewardSource_DoubleGold);
    _waitingForDoubleVideo = true;
    host.playVideo();
}

// The cool-down that the double's video started is over and the video has not reported back: the host
// will not pay for it any more, and the screen must not stay locked. The single reward can be had again, or
// the double tried once more.
void GameForm::giveUpDoubleVideo()
{
    // A visible continue button means that the video has paid, although the waiting flag is still
    // set. The reward image is tested before that button, because leaveResultInView takes the
    // image away without clearing the pointers to its buttons.
    if (!_waitingForDoubleVideo || !_rewardImage || (_continueButton && _continueButton->isVisible()))
        return;
    logWarning("The double reward's video never reported back; the single reward stands");
    _waitingForDoubleVideo = false;
    _reward /= 2;
    _coinCount = std::min(_reward, maxFlyingCoins);
    _getButton->setTouchable(true);
    _doubleButton->setTouchable(true);
}

// Called by FinishWatchVideo when the double's video has ended. It only shows the amount already
// doubled and swaps the buttons, so a repeated call changes nothing. The coins are paid when the
// continue button is pressed.
void GameForm::showbutton()
{
    if (!_rewardImage)
        return;
    _coinsLabel->setText(std::to_string(_reward));
    _getButton->setVisible(false);
    _doubleButton->setVisible(false);
    _continueButton->setVisible(true);
}

void GameForm::ondoubButtonClicked(Widget& sender, TouchPhase phase)
{
    if (phase != TouchPhase::Ended)
        return;
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    _rewardGold->setVisible(false);
    // Ends the wait, so that a cool-down running out during the payout cannot halve the reward.
    _waitingForDoubleVideo = false;
    sender.setTouchable(false);
    showGoldCreateAction();
}

void GameForm::onCameraButtonClicked(Widget&, TouchPhase phase)
{
    if (phase != TouchPhase::Ended || !_photoButtonReady)
        return;
    // Further presses are ignored until cameraCallback sets the flag again, so only one flash and
    // one photo form are under way at a time. onHouseButtonClicked waits for the same flag.
    _photoButtonReady = false;
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_CAMERA);
    flashThen([this] { cameraCallback(); });
}

// Covers the window in white, fades it for 0.3 seconds, waits 0.1 more and then makes the call.
// The layer itself runs the sequence, so removing it early would lose the call. Taking the layer
// away is left to the callback.
void GameForm::flashThen(std::function<void()> afterwards)
{
    auto* flash = create<ColorLayer>(Color{255, 255, 255, 255});
    flash->setSize(director().windowSize());
    flash->setPosition({0, 0});
    addChild(flash, flashZOrder, flashTag);
    flash->run(sequence(fadeOut(photoFlashFade), delay(photoFlashPause), call(std::move(afterwards))));
}

void GameForm::openOnPlayScene(Form* picture)
{
    if (picture)
        if (Scene* running = director().runningScene())
            running->addChild(picture, photoFormZ);
}

void GameForm::cameraCallback()
{
    removeChildByTag(flashTag);
    // The photo form needs the background and the girl, which the game scene hands out. In any
    // other scene no photo opens, but the button still becomes ready again below.
    if (auto* scene = dynamic_cast<GameScene*>(SceneManager::instance()->getCurrScene()))
        openOnPlayScene(UIFactory::instance()->showPhotoForm(scene->getBgForm(), scene->getPersonLayer()));
    _photoButtonReady = true;
}

void GameForm::onFaceBookButtonClicked(Widget& sender, TouchPhase phase)
{
    if (phase == TouchPhase::Began)
    {
        kiv::KivActions::ButtonAction(&sender);
        return;
    }
    if (phase != TouchPhase::Ended)
        return;
    released(sender);
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    KivSDK& host = *KivSDK::instance();
    host.ShowUmEvent(analytics::socialPressed);
    if (host.getfacebooktype())
        showMessageBoxID("Item10");
    else
        host.showfacebook();
}

void GameForm::onHouseButtonClicked(Widget& sender, TouchPhase phase)
{
    if (!_photoButtonReady)
        return;
    if (phase == TouchPhase::Began)
        pressed(sender);
    else if (phase == TouchPhase::Ended)
        SceneManager::instance()->onStatusChanged(ESceneID_Select);
}

void GameForm::onChangeBgButtonClicked(Widget& sender, TouchPhase phase)
{
    if (phase == TouchPhase::Began)
        pressed(sender);
}

void GameForm::updatefacebook(Payload)
{
    timers().once("socialPicture", socialPictureDelay, [this](float seconds) { updatefacetime(seconds); });
}

void GameForm::updatefacetime(float)
{
    // The screen may have been removed during the short delay, so it is looked up again before the
    // button is touched.
    if (getResultScreen() && _socialButton)
        _socialButton->setPicture(Picture(socialGiftPicture));
}

void GameForm::showReporterAction()
{
    if (!_reporter)
        return;
    _reporter->setVisible(true);
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_JIZHE);
    // Drops a rise or a pending retreat from an earlier call, which would otherwise move her at
    // the same time as the new one.
    _reporter->stopAllActions();
    _reporter->run(sequence(moveTo(reporterMoveSeconds, _reporterHome), call([this] { showLightAction(); })));
}

void GameForm::showLightAction()
{
    if (!_reporter)
        return;
    for (int flash = 0; flash < reporterFlashes; ++flash)
    {
        Node* picture = _reporter->findByTag(flash);
        if (!picture)
            continue;
        picture->setVisible(true);
        picture->setScale(0);
        // The wait is part of each round, so the odd pictures run slower than the even ones: five
        // rounds take 1.5 seconds against 1.0. Both end within the 2 seconds she stays.
        picture->run(repeat(
            sequence(delay(float(flash % 2) * flashStep), scaleTo(flashStep, 1), scaleTo(flashStep, 0)),
            flashRepeats));
    }
    // Held by the reporter, so that it ends with her.
    _reporter->run(sequence(delay(reporterStaySeconds), call([this] { hideReporterAction(0); })));
}

void GameForm::hideReporterAction(float)
{
    if (_reporter)
        _reporter->run(moveTo(reporterMoveSeconds, reporterAway()));
}

void GameForm::leaveResultInView(int backdrop)
{
    // The reward is removed when the action runs, and the field is cleared with it. The pointers
    // to its label and buttons remain, which is why showbutton and giveUpDoubleVideo ask for
    // _rewardImage first.
    if (_rewardImage)
        _rewardImage->run(call([this](Node& reward) {
            reward.removeFromParent();
            _rewardImage = nullptr;
        }));
    if (_photoButton)
        _photoButton->setVisible(true);
    if (_secondPanel)
    {
        _secondPanel->removeFromParent();
        _secondPanel = nullptr;
    }
    if (_hud)
    {
        _hud->setPanelPosVisible(true);
        _hud->setgameBtnVisible(true);
    }
    // The reporter held back by ShowJiesuanForm while there were coins to pay gets her turn here.
    if (player().getisCompleteMission())
        showReporterAction();
    if (BgForm* bg = background())
        bg->setJiesuanBg(backdrop, false);
}
