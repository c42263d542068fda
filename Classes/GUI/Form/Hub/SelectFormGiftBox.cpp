// The gift box that drops onto the house while a video can be played, and the lucky draw its video earns.
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Hub/HubNodes.h"
#include "Classes/GUI/Form/Hub/SelectForm.h"
#include "Classes/GUI/Form/Lucky/UILuckyForm.h"
#include "Classes/GUI/Form/Popup/VideoForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/SoundManage.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Input/Touch.h"
#include "Engine/Widget/Panel.h"

#include <fmt/format.h>

using namespace engine;

namespace
{

constexpr const char* boxRig = "res/common/box.json";
constexpr const char* boxSheet = "res/common/box.atlas";
constexpr float boxScale = 1.3f;
constexpr int boxKinds = 3;
constexpr const char* collision = "collision";
/// The drop's event at the moment the box hits the ground.
constexpr const char* landingEvent = "sound";
constexpr float settleAfterLanding = 0.2f;

constexpr const char* boxTimerKey = "DropGiftTimer";
constexpr const char* boxCheckKey = "DropGiftCheck";
constexpr float boxTimerInterval = 5.0f;
constexpr const char* luckyDrawKey = "updatefinish";
constexpr float luckyDrawDelay = 0.1f;
/// The panel of the layout that hears the taps on the box.
constexpr const char* tapPanel = "Panel_1";

} // namespace

// Whichever screen posted it and whatever it carries, the hub only starts looking; a search under way goes
// on as it was.
void SelectForm::onshowbaoxiang()
{
    startGiftBoxTimer();
}

void SelectForm::startGiftBoxTimer()
{
    timers().every(boxTimerKey, boxTimerInterval, [this](float seconds) { DropGiftTimer(seconds); });
}

Node* SelectForm::giftBox() const
{
    return _rootNode->findByTag(hub::tags::giftBox);
}

void SelectForm::DropGiftTimer(float)
{
    if (!KivSDK::instance()->canPlayVideo() || giftBox() || UIManager::instance()->findForm(WINDOW_ID_VIDEO))
        return;

    const int kind = dice().between(1, boxKinds);
    auto* box = create<Skeleton>(boxRig, boxSheet, boxScale);
    box->setPosition(_rootNode->fromWorld(_housePanel->toWorld(hub::giftBoxOnRoof)));
    _rootNode->addChild(box, hub::depth::giftBox, hub::tags::giftBox);
    // Until it lands, the box takes no taps, and certainly not by the outline of the box before it.
    _giftBoxPolygon = {};
    box->play(fmt::format("diaoluo_box0{}", kind), false);
    box->queue(fmt::format("stand_box0{}", kind), true);

    Weak<Skeleton> dropped = box;
    box->setEventCallback([this, dropped](const RigEvent& event) {
        if (event.name != landingEvent)
            return;
        // The lid of one of the boxes pops now and then with the same sound, after it has landed.
        if (!_giftBoxPolygon.points.empty())
        {
            SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_LIWUDIAOLUO);
            return;
        }
        if (const Ptr<Skeleton> landing = dropped.lock())
            landing->run(sequence(delay(settleAfterLanding), call([this] { landGiftBox(); })));
    });
    timers().cancel(boxTimerKey);
}

void SelectForm::landGiftBox()
{
    auto* box = static_cast<Skeleton*>(giftBox());
    if (!box || !_giftBoxPolygon.points.empty())
        return;
    _giftBoxPolygon = box->polygon(collision, collision);
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_LIWUDIAOLUO);
    logDebug("RES_SOUND_ID_SOUND_LUODI");
    listenForGiftBox();
}

// One listener serves every box of the visit, so that a tap on the box is counted once.
void SelectForm::listenForGiftBox()
{
    if (std::exchange(_listensForGiftBox, true))
        return;
    _rootNode->child<Panel>(tapPanel)->addTouchListener(
        {.onBegan = [this](const Touch& touch) { return onTouchBeginListener(touch); }});
}

bool SelectForm::onTouchBeginListener(const Touch& touch)
{
    Node* box = giftBox();
    if (!box || !_giftBoxPolygon.contains(box->fromWorld(touch.start)))
        return true;
    KivSDK::instance()->ShowUmEvent(analytics::giftBoxTapped);
    player().setimNotification(ERewardSource_GiftBox);
    if (VideoForm* offer = UIFactory::instance()->showVideoForm(VideoForm::giftVideo, 0))
        addChild(offer, hub::depth::videoOffer);
    return true;
}

void SelectForm::onHidebaoxiang()
{
    removeGiftBox();
}

void SelectForm::removeGiftBox()
{
    _rootNode->removeChildByTag(hub::tags::giftBox);
    _giftBoxPolygon = {};
}

void SelectForm::FinishWatchVideo()
{
    timers().once(luckyDrawKey, luckyDrawDelay, [this](float seconds) { updatefinish(seconds); });
}

// The gift video earns its draw as it is asked for, and the host's report of its end would earn a second
// one on top of the first: one draw at a time is shown.
void SelectForm::updatefinish(float)
{
    if (UIManager::instance()->findForm(WINDOW_ID_LUCKY))
        return;
    Scene* scene = director().runningScene();
    if (UILuckyForm* draw = scene ? UILuckyForm::createInst() : nullptr)
        scene->addChild(draw, hub::depth::luckyDraw);
}

// A reward of the gift box ends by taking the box away and offering the next gift video. After an item the
// box may come back once, a few seconds later; after coins the hub looks for it until it comes.
void SelectForm::endGiftReward(bool boxTimerRepeats, Node* videoOfferParent)
{
    if (player().getimNotification() != ERewardSource_GiftBox)
        return;
    removeGiftBox();
    if (boxTimerRepeats)
        startGiftBoxTimer();
    else
        timers().once(boxCheckKey, boxTimerInterval, [this](float seconds) { DropGiftTimer(seconds); });
    VideoForm* offer = videoOfferParent
                           ? UIFactory::instance()->showVideoForm(VideoForm::giftVideo, player().getimlucky())
                           : nullptr;
    if (offer)
        videoOfferParent->addChild(offer, hub::depth::videoOffer);
}
