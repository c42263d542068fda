#include "Tools/Bench/Screens.h"

#include "Engine/Core/Cache.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Files.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Shapes.h"
#include "Tools/Bench/Timing.h"
#include "Tools/Robot/Script/Robot.h"

#include <algorithm>
#include <span>
#include <string_view>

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
    // For a stop that a change of scene or room leads to: how long after the script the frames are timed one
    // by one, so that the change falls among them.
    double switchSeconds = 0;
};

// A new player's first road, with a stop on each screen and during the animations that cost most.
constexpr Stop firstRoad[] = {
    {"logo", ""},
    {"title", "wait 3.5"},
    {"sign-in", "tap Panel_star\nwait 1.5"},
    {"sign-in shower", "tap Button_get\nwait 0.3"},
    {"girl chooser", "wait 6\ntap Image_close\nwait 1.5"},
    {"hub", "tap Image_house2\nwait 8"},
    {"settings", "tap Button_setting\nwait 1"},
    {"unlock tip", "tap Image_close\nwait 1\ntap Image_makeup\nwait 1"},
    {"loading", "tap Button_ok\nwait 1\ntap Image_spa\nwait 1"},
    {"spa", "wait 2.2", 1.0},
    {"spa sub-menu",
     "tap Button_right\nwait 0.4\ntap Button_right\nwait 0.4\ntap Button_right\nwait 0.4\n"
     "tap Button_right\nwait 0.4\ntap Button_right\nwait 0.4\ntap Panel_daojulan/Image_13\nwait 1"},
    {"hub again", "tap Button_select\nwait 1\ntap Button_yes\n", 1.0},
    {"mini-game loading", "wait 2\ntap Button_game_0", 1.0},
    {"mini-game list", "wait 1.8", 1.0},
    {"mini-game preview", "tap Item_2\nwait 0.5"},
    // Each game in full play, left by the pause panel's quit (below the target), which leads back to the
    // list.
    {"find the cat", "tap Button_Start\nwait 8", 1.0},
    {"mini-game pause", "back\nwait 1"},
    {"hit the mouse", "tap Button_Quit\nwait 5\ntap Item_1\nwait 0.5\ntap Button_Start\nwait 24", 1.0},
    {"fishing", "back\nwait 1.5\ntap Button_Quit\nwait 5\ntap Item_3\nwait 0.5\ntap Button_Start\nwait 14",
     1.0},
    {"hub, back", "back\nwait 1.5\ntap Button_Quit\nwait 5\ntap Button_Close", 1.0},
};

// The games' cells in the list, and one go of a game from its preview back to the list: the countdown and a
// little play.
constexpr const char* miniGameCells[] = {"Item_1", "Item_2", "Item_3"};
constexpr const char* miniGameGo =
    "wait 0.5\ntap Button_Start\nwait 3\nback\nwait 1.5\ntap Button_Quit\nwait 4";
constexpr int countedGoes = 10;

// The later rooms, for a player who has opened them all, from the hub.
constexpr Stop laterRooms[] = {
    {"make-up", "wait 4\ntap Panel_star\nwait 2\ntap Button_get\nwait 6\ntap Image_close\nwait 2\n"
                "tap Image_house2\nwait 8\ntap Image_makeup\nwait 9"},
    {"make-up page", "tap Button_right\nwait 0.4\ntap Button_right\nwait 1"},
    {"dress-up", "tap Button_todress\nwait 2", 1.0},
    {"studio", "tap Button_select\nwait 1\ntap Button_yes\nwait 9\ntap Image_photo\nwait 8"},
    {"shooting", "tap Button_danfan\nwait 1"},
    {"magazine cover", "tap Button_paizhao\nwait 1.5"},
};

constexpr std::string_view laterRoomsOpen[] = {"MakeupLock", "DressLock", "CameraLock"};

/// The longest frame, drawing included, of the next `seconds` of play.
double worstFrame(robot::HeadlessEngine& game, double seconds)
{
    double worst = 0;
    for (int frame = 0; frame < int(seconds * 60); ++frame)
        worst = std::max(worst, milliseconds([&] {
                             game.step();
                             drawToTheEnd();
                         }));
    return worst;
}

ScreenCost measure(const std::string& name, robot::HeadlessEngine& game)
{
    const Veil veil;
    const auto times = medianMilliseconds({[&] { game.step(); }, drawToTheEnd, [&] { veil.draw(); }});

    const RenderCounters before = renderer().counters();
    drawToTheEnd();
    const Size screen = director().view()->viewport().size;
    return {name,
            renderer().counters().drawCalls - before.drawCalls,
            (renderer().counters().pixelsFilled - before.pixelsFilled) / (screen.width * screen.height),
            times[0],
            times[1],
            (times[0] + times[1]) / times[2]};
}

void visit(std::span<const Stop> stops, robot::Robot& player, Tour& tour)
{
    for (const auto& [screen, script, switchSeconds] : stops)
    {
        player.play(script);
        if (switchSeconds > 0)
            tour.worstSwitchMilliseconds =
                std::max(tour.worstSwitchMilliseconds, worstFrame(player.game(), switchSeconds));
        tour.screens.push_back(measure(screen, player.game()));
    }
}

// What ten more goes of every game leave behind, after a first go that may load things for good.
void playMiniGamesOver(robot::Robot& player, Tour& tour)
{
    player.play("tap Button_game_0\nwait 5");
    const auto goes = [&](int count) {
        for (int go = 0; go < count; ++go)
            for (const char* cell : miniGameCells)
                player.play(std::string("tap ") + cell + "\n" + miniGameGo);
    };
    goes(1);
    const size_t textures = cache<Texture>().size();
    const double megabytes = residentMegabytes();
    goes(countedGoes);
    tour.tenGoesTextures = long(cache<Texture>().size()) - long(textures);
    tour.tenGoesMegabytes = residentMegabytes() - megabytes;
    player.play("tap Button_Close\nwait 1");
}

} // namespace

Tour tourScreens()
{
    std::optional<robot::Robot> player;
    Tour tour{milliseconds([&] {
        player.emplace(robot::RobotOptions{{programFolder() / "assets"}});
        drawToTheEnd();
    })};
    visit(firstRoad, *player, tour);
    playMiniGamesOver(*player, tour);

    robot::RobotOptions allOpen{{programFolder() / "assets"}};
    for (const std::string_view key : laterRoomsOpen)
        allOpen.presets.insert_or_assign(std::string(key), true);
    player.reset();
    player.emplace(allOpen);
    visit(laterRooms, *player, tour);
    return tour;
}

} // namespace bench
