/*
 * Runs the photo studio's two views, which share one root layout: a studio panel for picking a
 * backdrop and a shooting panel with a zoom gauge and a shutter. Scrolling the gauge yields a
 * share from far to near, which moves and scales the girl and enlarges the backdrop. The
 * background and the girl are separate forms, looked up by window ID whenever they are needed and
 * passed over when they are not open. A shot turns the zoom off, flashes, opens the magazine cover
 * and then brings the studio view back through the same path as the return button. The zoom stays
 * off until the camera button opens the shooting view again.
 */
#include "Classes/GUI/Form/Room/CameraForm.h"

#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Photo/MagazineForm.h"
#include "Classes/GUI/Form/Room/BgForm.h"
#include "Classes/GUI/Form/Room/GameScene.h"
#include "Classes/GUI/Form/Room/PersonLayer.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Classes/StoredKeys.h"
#include "Engine/Action/Actions.h"
#include "Engine/Storage/Store.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Panel.h"
#include "Engine/Widget/ScrollView.h"

using namespace engine;

namespace
{

constexpr const char* layoutFile = "camera.csb";
/// The tool whose choices are the backdrops.
constexpr int backdropTool = 43;
/// A backdrop's record names the start of its two pictures.
constexpr const char* studioPictureEnd = "2.png";
constexpr const char* shootingPictureEnd = "1.png";

/// The camera button rocks to and fro for ever, and the shutter breathes.
constexpr float wobbleAngle = 5;
constexpr float wobbleStep = 0.05f;
constexpr float shutterLarge = 1.1f;
constexpr float shutterSmall = 0.9f;
constexpr float shutterBreath = 1.5f;
/// The hint hand strokes the gauge up and down until it is first used.
constexpr float handStroke = 100;
constexpr float handStrokeTime = 0.5f;

/// The shooting backdrop's scale with the gauge at its foot.
constexpr float backdropAtFoot = 1;

// Timers are started and cancelled by name, so stopZoomSound must use the very name that the
// scroll handler started.
constexpr const char* stopCheckTimer = "zoomStop";
constexpr const char* studioTimer = "studioAgain";
/// One more photo towards the photographer's achievements.
constexpr int photoAchievement = 9;
constexpr int oneMore = -100;

// Null when no background is open or the form found is of another type, so callers check the
// result. Nothing is kept between calls, so no pointer can outlive the form.
BgForm* openBackground()
{
    return dynamic_cast<BgForm*>(UIManager::instance()->findForm(WINDOW_ID_BACKGROUND));
}

Vec2 layoutScale()
{
    return {KIV_SCALE_X, KIV_SCALE_Y};
}

// Hands the node back so that the call can wrap placeOnScreen.
Node* scaleWithScreen(Node* node)
{
    node->setScale(layoutScale());
    return node;
}

} // namespace

CameraForm* CameraForm::createInst()
{
    return create<CameraForm>();
}

CameraForm::CameraForm() : GameForm(WINDOW_ID_CAMERA) {}

CameraForm::~CameraForm() = default;

void CameraForm::onEnter()
{
    GameForm::onEnter();
}

bool CameraForm::init()
{
    if (!GameForm::init())
        return false;
    // The flag is cleared on entry and written only if it was set.
    if (player().getifchaping())
        player().setifchaping(false);
    _root = addLayout(layoutFile);

    _hud->setCommonPanelVisible(false);
    _hud->setRightBtnVisible(false);
    _hud->setLeftBtnVisible(false);

    buildStudioPanel();
    buildShootingPanel();
    _filmImage = placeOnScreen(_root->child("Image_jiaojuan"));

    // Runs after buildStudioPanel, which finds the submenu's panel and list. Without a record for
    // the tool the submenu is simply left unfilled.
    if (const Item* backdrops = player().getItemList()->getItemByID(backdropTool))
        RefreshSubMenu(std::vector<int>(backdrops->getIconResID()));
    return true;
}

void CameraForm::buildStudioPanel()
{
    _studioPanel = _root->child<Panel>("Panel_zhaoxiangguan");

    auto* camera = _studioPanel->child<Button>("Button_danfan");
    camera->onTouch([this](Widget& sender, TouchPhase phase) { onDanfanButtonClicked(sender, phase); });
    // Only x follows the screen's scale; y stays as the layout has it, unlike the nodes that go
    // through placeOnScreen.
    camera->setPosition({camera->position().x * KIV_SCALE_X, camera->position().y});
    kiv::KivActions::RoteNode(camera, -wobbleAngle, wobbleAngle, wobbleStep, true, true);

    auto* house = _studioPanel->child<Button>("Button_house");
    house->onTouch([this](Widget& sender, TouchPhase phase) { onHouseButtonClicked(sender, phase); });
    placeOnScreen(house);

    _subMenuPanel = placeOnScreen(_studioPanel->child<Panel>("Panel_submenu_bg"));
    _subMenuList = _subMenuPanel->child<ScrollView>("ScrollView_submenu");
    // The template entry is part of the layout and must not show among the choices.
    _subMenuPanel->child("Image_templete")->setVisible(false);
    _subMenuPanel->setVisible(true);
}

