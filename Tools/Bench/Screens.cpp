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

constexpr Stop stops[] = {
    {"logo", ""},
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
    const auto times = medianMilliseconds({[&] { game.step(); }, drawToTheEnd, [&] { drawOneLayer(veil.get()); }});

    const long before = renderer().counters().drawCalls;
    drawToTheEnd();
    return {name, renderer().counters().drawCalls - before, times[0], times[1], (times[0] + times[1]) / times[2]};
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
