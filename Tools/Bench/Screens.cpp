#include "Tools/Bench/Screens.h"

#include "Engine/Core/Files.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Shapes.h"
#include "Tools/Bench/Timing.h"
#include "Tools/Robot/Script/Robot.h"

namespace bench
{

using namespace engine;

namespace
{

struct Stop
{
    const char* screen;
    // How the robot gets there from the stop before.
    const char* script;
};

// A new player's first road, with a stop on each screen and during the animations that cost most.
constexpr Stop stops[] = {
    {"logo", ""},
    {"title", "wait 3.5"},
    {"sign-in", "tap Panel_star\nwait 1.5"},
    {"sign-in shower", "tap Button_get\nwait 0.3"},
    {"girl chooser", "wait 6\ntap Image_close\nwait 1.5"},
    {"hub", "tap Image_house2\nwait 8"},
    {"settings", "tap Button_setting\nwait 1"},
    {"unlock tip", "tap Image_close\nwait 1\ntap Image_makeup\nwait 1"},
    {"loading", "tap Button_ok\nwait 1\ntap Image_spa\nwait 1"},
};

void drawOneLayer(const Picture& picture)
{
    const Size screen = director().windowSize();
    renderer().beginFrame(director().view()->viewport(), screen);
    drawPicture(renderer(), {}, picture, Rect({}, screen));
    renderer().endFrame();
    director().view()->finish();
}

ScreenCost measure(const std::string& name, robot::HeadlessEngine& game)
{
    const Size screen = director().windowSize();
    const auto veil = make<Texture>(Bitmap(int(screen.width), int(screen.height), {255, 166, 203, 200}));
    const auto times =
        medianMilliseconds({[&] { game.step(); }, drawToTheEnd, [&] { drawOneLayer(veil.get()); }});

    const long before = renderer().counters().drawCalls;
    drawToTheEnd();
    return {name, renderer().counters().drawCalls - before, times[0], times[1],
            (times[0] + times[1]) / times[2]};
}

} // namespace

Tour tourScreens()
{
    std::optional<robot::Robot> player;
    Tour tour{milliseconds([&] {
        player.emplace(robot::RobotOptions{{programFolder() / "assets"}});
        drawToTheEnd();
    })};
    for (const auto& [screen, script] : stops)
    {
        player->play(script);
        tour.screens.push_back(measure(screen, player->game()));
    }
    return tour;
}

} // namespace bench