void CameraForm::buildShootingPanel()
{
    _shootingPanel = _root->child<Panel>("Panel_paizhao");
    scaleWithScreen(placeOnScreen(_shootingPanel->child("Image_shiye")));
    placeOnScreen(_shootingPanel->child("Image_zhunxin"));
    buildZoomGauge(_shootingPanel);

    auto* shutter = _shootingPanel->child<Button>("Button_paizhao");
    shutter->onTouch([this](Widget& sender, TouchPhase phase) { onPaizhaoButtonClicked(sender, phase); });
    placeOnScreen(shutter);
    kiv::KivActions::PulseNode(shutter, shutterLarge, shutterSmall, shutterBreath, true, true);

    auto* back = _shootingPanel->child<Button>("Button_return");
    back->onTouch([this](Widget& sender, TouchPhase phase) { onReturnButtonClicked(sender, phase); });
    placeOnScreen(back);
}

void CameraForm::buildZoomGauge(Node* shooting)
{
    _zoomGauge = placeOnScreen(shooting->child("Image_jiaoju"));
    _zoomList = _zoomGauge->child<ScrollView>("ScrollView_Scroll");
    _scalePicture = _zoomList->child("Image_kedu");
    _pointer = _zoomGauge->child("Image_zhizhen");
    // The pointer and the scale picture are found before the listener is set, because the handler
    // measures one against the other.
    _zoomList->onScroll([this](ScrollEvent event) { onScrollJiaojuEvent(event); });
    _zoomList->jumpTo(ScrollEdge::Bottom);

    _hintHand = _zoomGauge->child("Image_hand");
    _hintHand->setVisible(false);
    if (!player().readIsShowTiaojiaoAni())
    {
        _hintHand->setVisible(true);
        // The two strokes cancel out, 100 up and 100 down in one second, so the hand does not
        // drift however long it runs.
        _hintHand->run(forever(sequence(moveBy(handStrokeTime, Vec2(0, handStroke)),
                                        moveBy(handStrokeTime, Vec2(0, -handStroke)))));
    }
}

// Both views change together, so the shooting view matches the studio. A record whose picture name
// is "a" gives "a2.png" for the studio and "a1.png" for shooting. An unknown ID or a closed
// background leaves the old backdrop.
void CameraForm::RefreshBackgroundImage(int subMenuId)
{
    const ItemSubMenu* entry = player().getItemSubMenuList()->getItemSubMenuByID(subMenuId);
    BgForm* background = openBackground();
    if (!entry || !background)
        return;
    background->RefreshBackground(entry->getSImage() + studioPictureEnd,
                                  entry->getSImage() + shootingPictureEnd);
}

void CameraForm::onDanfanButtonClicked(Widget&, TouchPhase phase)
{
    if (phase == TouchPhase::Began)
        SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
    if (phase != TouchPhase::Ended)
        return;
    _hud->setRightBtnVisible(false);
    _hud->setLeftBtnVisible(false);
    _studioPanel->setVisible(false);
    _shootingPanel->setVisible(true);
    _filmImage->setVisible(false);
    // The only place that turns the zoom on again after a shot.
    _zoomEnabled = true;
    ChangeCameraBg(false);
}

void CameraForm::onReturnButtonClicked(Widget& sender, TouchPhase phase)
{
    if (phase == TouchPhase::Began)
    {
        SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
        kiv::KivActions::ButtonAction(&sender);
    }
    if (phase == TouchPhase::Ended)
        showStudio();
}

// Takes the unused seconds because a timer calls it after a shot.
void CameraForm::initPersonPos(float)
{
    showStudio();
}

void CameraForm::showStudio()
{
    _hud->setRightBtnVisible(false);
    _hud->setLeftBtnVisible(false);
    _studioPanel->setVisible(true);
    _shootingPanel->setVisible(false);
    _filmImage->setVisible(false);
    ChangeCameraBg(true);
    ModifyPersonPosition(KIV_ROLE_VECDRESSPOSFAR, KIV_ROLE_SCALE_DRESSFAR);
    // The gauge goes back to its foot, and so does the backdrop: after a shot the gauge no longer zooms
    // it, and the next look through the camera would find it enlarged around a far girl.
    if (BgForm* background = openBackground())
        background->ChangeBgScale(backdropAtFoot);
    _zoomList->jumpTo(ScrollEdge::Bottom);
}

// The play scene ends at once, with no question asked: the studio is the end of a visit.
void CameraForm::onHouseButtonClicked(Widget& sender, TouchPhase phase)
{
    if (phase == TouchPhase::Began)
    {
        SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
        kiv::KivActions::ButtonAction(&sender);
    }
    if (phase != TouchPhase::Ended)
        return;
    sender.setScale(1);
    SceneManager::instance()->onStatusChanged(ESceneID_Select);
}

