#include "Engine/Animation/Rig.h"
#include "Tools/Robot/Headless/HeadlessEngine.h"
#include "Tools/Robot/Script/Robot.h"
#include "Tools/Robot/Script/Sight.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <iostream>

// A child plays find the cat from the title: watches the box that the cat hops into, follows it through the
// swaps, and taps it where it is drawn.

namespace tests
{

using namespace engine;
using namespace robot;

namespace
{

constexpr const char* toTheGame = "wait 4\ntap Button_mini\nwait 3.5\ntap Item_2\nwait 0.3\ntap Button_Start";
constexpr const char* titleScene = "2";

// The boxes on the screen: the rigs in sight.
std::vector<Rig*> boxesInSight()
{
    std::vector<Rig*> boxes;
    for (Node* node : nodesInSight())
        if (auto* box = dynamic_cast<Rig*>(node))
            boxes.push_back(box);
    return boxes;
}

class Child
{
public:
    explicit Child(Robot& robot) : _robot(robot), _game(robot.game()) {}

    // Plays one level: waits for the cat to hop into a box, keeps an eye on that box through the swaps, and
    // when the boxes swell taps hers, or another.
    void playLevel(bool findHer)
    {
        Weak<Rig> hers = waitFor([] {
            for (Rig* box : boxesInSight())
                if (box->currentAnimation() == "hide_cat")
                    return box;
            return static_cast<Rig*>(nullptr);
        });
        ASSERT_NE(hers.get(), nullptr) << "the cat does not hide";
        ASSERT_TRUE(waitFor([&] { return hers.get() && hers->scale().x > 1; })) << "the boxes never swell";
        Rig* tapped = hers.get();
        if (!findHer)
            for (Rig* box : boxesInSight())
                if (box != hers.get())
                    tapped = box;
        _game.tap(centerOf(*tapped));
        EXPECT_EQ(tapped->currentAnimation(), findHer ? "open_cat" : "open_wrong");
    }

    std::string print(const std::string& what) { return _robot.play("print " + what); }
    double seconds() const { return double(_frames) * frameTime; }

private:
    // Steps until `sees` finds what it looks for, for at most half a minute.
    template <class Look>
    auto waitFor(Look sees) -> decltype(sees())
    {
        for (int frame = 0; frame < 60 * 30; ++frame, ++_frames)
        {
            if (auto seen = sees())
                return seen;
            _game.step();
        }
        return sees();
    }

    Robot& _robot;
    HeadlessEngine& _game;
    long _frames = 0;
};

} // namespace

TEST(FindCatWin, TenLevelsFromTheTitlePayTheirHundredCoinsThere)
{
    Robot robot({.setting = {.assets = LUMI_ASSETS}});
    robot.play(toTheGame);
    Child child(robot);
    const int coins = std::stoi(child.print("coins"));

    for (int level = 1; level <= 10; ++level)
    {
        SCOPED_TRACE(level);
        child.playLevel(true);
        ASSERT_FALSE(HasFatalFailure());
    }
    robot.play("wait 1.7");
    EXPECT_EQ(child.print("text Label_Coin"), "21");
    std::cout << fmt::format("ten levels won in {:.1f} s of play\n", child.seconds());

    // Then a wrong box ends the game, which is won.
    child.playLevel(false);
    robot.play("wait 3.5");
    EXPECT_NO_THROW(findInSight("Img_Success_Title"));
    EXPECT_EQ(child.print("text Label_Ticket_1"), "21");
    robot.play("tap Button_Quit\nwait 2");
    EXPECT_EQ(child.print("scene"), titleScene);
    EXPECT_EQ(child.print("coins"), std::to_string(coins + 100));
    EXPECT_EQ(child.print("key TotalGoldSum"), std::to_string(coins + 100));
}

TEST(FindCatWin, AWrongBoxPaysNothingAndLeadsBackToTheList)
{
    Robot robot({.setting = {.assets = LUMI_ASSETS}});
    robot.play(toTheGame);
    Child child(robot);
    const std::string coins = child.print("coins");
    const std::string stored = child.print("key TotalGoldSum");

    child.playLevel(false);
    robot.play("wait 3.5");
    EXPECT_NO_THROW(findInSight("Img_Fail_Title"));
    EXPECT_EQ(child.print("text Label_Ticket_2"), "0");
    robot.play("tap Button_Quit\nwait 3.5");
    // The list, with find the cat in its middle.
    EXPECT_NO_THROW(findInSight("Item_2"));
    robot.play("tap Button_Close\nwait 2");
    EXPECT_EQ(child.print("scene"), titleScene);
    EXPECT_EQ(child.print("coins"), coins);
    EXPECT_EQ(child.print("key TotalGoldSum"), stored);
}

} // namespace tests
