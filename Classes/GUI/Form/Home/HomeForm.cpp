/*
 * Builds the title screen from its layout and two skeletons, then waits for the start tap. init()
 * loads the layout first, because the steps after it look their nodes up under _rootNode. A touch
 * on the start button's polygon plays "start", and the end of that animation moves the game on to
 * the select scene. The red dots follow the SDK's timing flags while the screen is built and
 * notices afterwards; the ad icon is asked for by a timer and hidden again on the way out.
 */
#include "Classes/GUI/Form/Home/HomeForm.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Dialog/MessageBoxes.h"
#include "Classes/GUI/Form/Setting/SettingForm.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/Save.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Classes/StoredKeys.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/Skeleton.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Widget.h"

using namespace engine;

namespace
{

constexpr const char* layoutFile = "home.csb";
constexpr const char* coverRig = "res/home/fengmian.json";
constexpr const char* coverSheet = "res/home/fengmian.atlas";
constexpr const char* startRig = "res/home/skeleton.json";
constexpr const char* startSheet = "res/home/skeleton.atlas";
constexpr const char* startBurst = "res/home/effect_start_dianji.plist";
/// The bone of the start animation that carries its hit polygon, and the polygon's name.
constexpr const char* startHitBone = "001";
constexpr const char* startHitPolygon = "001";

constexpr int buttonZ = 1;
constexpr int startBurstZ = 3;
constexpr int settingPopupZ = 10;

constexpr float adIconDelay = 0.5f;
constexpr float rewardNoticeDelay = 0.01f;

} // namespace

HomeForm::HomeForm() : Form(WINDOW_ID_HOME)
{
    // The handlers capture this, so the destructor has to forget them before the form is gone.
    notifications().observe(this, notices::goldPaidAtHome, [this](Payload) { tankuang(); });
    notifications().observe(this, notices::moreDotDue, [this](Payload) { moredot_can(); });
    notifications().observe(this, notices::coinsDotDue, [this](Payload) { coinsdot_can(); });
}

HomeForm::~HomeForm()
{
    notifications().forget(this);
    // existing() can give null, and then nothing is hidden.
    if (auto* sdk = KivSDK::existing())
        sdk->hideOptAD();
}

HomeForm* HomeForm::createInst()
{
    return create<HomeForm>();
}

bool HomeForm::init()
{
    if (!Form::init())
        return false;

    addLayout(layoutFile);
    _rootNode->setZOrder(1);
    fillScreen(_rootNode->child("Image_bg"))->setZOrder(-1);
    placeCover();
    placeStartButton();

    _titlePanel = stretchToScreen(placeOnScreen(_rootNode->child("Panel_biaoti")));
    // The layout's timeline is loaded anew for each node that runs it, here and for the girl and
    // the sparkle, so their loops play side by side.
    Timeline* breathing = loadTimeline(layoutFile);
    _titlePanel->run(breathing);
    breathing->play("title", true);

    placeButtons();

    TouchListener startListener;
    // The listener sits on the panel, but the handler narrows the touch to the start button's
    // polygon.
    startListener.onBegan = [this](const Touch& touch) { return onTouchBeginListener(touch); };
    _rootNode->child("Panel_touch")->addTouchListener(std::move(startListener));

    // Stopped first, so that the title music starts from its beginning every time the title is built.
    SoundManage::instance()->stopMusic();
    SoundManage::instance()->playMusic(RES_SOUND_ID_MUSIC_LOGO);

    saveInt(keys::backKeyAllowed, 1);
    player().setm_imgame(false);
    KivSDK::instance()->hideBannerAD();
    timers().once("updateicon", adIconDelay, [this] { updateicon(); });
    return true;
}

void HomeForm::placeCover()
{
    Node* person = placeOnScreen(_rootNode->child("Panel_person"));
    // The girl of the layout breathes life into the title: she sways and blinks.
    Timeline* idle = loadTimeline(layoutFile);
    person->run(idle);
    idle->play("girl", true);

    auto* cover = create<Skeleton>(coverRig, coverSheet, 1.0f);
    cover->play("animation", true);
    person->addChild(cover);
}

void HomeForm::placeStartButton()
{
    _starPanel = placeOnScreen(_rootNode->child("Panel_star"));
    _startSkeleton = create<Skeleton>(startRig, startSheet, 1.0f);
    // The button stands in the middle of its panel, which is where the hit area has to cover.
    _startSkeleton->setPosition(_starPanel->size().center());
    _starPanel->addChild(_startSkeleton);

    // Taken in the set-up pose, before anything plays: however the button bounces later, it is touched here.
    _startPolygon = _startSkeleton->polygon(startHitBone, startHitPolygon);

    // "chuxian" plays once and "xunhuan" then loops, until a tap replaces whichever is running
    // with "start".
    _startSkeleton->play("chuxian", false);
    _startSkeleton->queue("xunhuan", true);
}

