#include "Tools/Bench/Screens.h"

#include "Engine/Core/Cache.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Files.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Shapes.h"
#include "Tools/Bench/Timing.h"
#include "Tools/Robot/Script/Robot.h"
#include "Tools/Robot/Script/Words.h"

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

// A new player's first road, with a stop on each screen, popup and tool in use, and during the animations
// that cost most.
constexpr Stop firstRoad[] = {
    {"logo", ""},
    {"title", "wait 3.5"},
    {"sign-in", "tap Panel_star\nwait 1.5"},
    {"sign-in shower", "tap Button_get\nwait 0.3"},
    {"girl chooser", "wait 6\ntap Image_close\nwait 1.5"},
    {"hub", "tap Image_house2\nwait 8"},
    {"store", "tap Image_store\nwait 1"},
    {"house chooser", "tap Image_close\nwait 1\ntap Button_houselevel\nwait 1"},
    // The third house costs more than a new player has.
    {"buy tip", "down 590 426\nmove 30 426 0.5\nwait 0.2\nup\nwait 0.5\ntap @165\nwait 0.6"},
    {"achievements", "tap Button_no\nwait 1\ntap Image_close\nwait 1\ntap Button_cheng\nwait 1.5"},
    {"settings", "tap Image_close\nwait 1\ntap Button_setting\nwait 1"},
    // Rating gives a dress for the first time.
    {"congratulation", "tap Button_rate\nwait 1"},
    {"unlock tip", "wait 4\ntap Image_close\nwait 1\ntap Image_makeup\nwait 1"},
    {"loading", "tap Button_ok\nwait 1\ntap Image_spa\nwait 1"},
    {"spa", "wait 2.2", 1.0},
    // The shampoo lathers her hair while the finger goes to and fro over it.
    {"spa tool in use", "down Panel_daojulan/Image_1\nmove 200 750 0.3\nmove 440 750 0.3\nmove 200 650 0.3"},
    {"leave box", "move 440 650 0.3\nmove 200 800 0.3\nmove 440 800 0.3\nup\nwait 0.5\nback\nwait 0.5"},
    {"spa sub-menu",
     "tap Button_no\nwait 0.5\ntap Button_right\nwait 0.4\ntap Button_right\nwait 0.4\ntap "
     "Button_right\nwait 0.4\n"
     "tap Button_right\nwait 0.4\ntap Button_right\nwait 0.4\ntap Panel_daojulan/Image_13\nwait 1"},
    {"well done", "tap Button_right\nwait 0.4\ntap Button_right\nwait 0.4\ntap Button_right\nwait 1"},
    {"result", "tap Button_next\nwait 1.5"},
    {"result payout", "tap Button_get\nwait 0.8"},
    {"photo", "wait 6\ntap Button_camera\nwait 1.5"},
    // The way home asks for the gift box, which drops a few seconds later.
    {"hub again", "tap Button_close\nwait 1\ntap Button_select\nwait 1\ntap Button_yes\n", 1.0},
    // The first visit of the spa is an achievement.
    {"achievement reached", "wait 1"},
    {"gift box", "tap Button_1\nwait 8"},
    {"video offer", "tap @90000\nwait 0.5"},
    {"lucky draw", "tap Panel_video_bao/Button_video\nwait 0.5\nhost video-finished\nwait 1"},
    // The card turns, and its prize flies to the room where it is used.
    {"lucky prize", "tap Button_1\nwait 5"},
    // Then the next gift video is offered, and declined.
    {"mini-game loading", "wait 8\ntap Panel_video_bao/Button_close\nwait 1\ntap Button_game_0", 1.0},
    {"mini-game list", "wait 1.8", 1.0},
    {"mini-game preview", "tap Item_2\nwait 0.5"},
    // Each game in full play, its pause, and its end: a wrong box in find the cat, the clock run out in the
    // others. The game-over panel's quit leads back to the list.
    {"find the cat", "tap Button_Start\nwait 8", 1.0},
    {"find the cat pause", "back\nwait 1"},
    {"find the cat over",
     "tap Button_Close\nwait 1\n"
     "tap 500 384\nwait 1\ntap 500 384\nwait 1\ntap 500 384\nwait 1\ntap 500 384\nwait 1\n"
     "tap 500 384\nwait 1\ntap 500 384\nwait 1\ntap 500 384\nwait 1\ntap 500 384\nwait 1\n"
     "tap 500 384\nwait 1\ntap 500 384\nwait 1\ntap 500 384\nwait 1\ntap 500 384\nwait 3"},
    {"hit the mouse", "tap Button_Quit\nwait 5\ntap Item_1\nwait 0.5\ntap Button_Start\nwait 24", 1.0},
    {"hit the mouse pause", "back\nwait 1"},
    {"hit the mouse over", "tap Button_Close\nwait 100"},
    {"fishing", "tap Button_Quit\nwait 5\ntap Item_3\nwait 0.5\ntap Button_Start\nwait 14", 1.0},
    {"fishing pause", "back\nwait 1.5"},
    {"fishing over", "tap Button_Close\nwait 112"},
    {"hub, back", "tap Button_Quit\nwait 5\ntap Button_Close", 1.0},
};

