#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Room/PersonLayer.h"
#include "Classes/GUI/UIManager.h"
#include "Engine/Widget/Image.h"
#include "Tools/Robot/Script/Robot.h"

#include <gtest/gtest.h>

namespace tests
{

using namespace robot;

// A new player's first road, by touches alone: the logo gives way to the title, the start tap leads to the
// house, which offers the day's gift and then asks who is visiting; the girl arrives with her wish for the
// spa.
TEST(FirstRoad, FromTheLogoToTheGirlsWishInTheHouse)
{
    Robot robot({.setting = {.assets = LUMI_ASSETS, .date = parseDate("2027-03-01T10:00")}});

    EXPECT_EQ(robot.play("print scene\nwait 3.5\nprint scene"), "1\n2");
    EXPECT_EQ(robot.play("tap Panel_star\nwait 1.5\nprint scene\nprint forms"), "3\n2 23");

    // The first day's gift, and the calendar closes on its own button.
    EXPECT_EQ(
        robot.play("tap Button_get\nwait 6\nprint key SigninDays\ntap Image_close\nwait 1.5\nprint forms"),
        "1\n2 20");
    EXPECT_TRUE(player().GetSubMenuItemStatusByID(96));

    // The second girl, with the green eyes.
    EXPECT_EQ(robot.play("tap Image_house2\nwait 8\nprint forms\nprint key role_id"), "2\n1");
    EXPECT_EQ(player().getCurrRoleType(), EGameRole_Girl2);

    // Only the spa is open, and she wishes for its first mask.
    EXPECT_EQ(robot.play("print key MakeupLock\nprint key DressLock\nprint key CameraLock"),
              "absent\nabsent\nabsent");
    EXPECT_EQ(player().getRandomRoomID(), EGameRoom_Spa);
    EXPECT_EQ(player().getRandomSubMenuID(), 157);

    // A locked room only says how it opens; the spa leads on to the loading screen.
    EXPECT_EQ(robot.play("tap Image_makeup\nwait 1\nprint forms"), "2 17");
    EXPECT_EQ(robot.play("tap Button_ok\nwait 1\nprint forms"), "2");
    EXPECT_EQ(robot.play("tap Image_spa\nwait 1\nprint forms"), "2 15");
    // The house behind the loading screen takes no touch.
    EXPECT_EQ(robot.play("tap 60 60\ntap 320 60\nwait 0.5\nprint forms"), "2 15");

    // The spa: its background, the girl and its screen, on the play scene.
    EXPECT_EQ(robot.play("wait 2.5\nprint scene\nprint forms"), "4\n3 7 8");
    auto* girl = dynamic_cast<PersonLayer*>(UIManager::instance()->findForm(WINDOW_ID_PERSON));
    ASSERT_NE(girl, nullptr);
    ASSERT_NE(girl->getPaoPao(), nullptr);
    // Her wish for the mask shows on the mask's page, and the house button leads back to the hub.
    EXPECT_FALSE(girl->getPaoPao()->isShown());
    robot.play("tap Button_right\nwait 0.5\ntap Button_right\nwait 0.5\ntap Button_right\nwait 0.5\n"
               "tap Button_right\nwait 0.5\ntap Button_right\nwait 0.5");
    EXPECT_TRUE(girl->getPaoPao()->isShown());
    EXPECT_EQ(robot.play("tap Button_select\nwait 1\ntap Button_yes\nwait 1\nprint scene"), "3");
}

} // namespace tests
