#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Mask/UIMask.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Scene/Walk.h"
#include "Tools/Robot/Script/Robot.h"
#include "Tools/Robot/Script/Sight.h"

#include <gtest/gtest.h>

namespace tests
{

using namespace robot;
using namespace engine;

namespace
{

ESceneID currentScene()
{
    return SceneManager::instance()->getCurrSceneID();
}

// The loading screen leads on to the play scene, which the game cannot build yet: a run ends there.
bool leftForThePlayScene()
{
    return UIManager::instance()->findForm(WINDOW_ID_LOADING) || currentScene() == ESceneID_Game;
}

int masksLeft()
{
    Node* const scene = director().runningScene();
    const std::vector<Node*> nodes = frontToBack({&scene, scene ? 1u : 0u});
    return int(
        std::ranges::count_if(nodes, [](Node* node) { return dynamic_cast<UIMask*>(node) != nullptr; }));
}

bool inSight(const std::string& name)
{
    try
    {
        findInSight(name);
        return true;
    }
    catch (const ScriptError&)
    {
        return false;
    }
}

std::string whatIsShown(Robot& robot)
{
    return "scene " + robot.play("print scene") + ", forms " + robot.play("print forms") + "\n" +
           robot.play("print tree");
}

// Out of the mini-games as a child would: a game is paused and quit, the loading screen is waited out, the
// preview goes back by the key and the list is closed. Answers whether it found one of them.
bool leaveMiniGames(Robot& robot)
{
    if (inSight("Image_Loading"))
        robot.play("wait 2");
    else if (inSight("Button_Start"))
        robot.play("back\nwait 1");
    else if (inSight("Button_Quit"))
        robot.play("tap Button_Quit\nwait 1");
    else if (inSight("Button_Pause"))
        robot.play("tap Button_Pause\nwait 1.5");
    else if (inSight("Button_Close"))
        robot.play("tap Button_Close\nwait 2");
    else
        return false;
    return true;
}

// As a player would: what is open is closed by its own buttons, and the hub is left by the settings of its
// bar, which ask whether to go home.
bool walkToTheTitle(Robot& robot)
{
    for (int step = 0; step < 16; ++step)
    {
        if (currentScene() == ESceneID_Home)
            return true;
        if (currentScene() == ESceneID_Logo)
        {
            robot.play("wait 4");
            continue;
        }
        std::string target;
        if (UIManager::instance()->findForm(WINDOW_ID_SETTING))
            target = UIManager::instance()->findForm(WINDOW_ID_DIALOG) ? "Button_yes" : "Button_home";
        else
        {
            for (const char* closer :
                 {"Button_ok", "Button_no", "Image_close", "Button_close", "Button_setting"})
            {
                if (inSight(closer))
                {
                    target = closer;
                    break;
                }
            }
        }
        if (target.empty() && leaveMiniGames(robot))
            continue;
        if (target.empty() || !inSight(target))
            return false;
        robot.play("tap " + target + "\nwait 2");
    }
    return currentScene() == ESceneID_Home;
}

struct Outing
{
    /// Names the test.
    const char* name;
    /// Played before the monkey starts, to bring it to the screen.
    const char* prelude;
    StoredValues presets;
    std::uint64_t seed;
    /// Whether the host's gifts are paid in coins by the scene, rather than once as the social gift.
    bool giftsPayCoins = false;
};

void PrintTo(const Outing& outing, std::ostream* out)
{
    *out << outing.name << " with seed " << outing.seed;
}

constexpr int acts = 400;
constexpr int quietEvery = 20;
constexpr const char* title = "wait 4";
constexpr const char* calendar = "wait 4\ntap Panel_star\nwait 2";
constexpr const char* hubQuestion =
    "wait 4\ntap Panel_star\nwait 2\ntap Image_close\nwait 2\ntap Image_close\n"
    "wait 2\ntap Button_setting\nwait 1\ntap Button_home\nwait 0.2";

// What the screens that the monkey reaches can pay, each once: the social gift and the calendar's chests.
int coinsPaidOnce(const Store& store)
{
    return 500 * store.getBool("FACEBOOK_GIFT") + 1000 * store.getBool("IsGetSigninDays1") +
           3000 * store.getBool("IsGetSigninDays2");
}

/// Adds up the coins that are won in the hub, such as a lucky card's, and those paid on the title, such as a
/// store video's, for as long as it lives.
class HubWinnings : public Ref
{
public:
    HubWinnings()
    {
        notifications().observe(this, "Glob_lucky",
                                [this](Payload gold) { total += std::max(gold.value_or(0), 0); });
        notifications().observe(this, "TANGCHU_GLOB", [this](Payload) { total += player().getisglob(); });
    }
    ~HubWinnings() override { notifications().forget(this); }

