// Prints how fast the game is on this machine. It asserts nothing; docs/robot.md says what the figures mean.
#include "Tools/Bench/Screens.h"
#include "Tools/Bench/SpriteRace.h"
#include "Tools/Bench/Stroke.h"
#include "Tools/Bench/Timing.h"

#include <fmt/core.h>

#include <algorithm>

using namespace bench;

namespace
{

void printFigure(std::string_view key, double value)
{
    fmt::print("{} {:.3f}\n", key, value);
}

// The pointer to member serves twice, as what to compare by and as what to read from the winner.
// The tour must hold at least one screen, as the maximum of an empty range is undefined.
double worst(const Tour& tour, double ScreenCost::*figure)
{
    return std::ranges::max(tour.screens, {}, figure).*figure;
}

void printTable(const Tour& tour, const SpriteRace& race)
{
    fmt::print("\n{:<24}{:>12}{:>12}{:>12}{:>12}{:>12}\n", "screen", "draw calls", "filled", "update ms",
               "draw ms", "layers");
    for (const ScreenCost& screen : tour.screens)
    {
        fmt::print("{:<24}{:>12}{:>12.2f}{:>12.3f}{:>12.2f}{:>12.2f}\n", screen.name, screen.drawCalls,
                   screen.screensFilled, screen.updateMilliseconds, screen.drawMilliseconds, screen.layers);
    }
    fmt::print("\nsprites: {:.2f} ms in {} draw call(s); SDL_Renderer: {:.2f} ms\n", race.engineMilliseconds,
               race.drawCalls, race.sdlMilliseconds);
}

} // namespace

int main()
try
{
    // The game goes first: its launch must find the process cold, and its memory must not count the race's.
    const Tour tour = tourScreens();
    // Read before the stroke and the race, since the peak never falls and would take in their
    // memory as well.
    const double peak = peakMegabytes();
    const double stroke = strokeLayers();
    const SpriteRace race = runSpriteRace();

    // Below 1 the engine is the faster: 4 ms against 5 ms gives 0.8. All measuring is over by now,
    // so a run that throws while measuring prints no figures.
    printFigure("sprites_vs_sdl_renderer", race.engineMilliseconds / race.sdlMilliseconds);
    printFigure("worst_screen_layers", worst(tour, &ScreenCost::layers));
    printFigure("worst_stroke_layers", stroke);
    printFigure("worst_update_ms", worst(tour, &ScreenCost::updateMilliseconds));
    printFigure("first_frame_ms", tour.firstFrameMilliseconds);
    printFigure("worst_scene_switch_ms", tour.worstSwitchMilliseconds);
    printFigure("peak_rss_mb", peak);
    printFigure("rss_growth_mb", tour.visitsGrowthMegabytes);
    printFigure("minigame_ten_goes_textures", double(tour.tenGoesTextures));
    printFigure("minigame_ten_goes_rss_mb", tour.tenGoesMegabytes);
    printTable(tour, race);
}
catch (const std::exception& error)
{
    // Goes to the error stream, apart from the figures, and the exit status tells the caller that
    // the run failed.
    fmt::print(stderr, "lumi-bench: {}\n", error.what());
    return EXIT_FAILURE;
}
