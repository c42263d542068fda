#include "Classes/Entity/EntityMgr.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Tests/GameSupport/MiniGamePlayers.h"
#include "Tools/Robot/Script/Robot.h"
#include "Tools/Robot/Script/Sight.h"

#include <gtest/gtest.h>

namespace tests
{

using namespace engine;
using namespace robot;

namespace
{

constexpr const char* toTheHub =
    "wait 4\ntap Panel_star\nwait 2\ntap Button_get\nwait 6\ntap Image_close\nwait 2\n"
    "tap Image_house2\nwait 8";
// The hub's mini-game button, the loading screen, fishing's cell in the list, and its Start.
constexpr const char* toFishing =
    "tap Button_game_0\nwait 3.5\ntap Item_3\nwait 0.5\ntap Button_Start\nwait 0.1";
constexpr const char* counter = "Image_gold_bg/AtlasLabel_value";

// The front-most node of that name in sight.
Node* find(const std::string& name)
{
    for (Node* node : nodesInSight())
        if (node->name() == name)
            return node;
    return nullptr;
}

RobotOptions options(std::uint64_t seed)
{
    return {.setting = {.assets = LUMI_ASSETS, .seed = seed, .date = parseDate("2027-03-01T10:00")}};
}

std::string text(const std::string& name)
{
    auto* label = dynamic_cast<AtlasLabel*>(find(name));
    return label ? label->text() : "";
}

} // namespace

class FishingWin : public testing::TestWithParam<std::uint64_t>
{
};

// From the house by touches into fishing; the child fishes until the clock runs out with 35 stars or more,
// quits, and the 100 coins of a won game come to the house's counter and to the store.
TEST_P(FishingWin, ACatchOfThirtyFiveStarsPaysAHundredCoinsInTheHouse)
{
    Robot robot(options(GetParam()));
    robot.play(toTheHub);
    ASSERT_EQ(robot.play("print scene"), "3");
    const int gold = player().getCurrGold();
    robot.play(toFishing);
    ASSERT_EQ(text("Label_Target"), "35");

    Angler angler(robot.game());
    ASSERT_TRUE(angler.play(600));
    ASSERT_NE(find("Img_Success_Title"), nullptr) << "score " << text("Label_Coin");
    EXPECT_GE(std::stoi(text("Label_Coin")), 35);

    robot.play("wait 1.5\ntap Button_Quit\nwait 8");
    EXPECT_EQ(robot.play("print scene"), "3");
    EXPECT_EQ(robot.play("print coins\nprint text " + std::string(counter) + "\nprint key TotalGoldSum"),
              fmt::format("{0}\n{0}\n{0}", gold + 100));
}

INSTANTIATE_TEST_SUITE_P(Seeds, FishingWin, testing::Values(1, 7, 2027));

// A game in which the line is never cast ends with no stars: quitting it pays nothing and goes back, by the
// loading screen, to the list of games.
TEST(FishingLoss, AGameWithoutACatchPaysNothingAndGoesBackToTheList)
{
    Robot robot(options(1));
    robot.play(toTheHub);
    const int gold = player().getCurrGold();
    robot.play(toFishing);
    robot.play("wait 121");
    ASSERT_NE(find("Img_Fail_Title"), nullptr);
    EXPECT_EQ(text("Label_Ticket_2"), "0");

    robot.play("wait 1.5\ntap Button_Quit\nwait 3.5");
    EXPECT_NE(find("ListView_Items"), nullptr);
    EXPECT_EQ(robot.play("print coins\nprint key TotalGoldSum"), fmt::format("{0}\n{0}", gold));
    robot.play("tap Button_Close\nwait 1");
    EXPECT_EQ(robot.play("print scene\nprint coins"), fmt::format("3\n{}", gold));
}

} // namespace tests