    int total = 0;
};

} // namespace

class Monkey : public testing::TestWithParam<Outing>
{
};

// After every act, coins are never below nothing; once the monkey stops and the animations have run out, no
// touch mask is left, every promised coin has been paid once, and touches still lead to the title.
TEST_P(Monkey, LeavesNoMaskNorDeadScreenAndPaysEachCoinOnce)
{
    const Outing& outing = GetParam();
    Robot robot(
        {.setting = {.assets = LUMI_ASSETS, .seed = outing.seed, .date = parseDate("2027-03-01T10:00")},
         .presets = outing.presets});
    const Store& store = robot.game().store();
    if (outing.giftsPayCoins)
        robot.play("host answer giftype true");
    robot.play(outing.prelude);
    const int coinsBefore = player().getCurrGold() - coinsPaidOnce(store);
    const HubWinnings won;

    for (int act = 1; act <= acts && !leftForThePlayScene(); ++act)
    {
        robot.play("monkey 1");
        ASSERT_GE(player().getCurrGold(), 0) << "after act " << act;
        // Now and then the player lets go and waits: by then even the longest chain of animations has ended:
        // the girl chooser's stamp and then the free house's announcement, or a lucky card's nine seconds and
        // then its prize's flight across the house.
        if (act % quietEvery == 0)
        {
            if (robot.game().isFingerDown())
                robot.play("up");
            robot.play("wait 14");
            ASSERT_EQ(masksLeft(), 0) << "after act " << act << ": " << whatIsShown(robot);
        }
    }
    if (robot.game().isFingerDown())
        robot.play("up");
    robot.play("wait 14");
    EXPECT_EQ(masksLeft(), 0) << whatIsShown(robot);
    EXPECT_EQ(store.getInt("OwedGold"), 0);
    // Until the coins first change, the store holds none and the player has the configured amount.
    if (store.find("TotalGoldSum"))
    {
        EXPECT_EQ(store.getInt("TotalGoldSum"), player().getCurrGold());
    }
    if (!outing.giftsPayCoins)
    {
        EXPECT_EQ(player().getCurrGold(), coinsBefore + coinsPaidOnce(store) + won.total);
    }
    if (!leftForThePlayScene())
    {
        EXPECT_TRUE(walkToTheTitle(robot)) << whatIsShown(robot);
    }
}

// Seeds that reach most of the screens from each start, and that open the chests where there are chests to
// open: congratulation, the girl chooser, the settings, the unlock tip, the rating offer and the question
// boxes.
INSTANTIATE_TEST_SUITE_P(
    FromEachStart, Monkey,
    testing::Values(
        Outing{"Title", title, {}, 10}, Outing{"Calendar", calendar, {}, 11},
        Outing{"CalendarWithBothChests", calendar, {{"SigninDays", 6}, {"SigninDate", 0}}, 12},
        Outing{"HubWithEveryRoomOpen",
               calendar,
               {{"SigninDays", 7}, {"MakeupLock", true}, {"DressLock", true}, {"CameraLock", true}},
               17},
        Outing{"HubGivingTheFreeHouse",
               calendar,
               {{"SigninDays", 7},
                {"MakeupLock", true},
                {"DressLock", true},
                {"CameraLock", true},
                {"MakeupAction", true},
                {"DressAction", true},
                {"CameraAction", true},
                {"IsShowBAOXIANG", true},
                {"LIANGXU_DIAN", true}},
               17},
        Outing{"HubWhoseGiftsPayCoins", calendar, {{"SigninDays", 2}, {"SigninDate", 0}}, 12, true},
        Outing{"TitleSettings", "wait 4\ntap Button_setting\nwait 1", {}, 13},
        Outing{"HubQuestionToGoHome", hubQuestion, {}, 10}),
    [](const testing::TestParamInfo<Outing>& outing) { return std::string(outing.param.name); });

} // namespace tests
