#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Achievement/UIAchievement.h"
#include "Classes/GUI/Form/Hub/SelectForm.h"
#include "Classes/GUI/UIManager.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Robot/Script/Robot.h"

#include <gtest/gtest.h>

namespace tests
{

using namespace engine;
using namespace robot;

namespace
{

// The game on a save, later on the same day; the first launch makes it that of a player on her second day,
// signed in already, whose first photo has been taken.
Robot launch(const std::filesystem::path& save, bool first)
{
    StoredValues presets;
    if (first)
        presets = {{"TIME_DAY", 1},
                   {"SigninDays", 1},
                   {"SigninDate", int(parseDate("2027-03-02T09:00"))},
                   {"Achievement9", 1},
                   {"TotalGoldSum", 500}};
    return Robot({.setting = {.assets = LUMI_ASSETS, .date = parseDate("2027-03-02T10:00")},
                  .save = save,
                  .presets = presets});
}

bool badgeShows()
{
    const auto* hub = static_cast<SelectForm*>(UIManager::instance()->findForm(WINDOW_ID_SELECT));
    return hub && hub->getRootNode()->findBelow("Button_cheng")->findChild("Image_dot")->isVisible();
}

} // namespace

// The first photo is announced in the house; the announcement leads to the achievements, where its reward
// is claimed once however often it is tapped. After a relaunch it is still claimed, and sorted last.
TEST(FirstTrophy, TheFirstPhotoIsAnnouncedClaimedOnceAndStaysClaimed)
{
    const TempFolder folder;
    {
        Robot robot = launch(folder / "save", true);
        EXPECT_EQ(robot.play("wait 4\ntap Panel_star\nwait 2\ntap Image_house2\nwait 8\nprint forms"),
                  "2 26");
        EXPECT_TRUE(badgeShows());
        EXPECT_EQ(robot.play("tap Image_1\nwait 1.5\nprint forms"), "2 27");

        EXPECT_EQ(robot.play("tap ScrollView_cheng/11\ntap ScrollView_cheng/11\nwait 0.2\n"
                             "print key Achievement_stute11\nprint coins\nprint key Daoju_fan"),
                  "1\n500\n0");
        EXPECT_EQ(
            robot.play(
                "wait 4.5\nprint coins\nprint key Daoju_fan\ntap ScrollView_cheng/11\nwait 4\nprint coins"),
            "600\n1\n600");
        EXPECT_EQ(robot.play("tap Image_close\nwait 1\nprint forms\nprint coins"), "2\n600");
        EXPECT_FALSE(badgeShows());
    }

    Robot robot = launch(folder / "save", false);
    EXPECT_EQ(
        robot.play("wait 4\ntap Panel_star\nwait 2\ntap Image_house2\nwait 8\nprint forms\nprint coins"),
        "2\n600");
    EXPECT_FALSE(badgeShows());
    EXPECT_EQ(robot.play("tap Button_cheng\nwait 1.5\nprint forms"), "2 27");
    const auto* screen = static_cast<UIAchievement*>(UIManager::instance()->findForm(WINDOW_ID_ACHIEVEMENT));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->displayOrder().back(), 11);
    EXPECT_EQ(robot.play("print key Achievement_stute11"), "1");
}

} // namespace tests
