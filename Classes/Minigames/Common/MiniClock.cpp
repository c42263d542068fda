/*
 * Counts the seconds left down from 120 to 0 through one keyed timer on the game node, which
 * start() registers and stop() cancels.
 */
#include "Classes/Minigames/Common/MiniClock.h"

#include "Classes/Minigames/MiniGTools.h"
#include "Engine/Scene/Node.h"

#include <algorithm>

using namespace engine;

namespace minigames
{

namespace
{

constexpr const char* tickKey = "clock";
constexpr float tickSeconds = 1.0f;

} // namespace

std::string Clock::text() const
{
    return MiniGTools::intToTime(_seconds);
}

void Clock::add(int seconds)
{
    _seconds = std::min(_seconds + seconds, fullSeconds);
}

void Clock::take(int seconds)
{
    _seconds = std::max(_seconds - seconds, 0);
}

void Clock::start(Node& game, std::function<void()> onTick, std::function<void()> onTimeUp)
{
    stop();
    _game = &game;
    _onTick = std::move(onTick);
    _onTimeUp = std::move(onTimeUp);
    game.timers().every(tickKey, tickSeconds, [this] { tick(); });
}

void Clock::stop()
{
    if (_game)
        _game->timers().cancel(tickKey);
}

void Clock::tick()
{
    take(1);
    if (_onTick)
        _onTick();
    // Checked after `onTick`, so seconds added there at 0 keep the clock running.
    if (_seconds > 0)
        return;
    // Stopping first lets `onTimeUp` start the clock again without its new timer being cancelled.
    stop();
    if (_onTimeUp)
        _onTimeUp();
}

} // namespace minigames
