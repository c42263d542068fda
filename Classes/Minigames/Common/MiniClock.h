#pragma once

#include <functional>
#include <string>

namespace engine
{
class Node;
} // namespace engine

/// The two-minute clock of a game, from 2:00 down to 0:00, ticking once a second on the game layer (so that a
/// pause holds it). Seconds won and lost change it, but never past 2:00 or below 0:00; it is the tick that
/// finds the time up.
namespace minigames
{

class Clock
{
public:
    static constexpr int fullSeconds = 120;

    int seconds() const { return _seconds; }
    /// As the label shows it: "1:05".
    std::string text() const;
    /// Back to two minutes, stopped.
    void reset() { _seconds = fullSeconds; }
    void add(int seconds);
    void take(int seconds);

    /// Ticks every second: one second less, then `onTick`; at 0:00 it stops and calls `onTimeUp`.
    void start(engine::Node& game, std::function<void()> onTick, std::function<void()> onTimeUp);
    void stop();

private:
    void tick();

    int _seconds = fullSeconds;
    engine::Node* _game = nullptr;
    std::function<void()> _onTick;
    std::function<void()> _onTimeUp;
};

} // namespace minigames
