// A first visit in the real window, by mouse and keyboard, that is killed and picked up again.
#include "Engine/Core/Director.h"
#include "Tests/Hosts/Desktop/RealWindow.h"
#include "Tests/Support/Eventually.h"
#include "Tools/Robot/Script/Robot.h"
#include "Tools/Robot/Script/Sight.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <csignal>
#include <ctime>
#include <sstream>
#include <thread>

namespace tests
{

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace
{

constexpr Size windowSize{640, 960};
// The mask brush's gold, which costs coins, and its price.
constexpr int goldMask = 160;
constexpr int goldMaskPrice = 150;

/// The same game, run headless beside the window at its size: it knows where each thing is, and how the
/// window looks once it is ready to be touched there. Each input goes to both.
class Twin
{
public:
    Twin(const VirtualDisplay& display, const fs::path& save)
        : _display(display),
          _robot({.setting = {.assets = LUMI_ASSETS, .size = windowSize, .date = std::time(nullptr)},
                  .save = save})
    {}

    /// Finds the window on the display; its top left corner is where the pixels of the game begin.
    void findWindow()
    {
        std::istringstream geometry(_display.xdotool(RealWindow::findWindow + "getwindowgeometry"));
        std::string word;
        while (geometry >> word && word != "Position:")
        {}
        char comma = 0;
        geometry >> _corner.x >> comma >> _corner.y;
    }

    std::string play(const std::string& script) { return _robot.play(script); }

    /// Lets time pass in both. Whatever the window shows next, it has had at least as long as the twin to get
    /// there: a popup that comes and goes in that time is not mistaken for one that is yet to come.
    void wait(double seconds)
    {
        play(fmt::format("wait {}", seconds));
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }

    /// Clicks the middle of a node, once the window shows it as the twin does.
    void click(const std::string& path)
    {
        const Vec2 point = waitFor(path);
        _display.xdotool(fmt::format("mousemove {} {} click 1", point.x, point.y));
        play("tap " + path);
    }

    /// Drags a node along a path of design points, gliding from each to the next in a tenth of a second, and
    /// lets go.
    void drag(const std::string& path, const std::vector<Vec2>& road)
    {
        constexpr int steps = 6;
        Vec2 from = robot::centerOf(robot::findInSight(path));
        const Vec2 start = waitFor(path);
        std::string mouse = fmt::format("mousemove {} {} mousedown 1 ", start.x, start.y);
        std::string twin = "down " + path + "\n";
        for (const Vec2& to : road)
        {
            for (int step = 1; step <= steps; ++step)
            {
                const Vec2 pixel = onDisplay(from + (to - from) * (float(step) / steps));
                mouse += fmt::format("sleep 0.017 mousemove {} {} ", pixel.x, pixel.y);
            }
            twin += fmt::format("move {} {} 0.1\n", to.x, to.y);
            from = to;
        }
        _display.xdotool(mouse + "sleep 0.1 mouseup 1");
        play(twin + "up");
    }

    /// The back key, once the window shows the node that it should close as the twin does.
    void pressBack(const std::string& shown)
    {
        waitFor(shown);
        _display.xdotool("key Escape");
        play("back");
    }

    /// Waits until the window shows the screen, and the node above all, as the twin does, and gives the
    /// node's middle on the display.
    Vec2 waitFor(const std::string& path)
    {
        const Node& node = robot::findInSight(path);
        EXPECT_TRUE(looksAsInTheTwin(node.worldBox()))
            << path << " never looked in the window as in the twin";
        return onDisplay(robot::centerOf(node));
    }

    /// Whether the window comes to show the screen, and the box of design units above all, as the twin does.
    bool looksAsInTheTwin(const Rect& box)
    {
        const Bitmap expected = _robot.game().screenshot();
        const Rect screen({}, director().windowSize());
        // A screen that fades in or out can look like the twin's for a moment; one that has settled stays so.
        int settled = 0;
        return eventually([&] {
            const Bitmap window = _display.screenshot();
            settled =
                looksAlike(screen, 16, 0.85f, expected, window) && looksAlike(box, 5, 0.8f, expected, window)
                    ? settled + 1
                    : 0;
            return settled == 3;
        });
    }

private:
    // A design point, as a pixel of the display.
    Vec2 onDisplay(Vec2 point) const
    {
        const Vec2 pixel = inView(point);
        return {float(_corner.x) + pixel.x, float(_corner.y) + pixel.y};
    }

    // A design point, as a pixel of the view, the top row first.
    static Vec2 inView(Vec2 point)
    {
        const Rect frame = director().view()->viewport();
        const Vec2 pixel = frame.origin + point * frame.size.extent() / director().windowSize().extent();
        return {std::round(pixel.x), std::round(windowSize.height - pixel.y)};
    }

    // Whether enough of a grid of points across a box has the same colours in the window as in the twin. Some
    // may differ, for what sparkles or sways.
    bool looksAlike(const Rect& box, int steps, float share, const Bitmap& expected,
                    const Bitmap& window) const
    {
        constexpr int tolerance = 20;
        int alike = 0;
        for (int i = 0; i < steps; ++i)
        {
            for (int j = 0; j < steps; ++j)
            {
                const Vec2 fraction((i + 0.5f) / steps, (j + 0.5f) / steps);
                const Vec2 pixel = inView(box.origin + fraction * box.size.extent());
                const Color want = expected.at(int(pixel.x), int(pixel.y));
                const Color got = window.at(_corner.x + int(pixel.x), _corner.y + int(pixel.y));
                alike += std::abs(want.r - got.r) <= tolerance && std::abs(want.g - got.g) <= tolerance &&
                         std::abs(want.b - got.b) <= tolerance;
            }
        }
        return float(alike) >= share * float(steps * steps);
    }

    const VirtualDisplay& _display;
    robot::Robot _robot;
    glm::ivec2 _corner{};
};

class WindowVisitTest : public RealWindow
{
protected:
    Process launch() { return start({"--size", "640x960", "--save", save.string()}); }

    fs::path save = home / "save.db";
};

TEST_F(WindowVisitTest, FromTheLogoIntoTheSpaAndBackAfterAKill)
{
    int coinsAfterBuying = 0;
    {
        Process game = launch();
        ASSERT_TRUE(windowBecomes("640x960")) << game.output();
        Twin twin(display, home / "twin.db");
        twin.findWindow();

        // The title's start, the day's gift, the sign-in closed, and the first house.
        twin.wait(4);
        twin.click("Panel_star");
        twin.wait(2);
        twin.click("Button_get");
        twin.wait(6);
        twin.click("Image_close");
        twin.wait(2);
        twin.click("Image_house2");
        twin.wait(8);
        twin.click("Image_spa");
        twin.wait(5);
        ASSERT_EQ(twin.play("print scene"), "4");
        // The back key asks whether to leave, and she stays.
        twin.pressBack("Button_right");
        twin.wait(1);
        twin.click("Button_no");
        twin.wait(1);

        // The page of the mask: its brush takes the gold, bought with coins, and paints her face.
        const int coins = std::stoi(twin.play("print coins"));
        for (int page = 0; page < 5; ++page)
        {
            twin.click("Button_right");
            twin.wait(0.8);
        }
        twin.click("Panel_daojulan/Image_13");
        twin.wait(1.5);
        twin.click(fmt::format("@{}", goldMask));
        twin.wait(1);
        twin.click("Button_yes");
        twin.wait(5);
        coinsAfterBuying = std::stoi(twin.play("print coins"));
        ASSERT_EQ(coinsAfterBuying, coins - goldMaskPrice);
        ASSERT_EQ(twin.play(fmt::format("print key SubmenuItem{}", goldMask)), "true");
        twin.drag("Panel_daojulan/Image_13", {{320, 560}, {260, 600}, {380, 600}, {320, 640}, {260, 620}});
        twin.wait(1);
        EXPECT_TRUE(twin.looksAsInTheTwin(Rect({220, 560}, {200, 80}))) << "her forehead is not gold";
        // The window has spent the coins once its counter shows what the twin's does.
        twin.waitFor("AtlasLabel_value");

        game.signal(SIGKILL);
        EXPECT_EQ(game.exitCode(), -SIGKILL);
    }

    // The next launch opens the save as it was left, and shows the coins that the brush cost. The twin takes
    // a copy, log and all, since the window holds the save.
    for (const char* part : {"", "-wal", "-shm"})
    {
        if (fs::exists(save.string() + part))
            fs::copy_file(save.string() + part, home / fmt::format("left.db{}", part));
    }
    Process game = launch();
    ASSERT_TRUE(windowBecomes("640x960")) << game.output();
    Twin twin(display, home / "left.db");
    twin.findWindow();
    EXPECT_EQ(twin.play("print coins"), std::to_string(coinsAfterBuying));
    EXPECT_EQ(twin.play(fmt::format("print key SubmenuItem{}", goldMask)), "true");
    twin.wait(4);
    twin.click("Panel_star");
    twin.wait(6);
    twin.waitFor("AtlasLabel_value");

    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0) << game.output();
    EXPECT_THAT(game.output(), AllOf(Not(HasSubstr("damaged")), Not(HasSubstr("error:"))));
}

} // namespace

} // namespace tests
