/*
 * Runs scripts against the real game and checks what they press, print or refuse. Most tests
 * launch a robot, push a bare scene over the game's and place buttons on it that note their
 * presses. The scripts then act through that scene, while other tests reach the game's forms and
 * its host. The last one starts the robot as a separate program and judges it by its exit code,
 * output and screenshot.
 */
#include "Tools/Robot/Script/Robot.h"

#include "Classes/GUI/Form/Dialog/MessageBoxes.h"
#include "Engine/Action/Actions.h"
#include "Engine/Core/Files.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Process.h"
#include "Tests/Support/TempFolder.h"

#include <gmock/gmock.h>

namespace tests
{

using namespace engine;
using namespace robot;
using namespace testing;

// The robot plays a scene of the test's own, which covers the game's.
class RobotTest : public Test
{
protected:
    // Can be called again within a test: the old game is destroyed and the presses forgotten, and
    // `scene` then points into the new game. Buttons made before that call are no longer valid.
    void launch(std::uint64_t seed = 1)
    {
        player.reset();
        pressed.clear();
        player.emplace(RobotOptions{{.assets = LUMI_ASSETS, .seed = seed}});
        scene = create<Scene>();
        director().pushScene(scene);
        // Runs one frame with the new scene in place before a script looks for anything.
        player->game().step();
    }

    Button* button(Node& parent, const std::string& name, Vec2 position)
    {
        auto* made = create<Button>();
        made->setName(name);
        made->setSize({30, 30});
        made->setPosition(position);
        made->onTouch([this](Widget& widget, TouchPhase phase) {
            // Buttons are told apart by their x, so a test must give each its own. A press counts
            // when the touch ends.
            if (phase == TouchPhase::Ended)
                pressed.push_back(int(widget.position().x));
        });
        parent.addChild(made);
        return made;
    }

    LogCapture log;
    std::vector<int> pressed;
    std::optional<Robot> player;
    Scene* scene = nullptr;
};

// Five buttons share a name. The ones at 300, 900 and 400 are hidden, off the screen and scaled to
// nothing, so the plain name means the one at 200, which was added after the panel and lies in
// front of its button. The path and the tag both lead to the button at 100.
TEST_F(RobotTest, APlaceIsTheFrontMostNodeThatCanBeSeen)
{
    launch();
    auto* panel = create<Node>();
    panel->setName("Panel_1");
    scene->addChild(panel);
    button(*panel, "Button_ok", {100, 100})->setTag(7);
    button(*scene, "Button_ok", {200, 100});
    button(*scene, "Button_ok", {300, 100})->setVisible(false);
    button(*scene, "Button_ok", {900, 100});
    button(*scene, "Button_ok", {400, 100})->setScale(0);
    auto* label = create<AtlasLabel>("42", Picture(), Size{10, 10});
    label->setName("count");
    label->setPosition({50, 500});
    scene->addChild(label);

    const std::string printed = player->play(R"(
        tap Button_ok  # A comment.
        tap Panel_1/Button_ok
        tap @7
        down 200 100
        move count 0.5
        move Button_ok 0.5
        up
        print text count
        print text 52 502)");
    // The last 200 comes from the touch that went down there, moved away to the label and came
    // back before it was lifted.
    EXPECT_THAT(pressed, ElementsAre(200, 100, 100, 200));
    EXPECT_EQ(printed, "42\n42");
    // The 30 x 30 button is centred on (100, 100), so its box starts at 85.
    EXPECT_THAT(player->play("print tree"), HasSubstr("\n    Button Button_ok @7 [85 85 30 30]\n"));
}

TEST_F(RobotTest, ALineThatCannotBeDoneIsNamed)
{
    launch();
    for (const std::string line :
         {"jump", "tap Button_none", "tap 10", "wait soon", "wait -1", "wait nan", "up", "back twice",
          "print text 1 1", "host gift lots", "host answer giftype 3", "shot /nowhere/a.png"})
    {
        EXPECT_THAT([&] { player->play("\nwait 0\n" + line); },
                    ThrowsMessage<ScriptError>(StartsWith("line 3 (" + line + "): ")));
    }

    scene->run(sequence(delay(1), call([] { create<Image>("absent.png"); })));
    EXPECT_THAT([&] { player->play("wait 0.5\nwait 1"); },
                ThrowsMessage<ScriptError>(AllOf(StartsWith("line 2"), HasSubstr("absent.png"))));
}

TEST_F(RobotTest, FormsAreTheOpenIdsAscending)
{
    launch();
    const std::string before = player->play("print forms");
    showMessageBox("One");
    showMessageBox("Two");
    // Two boxes are shown, yet their form id 24 is printed once.
    EXPECT_EQ(player->play("wait 0.1\nprint forms"), before.empty() ? "24" : before + " 24");
}

TEST_F(RobotTest, TheHostsSideReachesTheGame)
{
    launch();
    player->play("print host\nhost answer giftype true\nhost gift 50");
    // With "giftype" answered true, the gift leaves 300 coins and no key. After the answer false,
    // the same gift of 50 brings the coins to 800 and sets the key.
    EXPECT_EQ(player->play("print host\nprint coins\nprint key FACEBOOK_GIFT"), "giftype\n300\nabsent");
    EXPECT_EQ(player->play("host answer giftype false\nhost gift 50\nprint coins\nprint key FACEBOOK_GIFT"),
              "800\ntrue");
}

// Three small buttons cover little of the screen, so more than 100 presses from a run of 300
// cannot come from touches spread at random.
TEST_F(RobotTest, TheMonkeyAimsAtButtonsAndItsSeedRepeatsIt)
{
    // Starts a new game for each run, so nothing but the seed can differ. The presses are returned
    // as a copy, which the next launch does not clear.
    const auto pressesWith = [this](std::uint64_t seed) {
        launch(seed);
        for (const int x : {100, 200, 300})
            button(*scene, "", {x, 100});
        player->play("monkey 300");
        return pressed;
    };
    const std::vector<int> first = pressesWith(1);
    EXPECT_GT(first.size(), 100u);
    EXPECT_EQ(pressesWith(1), first);
    EXPECT_NE(pressesWith(2), first);
}

TEST(RobotProgram, TakesItsOptionsAndExitsOneAtABadLine)
{
    const TempFolder folder;
    const auto script = folder.write("script", "print coins\nprint key MakeupLock\nshot " +
                                                   (folder / "shot.png").string() + "\nfly\n");
    // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): the program's path is joined to the build folder.
    Process robot({LUMI_BUILD "/lumi-robot", "--size", "72x128", "--set", "TotalGoldSum=7", "--set",
                   "MakeupLock=true", script},
                  folder / "output");
    EXPECT_EQ(robot.exitCode(), 1);
    EXPECT_THAT(robot.output(), HasSubstr("7\ntrue\nlumi-robot: line 4 (fly): "));
    // The height of the picture shows that the size option reached the game.
    EXPECT_EQ(Bitmap::decode(readFile(folder / "shot.png").value()).height(), 128);
}

} // namespace tests
