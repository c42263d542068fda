#include "Tests/GameSupport/MiniGamePlayers.h"
#include "Tools/Robot/Script/Robot.h"
#include "Tools/Robot/Script/Sight.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

// A child plays find the cat from the title: watches the box that the cat hops into, follows it through the
// swaps, and taps it where it is drawn; on every shape of screen.
//
// With LUMI_FINDCAT_SHOTS set to a folder, the game is pictured there at its key moments, for looking at.

namespace tests
{

using namespace engine;
using namespace robot;

namespace
{

constexpr const char* toTheGame = "wait 4\ntap Button_mini\nwait 3.5\ntap Item_2\nwait 0.3\ntap Button_Start";
constexpr const char* titleScene = "2";
constexpr Size screens[] = {{640, 960}, {720, 1280}, {1080, 2400}, {768, 1024}};

std::string nameOf(Size screen)
{
    return fmt::format("{}x{}", screen.width, screen.height);
}

class Child
{
public:
    Child(Robot& robot, Size screen) : _robot(robot), _screen(screen) {}

    // Saved only when a folder is given.
    void shot(const std::string& name)
    {
        if (const char* folder = std::getenv("LUMI_FINDCAT_SHOTS"))
            _robot.play(fmt::format("shot {}/findcat-{}_{}.png", folder, name, nameOf(_screen)));
    }

    // Plays one level: waits for the cat to hop into a box, keeps an eye on that box through the swaps, and
    // when the boxes swell taps hers, or another. A level that is `pictured` is shot along the way.
    void playLevel(bool findHer, const std::string& pictured = {})
    {
        const Weak<Rig> hers = _watcher.waitForHerBox();
        ASSERT_NE(hers.get(), nullptr) << "the cat does not hide";
        if (!pictured.empty())
        {
            _robot.play("wait 0.7");
            shot(pictured + "-hiding");
            _robot.play("wait 1.45");
            shot(pictured + "-swapping");
        }
        ASSERT_TRUE(_watcher.waitForSwell(hers)) << "the boxes never swell";
        Rig* tapped = _watcher.tapBox(*hers.get(), findHer);
        EXPECT_EQ(tapped->currentAnimation(), findHer ? "open_cat" : "open_wrong");
        if (!pictured.empty())
        {
            _robot.play("wait 0.9");
            shot(pictured + (findHer ? "-stars" : "-opened"));
        }
    }

    std::string print(const std::string& what) { return _robot.play("print " + what); }

private:
    Robot& _robot;
    CatWatcher _watcher{_robot.game()};
    Size _screen;
};

} // namespace

class FindCatWin : public testing::TestWithParam<Size>
{
protected:
    Robot robot{{.setting = {.assets = LUMI_ASSETS, .size = GetParam()}}};
    Child child{robot, GetParam()};
};

TEST_P(FindCatWin, TenLevelsFromTheTitlePayTheirHundredCoinsThere)
{
    robot.play(toTheGame);
    robot.play("wait 0.9");
    child.shot("countdown");
    const int coins = std::stoi(child.print("coins"));

    for (int level = 1; level <= 10; ++level)
    {
        SCOPED_TRACE(level);
        child.playLevel(true, level == 1 || level == 6 ? fmt::format("level{}", level) : "");
        ASSERT_FALSE(HasFatalFailure());
        if (level == 2)
        {
            // A pause while the stars fly changes nothing.
            robot.play("tap Button_Pause\nwait 1.2");
            child.shot("paused");
            robot.play("tap Button_Close");
        }
    }
    robot.play("wait 1.7");
    EXPECT_EQ(child.print("text Label_Coin"), "21");

    // Then a wrong box ends the game, which is won.
    child.playLevel(false);
    robot.play("wait 3.5");
    child.shot("won");
    EXPECT_NO_THROW(findInSight("Img_Success_Title"));
    EXPECT_EQ(child.print("text Label_Ticket_1"), "21");
    robot.play("tap Button_Quit\nwait 2");
    EXPECT_EQ(child.print("scene"), titleScene);
    // The title has no counter: a message tells of the coins.
    EXPECT_EQ(child.print("forms"), "1 24");
    EXPECT_EQ(child.print("coins"), std::to_string(coins + 100));
    EXPECT_EQ(child.print("key TotalGoldSum"), std::to_string(coins + 100));
}

TEST_P(FindCatWin, AWrongBoxPaysNothingAndLeadsBackToTheList)
{
    robot.play(toTheGame);
    const std::string coins = child.print("coins");
    const std::string stored = child.print("key TotalGoldSum");

    child.playLevel(false, "lost");
    robot.play("wait 3.5");
    child.shot("lost");
    EXPECT_NO_THROW(findInSight("Img_Fail_Title"));
    EXPECT_EQ(child.print("text Label_Ticket_2"), "0");
    robot.play("tap Button_Quit\nwait 3.5");
    // The list, with find the cat in its middle.
    EXPECT_NO_THROW(findInSight("Item_2"));
    robot.play("tap Button_Close\nwait 2");
    EXPECT_EQ(child.print("scene"), titleScene);
    EXPECT_EQ(child.print("forms"), "1");
    EXPECT_EQ(child.print("coins"), coins);
    EXPECT_EQ(child.print("key TotalGoldSum"), stored);
}

INSTANTIATE_TEST_SUITE_P(Screens, FindCatWin, testing::ValuesIn(screens),
                         [](const testing::TestParamInfo<Size>& screen) { return nameOf(screen.param); });

} // namespace tests
