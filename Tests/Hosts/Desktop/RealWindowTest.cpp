// The real program, in a real window.
#include "Tests/Hosts/Desktop/RealWindow.h"

#include "Tests/Support/Eventually.h"
#include "Tests/Support/Matchers.h"

#include <fmt/core.h>

#include <csignal>

namespace tests
{

using namespace engine;
using namespace testing;

namespace
{

// Finds the message's button by its colours alone, so the tests need nothing from inside the game.
// The points hold only for a window of 640 x 960, whose corner is at (320, 32) when it is centred
// on the display.
class RealWindowTest : public RealWindow
{
protected:
    /// Whether the button of a message is on the screen: a white tick on mint.
    bool showsTick() const
    {
        const Color tick = display.pixelAt(tickX - 7, tickY + 16);
        const Color disc = display.pixelAt(tickX, tickY + 38);
        // The channels are widened to int before the sum, so a red of 200 gives 300 and does not
        // wrap.
        return Value(tick, LooksLike(Color{255, 255, 255})) && disc.g > disc.r + 100 && disc.g > disc.b;
    }

    // In a window of 640 x 960 in the middle of the screen.
    static constexpr int tickX = VirtualDisplay::width / 2;
    // 512 + 160 = 672 on the display, which is 640 down from the top of the window.
    static constexpr int tickY = VirtualDisplay::height / 2 + 160;
};

TEST_F(RealWindowTest, DrawsTakesInputAndQuits)
{
    const std::string pointAtTick = fmt::format("mousemove {} {} ", tickX, tickY);
    // Two rounds cover both ways to close the message, by mouse and by key, and both signals that
    // must end the game in good order.
    for (const auto& [input, signal] : {std::pair{"click 1", SIGINT}, {"key Escape", SIGTERM}})
    {
        SCOPED_TRACE(input);
        // A damaged save brings up a message, whatever the game's first screen is.
        Process game = start({"--size", "640x960", "--save", home.write("old.db", "This is no saved game.")});
        ASSERT_TRUE(eventually([&] { return showsTick(); })) << game.output();

        display.xdotool(pointAtTick + input);
        EXPECT_TRUE(eventually([&] { return !showsTick(); }));

        game.signal(signal);
        EXPECT_EQ(game.exitCode(), 0) << game.output();
        EXPECT_THAT(game.output(), AllOf(HasSubstr("damaged"), Not(HasSubstr("error:"))));
    }
}

TEST_F(RealWindowTest, FitsTheDisplayKeepsItsShapeAndEndsEvenWhileOutOfSight)
{
    Process game = start();
    // No size was asked for: 614 x 921 is exactly two to three, and fits in the 1280 x 1024 of the
    // display.
    ASSERT_TRUE(windowBecomes("614x921")) << game.output();

    // Only the height changes, so the width must follow it: 600 * 2 / 3 = 400.
    display.xdotool(findWindow + "windowsize 614 600");
    EXPECT_TRUE(windowBecomes("400x600"));

    // From here on `findWindow` finds nothing, as it looks for visible windows, so what is left to
    // check is the exit code and the save.
    display.xdotool(findWindow + "windowunmap --sync");
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0) << game.output();
    EXPECT_TRUE(exists(home / ".local/share/lumi-wardrobe/save.db"));
}

TEST_F(RealWindowTest, SaysWhyItCannotStart)
{
    const auto expectRefusal = [&](const std::vector<std::string>& variables, const char* reason) {
        Process game = start({}, variables);
        // A failed start ends with 1, unlike the 2 for options that make no sense.
        EXPECT_EQ(game.exitCode(), 1) << game.output();
        EXPECT_THAT(game.output(), AllOf(HasSubstr(reason), Not(HasSubstr("Sanitizer"))));
    };
    expectRefusal({"DISPLAY="}, "no display");
    expectRefusal({"MESA_GLES_VERSION_OVERRIDE=2.0"}, "OpenGL ES 3");

    Process first = start({"--size", "200x300"});
    // The first game must be up before the second starts, or either of them could be the one that
    // is refused. They share a home, and so the default save.
    ASSERT_TRUE(windowBecomes("200x300")) << first.output();
    expectRefusal({}, "already running");
    EXPECT_TRUE(first.isRunning());
}

} // namespace

} // namespace tests
