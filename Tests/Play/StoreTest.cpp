#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Form.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/SceneManager.h"
#include "Tools/Robot/Script/Robot.h"

#include <gtest/gtest.h>

namespace tests
{

using namespace robot;

namespace
{

constexpr const char* toTheHub =
    "wait 4\ntap Panel_star\nwait 2\ntap Button_get\nwait 6\ntap Image_close\nwait 2\n"
    "tap Image_house2\nwait 8";
constexpr const char* counter = "Image_gold_bg/AtlasLabel_value";

bool storeIsOpen()
{
    return UIManager::instance()->findForm(WINDOW_ID_STORE) != nullptr;
}

// Opens the store from the coin panel, unless the last reward has brought it back already.
void openStore(Robot& robot)
{
    if (!storeIsOpen())
        robot.play("tap Image_game\nwait 0.2");
    ASSERT_TRUE(storeIsOpen());
    // The bar and the showers both put it on the scene at 5.
    const Form* store = UIManager::instance()->findForm(WINDOW_ID_STORE);
    EXPECT_EQ(store->parent(), SceneManager::instance()->getCurrScene());
    EXPECT_EQ(store->zOrder(), 5);
}

} // namespace

// The day's ten videos, all from the house: each closes the store at once, pays 100 coins on the counter when
// the host says it has been watched, and leaves one fewer; with none left the video does nothing.
TEST(Store, TenVideosADayFromTheCoinPanelOfTheHouse)
{
    Robot robot({.setting = {.assets = LUMI_ASSETS, .date = parseDate("2027-03-01T10:00")}});
    robot.play(toTheHub);
    ASSERT_EQ(robot.play("print scene\nprint key UNVIDEO_NUM"), "3\n10");

    for (int left = 10; left > 0; --left)
    {
        SCOPED_TRACE(left);
        const int gold = player().getCurrGold();
        openStore(robot);
        EXPECT_EQ(robot.play("print text AtlasLabel_playcount"), std::to_string(left) + "/10");
        robot.play("print host");
        EXPECT_EQ(robot.play("tap Image_video\nprint forms\nprint host"), "2\ncanPlayVideo\nplayRewardVideo");

        // Nothing is paid until the host has shown the video.
        EXPECT_EQ(robot.play("wait 1\nprint coins"), std::to_string(gold));
        robot.play("host video-finished\nwait 6");
        EXPECT_EQ(robot.play("print coins\nprint text " + std::string(counter) + "\nprint key UNVIDEO_NUM"),
                  fmt::format("{0}\n{0}\n{1}", gold + 100, left - 1));
    }

    const int gold = player().getCurrGold();
    openStore(robot);
    robot.play("print host");
    EXPECT_EQ(
        robot.play("print text AtlasLabel_playcount\ntap Image_video\nwait 0.5\nprint forms\nprint host"),
        "0/10\n2 11\ncanPlayVideo");
    EXPECT_EQ(robot.play("wait 1\nprint coins\nprint key UNVIDEO_NUM"), fmt::format("{}\n0", gold));

    // A second store cannot open over the first: the coin panel is under its backdrop.
    EXPECT_EQ(robot.play("tap Image_game\nwait 0.5\nprint forms"), "2 11");
    EXPECT_EQ(robot.play("tap Image_close\nwait 0.7\nprint forms"), "2");
}

// In a room the counter of the room's bar takes the coins, and the store comes back after them.
TEST(Store, AVideoFromTheCoinPanelOfARoomPaysThereAndTheStoreComesBack)
{
    Robot robot({.setting = {.assets = LUMI_ASSETS, .date = parseDate("2027-03-01T10:00")}});
    robot.play(std::string(toTheHub) + "\ntap Image_spa\nwait 4");
    ASSERT_EQ(robot.play("print scene"), "4");

    const int gold = player().getCurrGold();
    openStore(robot);
    EXPECT_EQ(robot.play("print text AtlasLabel_playcount"), "10/10");
    EXPECT_FALSE(robot.play("tap Image_video\nprint forms").ends_with("11"));
    robot.play("host video-finished\nwait 6");
    EXPECT_EQ(robot.play("print coins\nprint text " + std::string(counter)),
              fmt::format("{0}\n{0}", gold + 100));
    ASSERT_TRUE(storeIsOpen());
    openStore(robot);
    EXPECT_EQ(robot.play("print text AtlasLabel_playcount"), "9/10");

    // No video ready: the box that says so, and the store is gone.
    robot.play("host answer canPlayVideo false");
    EXPECT_EQ(robot.play("tap Image_video\nwait 0.5\nprint forms"), "3 7 8 24");
    EXPECT_EQ(robot.play("tap Button_ok\nwait 0.5\nprint forms\nprint coins"),
              fmt::format("3 7 8\n{}", gold + 100));
}

} // namespace tests