void HomeForm::placeButtons()
{
    // Finds a button, places it and raises it over the background, then hands it back for its
    // handler.
    auto button = [this](std::string_view name) {
        auto* widget = _rootNode->child<Widget>(name);
        placeOnScreen(widget)->setZOrder(buttonZ);
        return widget;
    };

    onClick(button("Button_mini"), [this] { onMinigameButtonClicked(); });
    onClick(button("Button_parents"), [this] { onParentsButtonClicked(); });

    Widget* more = button("Button_more");
    _moreDot = more->child("Image_dot");
    // While the flag is set the dot stays as the layout has it, until the notice calls
    // moredot_can().
    if (!KivSDK::instance()->moreDotTiming)
        _moreDot->setVisible(true);
    // A red dot goes as soon as its page is asked for, and comes back a while after the visit.
    onPress(
        more, [this] { onMoreButtonClicked(); }, [this] { _moreDot->setVisible(false); });

    Widget* coins = button("Button_coins");
    auto* sparkle = coins->findChild<ParticleSystem>("Particle_1");
    // The sparkle is optional: without it the button still works, and its timeline isn't loaded
    // below.
    if (sparkle)
        sparkle->setFree(true);
    _coinsDot = coins->child("Image_dot");
    if (!KivSDK::instance()->coinsDotTiming)
        _coinsDot->setVisible(true);
    onPress(
        coins, [this] { onCoinsButtonClicked(); }, [this] { _coinsDot->setVisible(false); });
    if (sparkle)
    {
        Timeline* timeline = loadTimeline(layoutFile);
        sparkle->run(timeline);
        timeline->play("animation0", true);
    }

    onClick(button("Button_forparent"), [this] { onParentsButtonClicked(); });
    onPress(button("Button_setting"), [this] { onSettingButtonClicked(); });
}

bool HomeForm::onTouchBeginListener(const Touch& touch)
{
    // The order matters: the polygon is tested for presence before it is read, and the touch is
    // brought from world space into the skeleton's, where the polygon was taken. With no polygon
    // the button never starts.
    if (_startTapped || !_startPolygon || !_startPolygon->contains(_startSkeleton->fromWorld(touch.start)))
        return true;

    player().setStaris(true);
    auto* burst = create<ParticleSystem>(startBurst);
    _startSkeleton->addChild(burst, startBurstZ);
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_BEGINBUTTON);
    _startSkeleton->play("start", false);
    // Set only now, so that the end of the animation that "start" replaced never reaches it.
    _startSkeleton->setEndCallback(
        [this](const std::string& animation) { onStartAnimationEnded(animation); });
    // Either of these two is enough to turn the next touch away at the top.
    _startPolygon.reset();
    _startTapped = true;
    return true;
}

void HomeForm::onStartAnimationEnded(const std::string& animation)
{
    // Any other animation's end is passed over, so only a played-out start changes the scene.
    if (animation == "start")
        SceneManager::instance()->onStatusChanged(ESceneID_Select);
}

void HomeForm::onMinigameButtonClicked()
{
    SceneManager::instance()->gotoMinigame();
    player().setimNotification(ERewardSource_Store);
    KivSDK::instance()->hideOptAD();
}

void HomeForm::onParentsButtonClicked()
{
    KivSDK::instance()->showParentsMail();
}

void HomeForm::onMoreButtonClicked()
{
    KivSDK::instance()->More();
    KivSDK::instance()->updateMoredot();
}

void HomeForm::onCoinsButtonClicked()
{
    KivSDK::instance()->showOffer();
    KivSDK::instance()->updatecoinsdot();
}

void HomeForm::onSettingButtonClicked()
{
    // The popup is a child of this form, so it goes with it, and its 10 lifts it over the layout's
    // root at 1.
    addChild(UIFactory::instance()->showSettingForm(), settingPopupZ);
}

void HomeForm::updateicon()
{
    // Placed before the question is asked, so the node is moved even when no ad may be shown.
    Node* place = placeOnScreen(_rootNode->child("Button_game"));
    if (!KivSDK::instance()->CanShowOptAD())
        return;
    const Vec2 at = place->position();
    const Size size = place->size();
    // The host gets whole numbers: the casts drop the fraction, so 120.9 becomes 120.
    KivSDK::instance()->showOptAD(int(at.x), int(at.y), int(size.width), int(size.height));
}

void HomeForm::updatedui()
{
    showMessageBoxID("Item9");
}

void HomeForm::tankuang()
{
    // The box opens from a timer, after the notice has been handed out, not in the middle of it.
    timers().once("updatedui", rewardNoticeDelay, [this] { updatedui(); });
}

void HomeForm::moredot_can()
{
    _moreDot->setVisible(true);
}

void HomeForm::coinsdot_can()
{
    _coinsDot->setVisible(true);
}
