#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Hub/SelectForm.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Image.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Robot/Script/Robot.h"

#include <gmock/gmock.h>

namespace tests
{

using namespace engine;
using namespace robot;
using namespace testing;

namespace
{

constexpr const char* toTheHub =
    "wait 4\ntap Panel_star\nwait 2\ntap Button_get\nwait 6\ntap Image_close\nwait 2\n"
    "tap Image_house2\nwait 2";
constexpr int boxTag = 90000;

SelectForm* hub()
{
    return dynamic_cast<SelectForm*>(UIManager::instance()->findForm(WINDOW_ID_SELECT));
}

bool isOpen(WINDOW_ID id)
{
    return UIManager::instance()->findForm(id) != nullptr;
}

/// Waits, up to a limit, for the gift box to land on the house.
bool waitForBox(HeadlessEngine& game, double seconds)
{
    for (double waited = 0; waited < seconds; waited += 0.5)
    {
        game.wait(0.5);
        if (hub() && hub()->getRootNode()->findByTag<Node>(boxTag))
        {
            game.wait(1);
            return true;
        }
    }
    return false;
}

/// The box, tapped; and the gift video that its offer asks for, which the host then finishes.
void openTheDrawFromTheBox(Robot& robot)
{
    ASSERT_TRUE(waitForBox(robot.game(), 10));
    robot.play("tap @90000\nwait 0.5");
    ASSERT_TRUE(isOpen(WINDOW_ID_VIDEO));
    robot.play("tap Panel_video_bao/Button_video\nwait 0.5\nhost video-finished\nwait 0.5");
    ASSERT_TRUE(isOpen(WINDOW_ID_LUCKY));
    EXPECT_EQ(hub()->getRootNode()->findByTag<Node>(boxTag), nullptr);
}

} // namespace

// The gift box by touches: it drops onto the house, the child taps it and asks for the gift video, and the
// lucky draw opens. Its coins burst out and fly to the counter, where they are stored; an item flies into its
// room and is hers. After each, the next gift video is offered.
TEST(GiftBoxRoad, FromTheBoxToThePrizeAndTheNextOffer)
{
    Robot robot({.setting = {.assets = LUMI_ASSETS, .date = parseDate("2027-03-01T10:00")}});
    HeadlessEngine& game = robot.game();
    robot.play(toTheHub);
    ASSERT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Select);
    const int goldBefore = player().getCurrGold();

    openTheDrawFromTheBox(robot);
    // What the draw hands over when its card has been turned.
    notifications().post("Glob_lucky", 60);
    game.wait(1.5);
    const std::string counting = robot.play("print text AtlasLabel_count");
    EXPECT_FALSE(counting.empty());
    game.wait(3);
    EXPECT_EQ(player().getCurrGold(), goldBefore + 60);
    EXPECT_EQ(robot.play("print key TotalGoldSum"), std::to_string(goldBefore + 60));
    EXPECT_EQ(robot.play("print text AtlasLabel_value"), std::to_string(goldBefore + 60));
    EXPECT_EQ(robot.play("print key Daoju_fan"), "1");
    ASSERT_TRUE(isOpen(WINDOW_ID_VIDEO));
    UIManager::instance()->findForm(WINDOW_ID_LUCKY)->removeFromParent();

    // The offer closed, the box comes back; the next gift video waits for the end of the cool-down.
    robot.play("tap Panel_video_bao/Button_close\nwait 0.5");
    robot.play("wait 115");
    openTheDrawFromTheBox(robot);
    constexpr int dressUpItem = 115;
    ASSERT_FALSE(player().GetSubMenuItemStatusByID(dressUpItem));
    player().SetSubMenuItemStatusByID(dressUpItem, true);
    notifications().post("Daoju_lucky", dressUpItem);
    UIManager::instance()->findForm(WINDOW_ID_LUCKY)->removeFromParent();
    game.wait(4.1);
    EXPECT_EQ(robot.play("print key SubmenuItem115"), "true");
    EXPECT_EQ(robot.play("print key Daoju_fan"), "1");
    EXPECT_TRUE(isOpen(WINDOW_ID_VIDEO));
}

// Coins on their way when the player leaves the hub, or when the game is killed, are paid once.
TEST(GiftBoxRoad, CoinsOnTheirWayArePaidOnceWhateverHappens)
{
    const TempFolder folder;
    const std::filesystem::path save = folder.path() / "save.db";
    int goldBefore = 0;
    {
        Robot robot(
            {.setting = {.assets = LUMI_ASSETS, .date = parseDate("2027-03-01T10:00")}, .save = save});
        robot.play(toTheHub);
        goldBefore = player().getCurrGold();
        openTheDrawFromTheBox(robot);
        notifications().post("Glob_lucky", 100);
        robot.play("wait 2");
        EXPECT_EQ(robot.play("print coins"), std::to_string(goldBefore));
    }
    {
        Robot robot(
            {.setting = {.assets = LUMI_ASSETS, .date = parseDate("2027-03-01T10:05")}, .save = save});
        robot.play("wait 1");
        EXPECT_EQ(robot.play("print coins"), std::to_string(goldBefore + 100));
        robot.play("wait 4\ntap Panel_star\nwait 3");
        EXPECT_EQ(robot.play("print coins"), std::to_string(goldBefore + 100));

        // Leaving the hub in the middle of a shower pays it there and then.
        ASSERT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Select);
        notifications().post("Glob_lucky", 50);
        robot.play("wait 2\nback\nwait 1");
        EXPECT_EQ(robot.play("print coins"), std::to_string(goldBefore + 150));
    }
}

} // namespace tests
