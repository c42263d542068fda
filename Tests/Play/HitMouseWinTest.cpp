#include "Classes/Entity/EntityMgr.h"
#include "Classes/SceneManager.h"
#include "Classes/StoredKeys.h"
#include "Engine/Core/Director.h"
#include "Tests/GameSupport/MiniGamePlayers.h"
#include "Tools/Robot/Script/Robot.h"

#include <gtest/gtest.h>

namespace tests
{

using namespace engine;
using namespace robot;

namespace
{

// From the logo to the spa, then the store from the coin panel and its mini-game offer, the loading, the
// list, the game's cell and Start.
constexpr const char* toTheGame =
    "wait 4\ntap Panel_star\nwait 2\ntap Button_get\nwait 6\ntap Image_close\nwait 2\n"
    "tap Image_house1\nwait 8\ntap Image_spa\nwait 5\n"
    "tap Image_game\nwait 0.5\ntap Image_minigame\nwait 3.5\ntap Item_1\nwait 0.5\ntap Button_Start\nwait "
    "0.1";
constexpr const char* counter = "Image_gold_bg/AtlasLabel_value";

// The node of that name on the screen, or null.
Node* shown(const std::string& name)
{
    Scene* scene = director().runningScene();
    Node* found = scene ? scene->findBelow(name) : nullptr;
    return found && found->isShown() ? found : nullptr;
}

class HitMouseWin : public testing::TestWithParam<std::uint64_t>
{
protected:
    Robot robot{{.setting = {.assets = LUMI_ASSETS, .seed = GetParam()}}};
};

} // namespace

// A child who taps each mouse at its hole wins: the panel says so, and quitting brings the 100 coins to the
// room's counter and the stored coins.
TEST_P(HitMouseWin, TappingEveryMouseAtItsHoleWinsTheHundredCoins)
{
    robot.play(toTheGame);
    ASSERT_NE(shown("Panel_Game"), nullptr);
    const int gold = player().getCurrGold();

    const double seconds = hitTheMice(robot.game(), true);
    ASSERT_TRUE(shown("Img_Success_Title") || shown("Img_Fail_Title"));
    EXPECT_NEAR(seconds, 122.4, 0.5);
    EXPECT_NE(shown("Img_Success_Title"), nullptr);
    const int score = std::stoi(robot.play("wait 1.5\nprint text Label_Ticket_1"));
    EXPECT_GE(score, 40);
    RecordProperty("score", score);

    robot.play("tap Button_Quit\nwait 6");
    ASSERT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID(4));
    EXPECT_EQ(robot.play(fmt::format("print coins\nprint text {}\nprint key {}", counter, keys::gold)),
              fmt::format("{0}\n{0}\n{0}", gold + 100));
}

INSTANTIATE_TEST_SUITE_P(Seeds, HitMouseWin, testing::Values(1, 2, 3));

// A child who never hits a mouse loses: quitting pays nothing and goes back to the list, and from there home
// to the room with the same coins.
TEST(HitMouseLoss, ALostGamePaysNothingAndLeadsBackToTheList)
{
    Robot robot({.setting = {.assets = LUMI_ASSETS}});
    robot.play(toTheGame);
    const int gold = player().getCurrGold();
    hitTheMice(robot.game(), false);
    EXPECT_NE(shown("Img_Fail_Title"), nullptr);
    EXPECT_EQ(robot.play("wait 1.5\nprint text Label_Ticket_2"), "0");

    robot.play("tap Button_Quit\nwait 3.5");
    EXPECT_NE(shown("Item_1"), nullptr);
    EXPECT_EQ(robot.play("print coins"), std::to_string(gold));
    robot.play("tap Button_Close\nwait 3");
    ASSERT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID(4));
    EXPECT_EQ(robot.play(fmt::format("print coins\nprint text {}\nprint key {}", counter, keys::gold)),
              fmt::format("{0}\n{0}\n{0}", gold));
}

} // namespace tests