// The games' cells in the list, and one go of a game from its preview back to the list: the countdown and a
// little play.
constexpr const char* miniGameCells[] = {"Item_1", "Item_2", "Item_3"};
constexpr const char* miniGameGo =
    "wait 0.5\ntap Button_Start\nwait 3\nback\nwait 1.5\ntap Button_Quit\nwait 4";
constexpr int countedGoes = 10;

constexpr const char* toTheHub = "wait 4\ntap Panel_star\nwait 2\ntap Button_get\nwait 6\ntap "
                                 "Image_close\nwait 2\ntap Image_house2\nwait 8\n";

// The later rooms, for a player who has opened them all, from the hub.
const std::string laterRoomsFrom = std::string(toTheHub) + "tap Image_makeup\nwait 9";
const Stop laterRooms[] = {
    {"make-up", laterRoomsFrom.c_str()},
    {"make-up tool in use", "down Panel_daojulan/Image_1\nmove 320 560 0.3\nmove 280 520 0.3"},
    {"make-up page", "up\nwait 0.5\ntap Button_right\nwait 0.4\ntap Button_right\nwait 1"},
    {"dress-up", "tap Button_todress\nwait 2", 1.0},
    {"studio", "tap Button_select\nwait 1\ntap Button_yes\nwait 9\ntap Image_photo\nwait 8"},
    {"studio background", "tap 70 580\nwait 1"},
    {"shooting", "tap Button_danfan\nwait 1"},
    {"magazine cover", "tap Button_paizhao\nwait 1.5"},
};

constexpr std::string_view laterRoomsOpen[] = {"MakeupLock", "DressLock", "CameraLock"};

// A player on her second day, signed in already, whose first photo has been taken: the hub announces the
// achievement, and its reward is claimed on the achievements screen.
StoredValues photographer()
{
    return {{"TIME_DAY", 1},
            {"SigninDays", 1},
            {"SigninDate", int(robot::parseDate("2027-03-02T09:00"))},
            {"Achievement9", 1},
            {"TotalGoldSum", 500}};
}
constexpr const char* photographerDate = "2027-03-02T10:00";
constexpr Stop trophyRoad[] = {
    {"achievement claim", "wait 4\ntap Panel_star\nwait 2\ntap Image_house2\nwait 8\ntap Image_1\nwait 1.5\n"
                          "tap ScrollView_cheng/11\nwait 0.8"},
};

// One visit of the spa from the hub and back, drawn at each screen, for the memory that visits leave behind.
// The player has asked not to be asked for a rating, which would otherwise wait on every third way back.
constexpr const char* visitSteps[] = {"tap Image_spa\nwait 4", "wait 2",
                                      "tap Button_select\nwait 1\ntap Button_yes\nwait 3"};
constexpr int visits = 20;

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

// The counters are taken first: the timing goes on playing for a few seconds, and a popup or a shower may
// have gone by the end of it.
ScreenCost measure(const std::string& name, robot::HeadlessEngine& game)
{
    const RenderCounters before = renderer().counters();
    drawToTheEnd();
    const RenderCounters after = renderer().counters();

    const Veil veil;
    const auto times = medianMilliseconds({[&] { game.step(); }, drawToTheEnd, [&] { veil.draw(); }});
    const Size screen = director().view()->viewport().size;
    return {name,
            after.drawCalls - before.drawCalls,
            (after.pixelsFilled - before.pixelsFilled) / (screen.width * screen.height),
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

// Twenty visits of the spa, after which the memory held should not have grown since the second. The software
// rasteriser's threads borrow memory now and then for a few visits, so the growth is judged over every visit.
void visitOver(robot::Robot& player, Tour& tour)
{
    std::vector<double> held;
    for (int visit = 1; visit <= visits; ++visit)
    {
        for (const char* step : visitSteps)
        {
            player.play(step);
            drawToTheEnd();
        }
        if (visit >= 2)
            held.push_back(heldMegabytes());
    }
    tour.visitsGrowthMegabytes = steadyGrowth(held);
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

    player.reset();
    player.emplace(robot::RobotOptions{
        .setting = {.assets = programFolder() / "assets", .date = robot::parseDate(photographerDate)},
        .presets = photographer()});
    visit(trophyRoad, *player, tour);

    player.reset();
    player.emplace(
        robot::RobotOptions{.setting = {programFolder() / "assets"}, .presets = {{"IsIgnoreRate", true}}});
    player->play(toTheHub);
    visitOver(*player, tour);
    return tour;
}

} // namespace bench
