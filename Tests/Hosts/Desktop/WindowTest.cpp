/*
 * Puts SDL events in the queue, lets the window turn them into touches and keys, and compares what
 * the listening scene heard. SDL counts rows from the top and the scene from the bottom, so row
 * 939 of 960 is a height of 20. The tests of `WindowShape` need no window: they hand it sizes and
 * times of their own.
 */
#include "Hosts/Desktop/Window.h"

#include "Hosts/Desktop/Popups.h"
#include "Tests/Hosts/Desktop/DesktopTest.h"

namespace tests
{

using namespace engine;
using namespace testing;

namespace
{

/// The window of 640 x 960 is fed made-up events.
class WindowTest : public DesktopTest
{
protected:
    void SetUp() override
    {
        // The engine's side comes first, as the window is made to the size that the director
        // gives.
        DesktopTest::SetUp();
        window.emplace(director().windowSize());
        // Passes a frame and drops what was heard, so that events from the making of the window do
        // not reach a test.
        frame();
    }

    static void push(SDL_Event event) { SDL_PushEvent(&event); }
    static void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT)
    {
        push({.button = {.type = type, .button = which, .x = x, .y = y}});
    }
    static void motion(int x, int y) { push({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}}); }
    static void escape(Uint32 type, Uint8 repeat = 0)
    {
        push({.key = {.type = type, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
    }
    static void change(Uint8 what) { push({.window = {.type = SDL_WINDOWEVENT, .event = what}}); }

    /// Passes a frame, and gives what the game has heard.
    std::vector<std::string> frame()
    {
        // Events go in before the step, so the scene hears them in the same frame.
        window->handleEvents();
        game.step();
        return scene->take();
    }

    // A member of the derived class, so it is destroyed before the `game` of the base.
    std::optional<desktop::Window> window;
};

TEST_F(WindowTest, TheLeftButtonIsTheFingerEvenWithinOneFrameOrOutsideTheWindow)
{
    // Neither the motions without a finger down nor the right button may be heard, while a press
    // and release within one frame must both arrive.
    motion(5, 5);
    button(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
    button(SDL_MOUSEBUTTONDOWN, 10, 939);
    button(SDL_MOUSEBUTTONUP, 10, 939);
    motion(6, 6);
    EXPECT_THAT(frame(), ElementsAre("began 10 20", "ended 10 20"));

    button(SDL_MOUSEBUTTONDOWN, 10, 939);
    // Of two motions in one frame just the last is heard. It lies outside the window, and the
    // touch goes on there until the button is let go.
    motion(0, 939);
    motion(-50, 939);
    button(SDL_MOUSEBUTTONUP, -50, 939);
    EXPECT_THAT(frame(), ElementsAre("began 10 20", "moved -50 20", "ended -50 20"));
}

TEST_F(WindowTest, APressBesideTheFrameIsNoTouch)
{
    // The frame stays 640 wide, which leaves a bar of 100 on either side. A press at 50 is in the
    // bar, so the release at 150 has no touch to end; the press at 110 is 110 - 100 = 10 in the
    // scene.
    SDL_SetWindowSize(director().view()->window(), 840, 960);
    button(SDL_MOUSEBUTTONDOWN, 50, 939);
    button(SDL_MOUSEBUTTONUP, 150, 939);
    button(SDL_MOUSEBUTTONDOWN, 110, 939);
    EXPECT_THAT(frame(), ElementsAre("began 10 20"));
}

TEST_F(WindowTest, LosingTheFocusOrBeingMinimisedLiftsTheFinger)
{
    for (const Uint8 away : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED})
    {
        button(SDL_MOUSEBUTTONDOWN, 10, 939);
        // Takes the "began" out of the way, so that the next frame shows the cancelling alone.
        frame();
        change(away);
        EXPECT_THAT(frame(), ElementsAre("cancelled 10 20"));
        EXPECT_EQ(window->isMinimised(), away == SDL_WINDOWEVENT_MINIMIZED);

        change(SDL_WINDOWEVENT_RESTORED);
        // The touch is already over, so this late release must not end it a second time.
        button(SDL_MOUSEBUTTONUP, 10, 939);
        EXPECT_THAT(frame(), IsEmpty());
        EXPECT_FALSE(window->isMinimised());
    }
}

TEST_F(WindowTest, EscapeClosesAPopupUnheardAndIsOtherwiseOneBackKey)
{
    // A key that is held down: the repeat must not count as a second press.
    const auto holdEscape = [&] {
        escape(SDL_KEYDOWN);
        escape(SDL_KEYDOWN, 1);
        escape(SDL_KEYUP);
        return frame();
    };
    // The message stays in front although the notice comes later. Each of the first two presses
    // closes one popup, and the scene must not hear even the release that follows.
    desktop::showMessage("In front");
    desktop::showNotice("Behind");

    EXPECT_THAT(holdEscape(), IsEmpty());
    EXPECT_THAT(popups(), ElementsAre("Behind"));
    EXPECT_THAT(holdEscape(), IsEmpty());
    EXPECT_THAT(holdEscape(), ElementsAre("back down", "back up"));
}

TEST(WindowShapeTest, TheFirstSizeIsUprightAndFitsTheDisplay)
{
    for (const Size room : {Size{1366, 728}, Size{1920, 1080}, Size{600, 1900}, Size{7680, 4320}})
    {
        const Size size = desktop::sizeToFit(room);
        // Multiplied crosswise in whole numbers, so the shape has to be exact, with no rounding.
        EXPECT_EQ(size.width * 3, size.height * 2);
        EXPECT_TRUE(size.width < room.width && size.height < room.height && size.height > 600);
    }
}

TEST(WindowShapeTest, FollowsTheDraggedSideButLeavesAloneWhatIsNotItsToChange)
{
    const Size room{1920, 1080};
    // From 400 x 600, the side that changed more leads: 410 x 300 moved the height by 300 and the
    // width by 10, so it becomes 200 x 300. A width of 1500 would need a height of 2250, so the
    // room's 1080 sets the size, with 1080 * 2 / 3 = 720.
    const std::vector<std::pair<desktop::WindowShape::State, std::optional<Size>>> cases{
        {{{600, 600}, room}, Size{600, 900}},
        {{{410, 300}, room}, Size{200, 300}},
        {{{1500, 600}, room}, Size{720, 1080}},
        {{{500, 750}, room}, std::nullopt},
        {{.size = room, .room = room, .fillsDisplay = true}, std::nullopt},
        {{.size = {600, 600}, .room = room, .held = true}, std::nullopt},
    };
    for (const auto& [state, wanted] : cases)
    {
        desktop::WindowShape shape({400, 600});
        shape.onResized(10);
        EXPECT_FALSE(shape.isDue(10.1));
        EXPECT_TRUE(shape.isDue(11));
        EXPECT_EQ(shape.settle(state, 11), wanted) << PrintToString(state.size);
        // A held window is not settled but put off, so it stays due; the other cases are done
        // with.
        EXPECT_EQ(shape.isDue(20), state.held);
    }
}

TEST(WindowShapeTest, DoesNotAskAgainWhenTheWindowManagerInsists)
{
    const desktop::WindowShape::State tile{{960, 1080}, {1920, 1080}};
    desktop::WindowShape shape({400, 600});
    shape.onResized(10);
    EXPECT_TRUE(shape.settle(tile, 11));

    // The window manager has put its tile back. A second request would start an endless exchange
    // of sizes, so the shape gives way.
    shape.onResized(11.1);
    EXPECT_FALSE(shape.settle(tile, 12));
}

} // namespace

} // namespace tests