void CameraForm::onScrollJiaojuEvent(ScrollEvent event)
{
    // After a shot the gauge is dead, so the jump in showStudio moves neither the girl nor the
    // backdrop. A sound still looping from the last scroll is ended here.
    if (!_zoomEnabled)
    {
        stopZoomSound();
        return;
    }
    if (event == ScrollEvent::Scrolling)
    {
        // The first scroll ends the hint and saves that, so buildZoomGauge leaves the hand hidden
        // on later visits.
        if (!player().readIsShowTiaojiaoAni())
        {
            _hintHand->stopAllActions();
            _hintHand->setVisible(false);
            player().saveIsShowTiaojiaoAni();
        }
        // One scroll sends many events; the flag lets just the first start the looping sound and
        // its check timer.
        if (!_zoomSoundPlaying)
        {
            SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_NIUJINGTOU, true);
            _zoomSoundPlaying = true;
            timers().every(stopCheckTimer, stopCheckInterval,
                           [this](float seconds) { judgeScrollStop(seconds); });
        }
    }
    // Done for every kind of scroll event while the zoom is on, so a jump of the list places the
    // girl as well.
    _pointerPosition = pointerOnScale();
    applyZoom(zoomShare(_pointerPosition.y));
}

Vec2 CameraForm::pointerOnScale() const
{
    // The pointer stands still on the gauge while the scale picture moves with the list. Taking
    // the pointer's origin to world space and back into the picture's space gives a reading that
    // changes with the scroll.
    return _scalePicture->fromWorld(_pointer->toWorld(Vec2()));
}

// A linear blend between the far and near views; x is always the near one, so she moves only up or
// down. A pointer at 126.5 gives (126.5 - 54) / 145 = 0.5: she is halfway in place and size, and
// the backdrop's scale is 1 + 0.2 * 0.5 = 1.1. The share is not clamped here.
void CameraForm::applyZoom(float share)
{
    const Vec2 far = KIV_ROLE_VECDRESSPOSFAR;
    const Vec2 near = KIV_ROLE_VECSPAPOS;
    ModifyPersonPosition({near.x, far.y - (far.y - near.y) * share},
                         KIV_ROLE_SCALE_DRESSFAR + (KIV_ROLE_SCALE_SPA - KIV_ROLE_SCALE_DRESSFAR) * share);
    if (BgForm* background = openBackground())
        background->ChangeBgScale(float(1 + backdropZoom * share));
}

void CameraForm::judgeScrollStop(float)
{
    if (!_zoomSoundPlaying)
        timers().cancel(stopCheckTimer);
    // A changed position is only noted; the sound ends at the next check that finds it unchanged.
    // With checks 0.2 seconds apart, it lasts up to about 0.4 seconds after the last move.
    if (_pointerPosition != _previousPointerPosition)
    {
        _previousPointerPosition = _pointerPosition;
        return;
    }
    stopZoomSound();
}

void CameraForm::stopZoomSound()
{
    SoundManage::instance()->stopSound(RES_SOUND_ID_EFFECT_NIUJINGTOU);
    _zoomSoundPlaying = false;
    timers().cancel(stopCheckTimer);
}

void CameraForm::onPaizhaoButtonClicked(Widget&, TouchPhase phase)
{
    // The shutter stays locked from the press until PaizhaoCallback, so tapping during the flash
    // takes no second photo.
    if (phase != TouchPhase::Ended || !_shutterReady)
        return;
    _zoomEnabled = false;
    _shutterReady = false;
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_CAMERA);
    flashThen([this] { PaizhaoCallback(); });

    // After a photo the hub has a new house to show, until it has been given.
    if (!store().getBool(keys::newHouseGiven))
    {
        store().setBool(keys::newHouseDue, true);
        // Flushed at once, so the due house does not depend on a later save.
        store().flush();
    }
    player().saveAchievementID(oneMore, photoAchievement);
}

void CameraForm::PaizhaoCallback()
{
    removeChildByTag(flashTag);
    // The cover is opened while the shooting view and the zoomed girl are still in place;
    // showStudio resets both, so it has to wait for the timer below. If the running scene is not
    // the play scene no cover opens, but the shutter is freed and the studio still returns.
    if (auto* scene = dynamic_cast<GameScene*>(SceneManager::instance()->getCurrScene()))
        openOnPlayScene(UIFactory::instance()->showMagazineForm(scene->getBgForm(), scene->getPersonLayer()));
    _shutterReady = true;
    timers().once(studioTimer, studioAfterShot, [this](float seconds) { initPersonPos(seconds); });
}

void CameraForm::ChangeCameraBg(bool studio)
{
    if (BgForm* background = openBackground())
        background->ChangeCameraBg(studio);
}

// Sets place and size together, for the zoom as well as for the return to the studio. Does nothing
// when the girl's layer is not open.
void CameraForm::ModifyPersonPosition(Vec2 position, float scale)
{
    if (auto* person = dynamic_cast<PersonLayer*>(UIManager::instance()->findForm(WINDOW_ID_PERSON)))
        person->setPersonPosition(position, scale);
}
