// The treasure box, which the bar offers in a room while a video can be played.
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/Entity/Player.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Popup/VideoForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Random.h"
#include "Engine/Widget/Button.h"

#include <fmt/format.h>

using namespace engine;

namespace
{

// Names the timer, so that `updatebox` can cancel what `startLookingForBox` began.
constexpr const char* lookKey = "updatebox";
constexpr float lookInterval = 5.0f;
constexpr float boxFadeIn = 0.5f;
constexpr int boxZOrder = 10;
constexpr int videoOfferZOrder = 10;
constexpr int boxEffectZOrder = 3;
constexpr int standingKinds = 3;
constexpr const char* collisionBone = "collision";
constexpr const char* soundEvent = "sound";

} // namespace

bool MenuControl::inPlayScene()
{
    return SceneManager::instance()->getCurrSceneID() == ESceneID_Game;
}

void MenuControl::startLookingForBox()
{
    timers().every(lookKey, lookInterval, [this](float dt) { updatebox(dt); });
}

void MenuControl::updatebox(float)
{
    // While one of these conditions stands in the way the timer keeps running, so the next look
    // follows 5 seconds later.
    if (!inPlayScene() || !KivSDK::instance()->canPlayVideo() ||
        UIManager::instance()->findForm(WINDOW_ID_VIDEO) || _positionPanel->findByTag(treasureBoxTag))
        return;
    buildTreasureBox();
    // One box at a time: looking stops here and resumes only through `hiddenbox`.
    timers().cancel(lookKey);
}

void MenuControl::buildTreasureBox()
{
    auto* box = create<Skeleton>("res/common/box.json", "res/common/box.atlas", 1.0f);
    // The button's position is still in design units, so it is stretched here, once.
    box->setPosition(_devButton->position() * Vec2(KIV_SCALE_X, KIV_SCALE_Y));
    // Hidden until the reveal, which makes the fade below serve as a half-second wait.
    box->setVisible(false);
    _positionPanel->addChild(box, boxZOrder);
    _treasureBox = box;
    // The outline that takes the taps is the one of the box as it first stands.
    _boxPolygon = box->polygon(collisionBone, collisionBone);
    box->setEventCallback([](const RigEvent& event) {
        if (event.name == soundEvent)
            SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_LIWUDIAOLUO);
    });
    box->run(sequence(fadeIn(boxFadeIn), call([this] { revealTreasureBox(); })));
    listenForTreasureBox();
}

void MenuControl::revealTreasureBox()
{
    // The box may be gone by the time the fade ends; the lock also holds it for the rest of the
    // method.
    const Ptr<Rig> box = _treasureBox.lock();
    if (!box)
        return;
    box->showSetupPose();
    // A roll of 2 plays "stand_box02"; the rolls run from 1 to `standingKinds`, and each needs an
    // animation of that name.
    box->play(fmt::format("stand_box0{}", dice().between(1, standingKinds)), true);
    // Taps count from here on, since `onTouchBeginListener` finds the box by this tag.
    box->setTag(treasureBoxTag);
    for (const char* effect : {"res/common/effect_box_glow.plist", "res/common/effect_box_star.plist"})
        box->addChild(create<ParticleSystem>(effect), boxEffectZOrder);
    box->setVisible(true);
}

// One listener serves every box that the bar offers, so that a tap is counted once.
void MenuControl::listenForTreasureBox()
{
    // `exchange` returns the old flag: false the first time, which goes on to add the listener,
    // and true for later boxes. The listener sits on the common panel, so it outlasts the box that
    // is removed.
    if (std::exchange(_listensForBox, true))
        return;
    _commonPanel->addTouchListener(
        {.onBegan = [this](const Touch& touch) { return onTouchBeginListener(touch); }});
}

bool MenuControl::onTouchBeginListener(const Touch& touch)
{
    if (!inPlayScene())
        return true;
    Node* box = _positionPanel->findByTag(treasureBoxTag);
    // The outline is kept in the box's own space, so the touch is converted into that space before
    // the test.
    if (box && _boxPolygon.contains(box->fromWorld(touch.start)))
    {
        KivSDK::instance()->ShowUmEvent(analytics::giftBoxTapped);
        // The store flag and the reward source are set before the offer opens, and stay set even
        // if no form comes back.
        player().setStoreis(false);
        player().setimNotification(ERewardSource_GiftBox);
        if (VideoForm* offer = UIFactory::instance()->showVideoForm(VideoForm::giftVideo, 0))
            addChild(offer, videoOfferZOrder);
    }
    return true;
}

void MenuControl::hiddenbox()
{
    // Removing the box also clears the tag that `updatebox` checks, so the restarted timer can
    // offer another.
    _positionPanel->removeChildByTag(treasureBoxTag);
    startLookingForBox();
}

void MenuControl::HidBox(Payload)
{
    hiddenbox();
}
