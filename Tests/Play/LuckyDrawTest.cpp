#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Lucky/LuckyRules.h"
#include "Classes/GUI/Form/Lucky/UILuckyForm.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Director.h"
#include "Engine/Storage/Store.h"
#include "Tools/Robot/Script/Robot.h"

#include <gtest/gtest.h>

#include <utility>

namespace tests
{

using namespace engine;
using namespace robot;

namespace
{

// From the title to the spa, and there a tap on the treasure box that the bar offers, and on the gift video.
constexpr const char* toTheDraw =
    "wait 4\ntap Panel_star\nwait 2\ntap Button_get\nwait 6\ntap Image_close\nwait 2\n"
    "tap Image_house2\nwait 8\ntap Image_spa\nwait 12\n"
    "tap @90000\nwait 1\ntap Button_video\nwait 1";

UILuckyForm* theDraw()
{
    return dynamic_cast<UILuckyForm*>(UIManager::instance()->findForm(WINDOW_ID_LUCKY));
}

/// The draws that stand on the running scene.
std::vector<Node*> drawsOnStage()
{
    std::vector<Node*> draws;
    for (const Ptr<Node>& child : director().runningScene()->children())
        if (dynamic_cast<UILuckyForm*>(child.get()))
            draws.push_back(child.get());
    return draws;
}

RobotOptions options(StoredValues presets = {})
{
    return {.setting = {.assets = LUMI_ASSETS, .date = parseDate("2027-03-01T10:00")},
            .presets = std::move(presets)};
}

} // namespace

// Coins drawn in a room fly to the room's own counter, and the back key works once they have landed.
TEST(LuckyDraw, TheRoomsTreasureBoxGivesCoinsThatLandInTheRoom)
{
    Robot robot(options({{"luckyOne", true}, {"count", LuckyRules::prizesRecordedForCoinsOnly}}));
    robot.play(toTheDraw);
    ASSERT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Game);
    ASSERT_NE(theDraw(), nullptr);
    // A second video reported while the draw is open does not stack another draw over it.
    robot.play("host video-finished\nwait 0.5");
    const std::vector<Node*> draws = drawsOnStage();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws.front(), theDraw());
    EXPECT_EQ(draws.front()->tag(), 10);
    EXPECT_EQ(draws.front()->zOrder(), 20);
    const int goldBefore = player().getCurrGold();

    robot.play("tap Button_2");
    const int won = theDraw()->prizeValues()[1];
    EXPECT_EQ(robot.play("print key Daoju_fan"), "0");
    robot.play("back");
    EXPECT_NE(theDraw(), nullptr) << "the back key waits for the prize";
    robot.play("wait 9.2");
    EXPECT_EQ(theDraw(), nullptr);
    robot.play("wait 4");
    EXPECT_EQ(player().getCurrGold(), goldBefore + won);
    EXPECT_EQ(robot.play("print key Daoju_fan"), "1");
}

// The first draw ever puts the first prize on card 1: tapped, it is owned at the reveal and announced after
// the hand-off, and then the back key works again.
TEST(LuckyDraw, TheFirstDrawGivesAnItemAndTheBackKeyWorksAfterwards)
{
    Robot robot(options());
    robot.play(toTheDraw);
    ASSERT_NE(theDraw(), nullptr);
    const int item = LuckyRules::prizeItem(1);
    ASSERT_FALSE(player().GetSubMenuItemStatusByID(item));

    robot.play("tap Button_1\nwait 2.1");
    EXPECT_TRUE(player().GetSubMenuItemStatusByID(item));
    robot.play("back\nwait 7.1");
    EXPECT_EQ(theDraw(), nullptr);
    EXPECT_NE(UIManager::instance()->findForm(WINDOW_ID_CONGRATULATION), nullptr);

    robot.play("wait 3");
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_CONGRATULATION), nullptr);
    robot.play("back\nwait 0.5");
    EXPECT_NE(UIManager::instance()->findForm(WINDOW_ID_DIALOG), nullptr) << "the leave box";
}

} // namespace tests
