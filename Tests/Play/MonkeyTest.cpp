#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Mask/UIMask.h"
#include "Classes/GUI/UIManager.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Scene/Walk.h"
#include "Tools/Robot/Script/Robot.h"
#include "Tools/Robot/Script/Sight.h"
#include "Tools/Robot/Script/WayHome.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

namespace tests
{

using namespace robot;
using namespace engine;

namespace
{

int masksLeft()
{
    Node* const scene = director().runningScene();
    const std::vector<Node*> nodes = frontToBack({&scene, scene ? 1u : 0u});
    return int(
        std::ranges::count_if(nodes, [](Node* node) { return dynamic_cast<UIMask*>(node) != nullptr; }));
}

std::string whatIsShown(Robot& robot)
{
    return "scene " + robot.play("print scene") + ", forms " + robot.play("print forms") + "\n" +
           robot.play("print tree");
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

constexpr int acts = 1000;
constexpr int quietEvery = 20;
constexpr const char* title = "wait 4";
constexpr const char* calendar = "wait 4\ntap Panel_star\nwait 2";
constexpr const char* roomOfAPlayerOfSomeWeeks =
    "wait 4\ntap Panel_star\nwait 4\ntap Image_house3\nwait 8\ntap Image_makeup\nwait 6";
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

// A player of a few weeks, as the game itself would have saved her: every day signed in and both chests
// taken, every room open and shown opening, the free house and two bought ones, the gifts given, clothes
// bought, achievements on their way and some claimed, and coins to spend.
StoredValues playerOfSomeWeeks()
{
    StoredValues save{
        {"TotalGoldSum", 48'650},
        {"XifayeSum", 2},
        {"HufasuSum", 0},
        {"XimiannaiSum", 5},
        {"TIME_DAY", 8},
        {"TIME_JILU", int(parseDate("2027-02-20T18:00"))},
        {"UNVIDEO_NUM", 3},
        {"SigninDays", 7},
        {"SigninDate", int(parseDate("2027-02-07T09:30"))},
        {"IsGetSigninDays1", true},
        {"IsGetSigninDays2", true},
        {"role_id", 2},
        {"MakeupLock", true},
        {"DressLock", true},
        {"CameraLock", true},
        {"Achievement", false},
        {"MakeupAction", true},
        {"DressAction", true},
        {"CameraAction", true},
        {"NEWHOUSE_DONG", true},
        {"XIANSHIlucky", true},
        {"CurrHouseID", 165},
        {"SHOW_TIP", false},
        {"FACEBOOK_GIFT", true},
        {"LUCKY_RATE", true},
        {"IsIgnoreRate", true},
        {"IsShowTiaojiaoAni", true},
        {"luckyOne", true},
        {"Achievement1", 8},
        {"Achievement2", 2},
        {"Achievement3", 2},
        {"Achievement4", 2},
        {"Achievement6", 11},
        {"Achievement7", 6},
        {"Achievement8", 4},
        {"Achievement9", 9},
    };
    for (const int entry :
         {96, 115, 123, 133, 141, 144, 152, 163, 164, 165, 179, 185, 195, 2, 7, 25, 48, 106, 125})
        save.emplace(fmt::format("SubmenuItem{}", entry), true);
    for (const int achievement : {1, 2, 3, 5, 8})
    {
        save.emplace(fmt::format("Achievement_stute{}", achievement), 1);
        save.emplace(fmt::format("Achievement_show{}", achievement), 1);
    }
    return save;
}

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

    for (int act = 1; act <= acts; ++act)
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
    const std::set<std::string>& reached = robot.monkey().reached();
    std::cout << outing.name << " reached " << fmt::format("{}", fmt::join(reached, ", ")) << '\n';
    EXPECT_EQ(masksLeft(), 0) << whatIsShown(robot);
    EXPECT_EQ(store.getInt("OwedGold"), 0);
    // Until the coins first change, the store holds none and the player has the configured amount.
    if (store.find("TotalGoldSum"))
    {
        EXPECT_EQ(store.getInt("TotalGoldSum"), player().getCurrGold());
    }
    // The rooms pay and charge in more ways than the test follows; the kill test keeps their account.
    if (!outing.giftsPayCoins && !reached.contains("scene 4"))
    {
        EXPECT_EQ(player().getCurrGold(), coinsBefore + coinsPaidOnce(store) + won.total);
    }
    EXPECT_TRUE(walkToTheTitle(robot)) << whatIsShown(robot);
}

// Seeds that reach most of the screens from each start, and that open the chests where there are chests to
// open: congratulation, the girl chooser, the settings, the unlock tip, the rating offer and the question
// boxes; and for a player of some weeks the rooms, the houses, the store and the mini-games.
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
        Outing{"HubQuestionToGoHome", hubQuestion, {}, 10},
        Outing{"TitleOfAPlayerOfSomeWeeks", title, playerOfSomeWeeks(), 21},
        Outing{"HubOfAPlayerOfSomeWeeks", "wait 4\ntap Panel_star\nwait 4", playerOfSomeWeeks(), 22},
        Outing{"RoomsOfAPlayerOfSomeWeeks", roomOfAPlayerOfSomeWeeks, playerOfSomeWeeks(), 23},
        Outing{"OtherRoomsOfAPlayerOfSomeWeeks", roomOfAPlayerOfSomeWeeks, playerOfSomeWeeks(), 24}),
    [](const testing::TestParamInfo<Outing>& outing) { return std::string(outing.param.name); });

} // namespace tests
