// The real program, in a real window.
#include "Tests/Hosts/Desktop/VirtualDisplay.h"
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

const std::string findWindow = "search --onlyvisible --name ^Lumi.Wardrobe$ ";

class RealWindowTest : public Test
{
protected:
    /// Starts the game from another folder, for a user whose home is the test's.
    Process start(const std::vector<std::string>& options = {},
                  const std::vector<std::string>& variables = {})
    {
        std::vector<std::string> words{"env", "--chdir=/"};
        for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_PICTURES_DIR",
                                 "XDG_RUNTIME_DIR", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
            words.push_back(fmt::format("--unset={}", name));
        words.insert(words.end(),
                     {"HOME=" + home.path().string(), "DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy"});
        words.insert(words.end(), variables.begin(), variables.end());
        words.push_back(LUMI_BUILD "/lumi-wardrobe");
        words.insert(words.end(), options.begin(), options.end());
        return {words, home / fmt::format("output-{}.txt", ++_started)};
    }

    bool windowBecomes(const std::string& size) const
    {
        return eventually(
            [&] { return display.xdotool(findWindow + "getwindowgeometry").ends_with(size + "\n"); });
    }

    /// Whether a button with a tick is at that offset from the middle of the screen: white on mint.
    bool showsTick(int dx, int dy) const
    {
        const Color tick = display.pixelAt(middleX + dx - 7, middleY + dy + 16);
        const Color disc = display.pixelAt(middleX + dx, middleY + dy + 38);
        return Value(tick, LooksLike(Color{255, 255, 255})) && disc.g > disc.r + 100 && disc.g > disc.b;
    }

    void click(int dx, int dy) const
    {
        display.xdotool(fmt::format("mousemove {} {} click 1", middleX + dx, middleY + dy));
    }

    static constexpr int middleX = VirtualDisplay::width / 2;
    static constexpr int middleY = VirtualDisplay::height / 2;
    TempFolder home;
    VirtualDisplay display;

private:
    int _started = 0;
};

TEST_F(RealWindowTest, DrawsTakesInputAndQuits)
{
    constexpr int tickY = 160;
    const std::string save = home.write("old.db", "This is no saved game.");
    Process game = start({"--size", "640x960", "--save", save});

    ASSERT_TRUE(eventually([&] { return showsTick(0, tickY); })) << game.output();
    click(0, tickY);
    EXPECT_TRUE(eventually([&] { return !showsTick(0, tickY); }));

    game.signal(SIGINT);
    EXPECT_EQ(game.exitCode(), 0) << game.output();
    EXPECT_THAT(game.output(), AllOf(HasSubstr("damaged"), Not(HasSubstr("error"))));
}

TEST_F(RealWindowTest, FitsTheDisplayKeepsItsShapeAndEndsEvenWhileOutOfSight)
{
    Process game = start();
    ASSERT_TRUE(windowBecomes("614x921")) << game.output();
    // Something is drawn only once the launch is over.
    ASSERT_TRUE(eventually([&] {
        return !Value(display.pixelAt(middleX, middleY), LooksLike(Color{0, 0, 0}));
    }));

    display.xdotool(findWindow + "windowsize 614 600");
    EXPECT_TRUE(windowBecomes("400x600"));

    display.xdotool(findWindow + "windowunmap --sync");
    game.signal(SIGTERM);
    EXPECT_EQ(game.exitCode(), 0) << game.output();
    EXPECT_TRUE(exists(home / ".local/share/lumi-wardrobe/save.db"));
}

TEST_F(RealWindowTest, SaysWhyItCannotStart)
{
    const auto expectRefusal = [&](const std::vector<std::string>& variables, const char* reason) {
        Process game = start({}, variables);
        EXPECT_EQ(game.exitCode(), 1) << game.output();
        EXPECT_THAT(game.output(), AllOf(HasSubstr(reason), Not(HasSubstr("Sanitizer"))));
    };
    expectRefusal({"DISPLAY="}, "no display");
    expectRefusal({"MESA_GLES_VERSION_OVERRIDE=2.0"}, "OpenGL ES 3");

    Process first = start({"--size", "200x300"});
    ASSERT_TRUE(windowBecomes("200x300")) << first.output();
    expectRefusal({}, "already running");
    EXPECT_TRUE(first.isRunning());
}

} // namespace

} // namespace tests
