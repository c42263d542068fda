#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Hub/SelectForm.h"
#include "Classes/GUI/UIManager.h"
#include "Engine/Render/Texture.h"
#include "Engine/Widget/Image.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Robot/Script/Robot.h"

#include <gtest/gtest.h>

namespace tests
{

using namespace robot;

namespace
{

constexpr const char* toTheHub =
    "wait 4\ntap Panel_star\nwait 2\ntap Button_get\nwait 6\ntap Image_close\nwait 2\n"
    "tap Image_house2\nwait 8\n";
// One sweep across the row of houses brings the third into view; the finger holds still before the lift so
// that the row does not glide on.
constexpr const char* dragRowOn = "down 590 426\nmove 30 426 0.5\nwait 0.2\nup\nwait 0.5\n";

bool hubShows(const char* building)
{
    const auto* hub = static_cast<SelectForm*>(UIManager::instance()->findForm(WINDOW_ID_SELECT));
    for (const char* name : {"Image_room", "Image_room_0"})
    {
        const auto* picture = hub->getRootNode()->findBelow<engine::Image>(name);
        if (picture->isVisible() && picture->opacity() == 255 &&
            picture->picture().texture() == engine::loadTexture(building))
            return true;
    }
    return false;
}

} // namespace

// A house bought with coins and then chosen, by touches alone: the coins go once, on the counter too; the
// congratulation shows it and the chooser comes back; the pick changes the hub's house, which the next launch
// shows again.
TEST(HouseChooser, BuyAHouseWithCoinsAndMoveIntoIt)
{
    const TempFolder folder;
    const RobotOptions options{.setting = {.assets = LUMI_ASSETS, .date = parseDate("2027-03-01T10:00")},
                               .save = folder / "save",
                               .presets = {{"TotalGoldSum", 2500}}};
    {
        Robot robot(options);
        robot.play(toTheHub);
        EXPECT_EQ(robot.play("tap Button_houselevel\nwait 1\nprint forms"), "2 12");
        robot.play(dragRowOn);

        // The third house, for 2,000 coins: tapped twice, asked once.
        EXPECT_EQ(robot.play("tap @165\ntap @165\nwait 0.6\nprint forms"), "2 12 18");
        EXPECT_EQ(robot.play("print text AtlasLabel_gold"), "2000");
        EXPECT_EQ(robot.play("tap Button_yes\nwait 0.6\nprint coins\nprint key SubmenuItem165\nprint forms"),
                  "500\ntrue\n2 12 13");
        EXPECT_EQ(robot.play("print text AtlasLabel_value"), "500");
        EXPECT_EQ(robot.play("wait 3\nprint forms\nprint key CurrHouseID"), "2 12\n163");

        // Bought, it is picked like any house of her own.
        EXPECT_EQ(robot.play("tap @165\nwait 1\nprint forms\nprint key CurrHouseID"), "2\n165");
        robot.play("wait 5");
        EXPECT_TRUE(hubShows("res/house/building_165.png"));
        EXPECT_EQ(robot.play("print coins"), "500");
    }

    // Signed in already today, she is asked only who is visiting.
    Robot again({.setting = options.setting, .save = options.save});
    again.play("wait 4\ntap Panel_star\nwait 2\ntap Image_house2\nwait 8");
    EXPECT_EQ(again.play("print key CurrHouseID\nprint coins"), "165\n500");
    EXPECT_TRUE(hubShows("res/house/building_165.png"));
}

// Too few coins lead from the buy tip to the store, and the chooser waits behind it with nothing spent.
TEST(HouseChooser, TooFewCoinsLeadToTheStore)
{
    Robot robot({.setting = {.assets = LUMI_ASSETS, .date = parseDate("2027-03-01T10:00")},
                 .presets = {{"TotalGoldSum", 1500}}});
    robot.play(toTheHub);
    robot.play(std::string("tap Button_houselevel\nwait 1\n") + dragRowOn);
    EXPECT_EQ(robot.play("tap @165\nwait 0.6\ntap Button_yes\nwait 1\nprint forms\nprint coins\n"
                         "print key SubmenuItem165"),
              "2 11 12\n1500\nabsent");
}

} // namespace tests
