#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Render/Picture.h"

#include <functional>

namespace engine
{
class Node;
} // namespace engine

class MiniBaseLayer;

/// The rewards that leap up where they were won and fly to their label: a star to the score, a clock to the
/// time. They stand on the game layer in front of the game, and fly on while it is paused.
namespace minigames
{

/// The z-order of the countdown and the flights on the game layer.
inline constexpr int flightZOrder = 10;
/// From the leap to the arrival, after the delay before it shows.
inline constexpr float flightSeconds = 1.1f;

struct FlightStart
{
    /// Until it shows; 0 shows it at once.
    float delay = 0;
    /// A star that chimes as it shows.
    bool chime = false;
    /// The clock's point that stands on the spot it leaps from.
    engine::Vec2 anchor{0.5f, 0.5f};
};

/// A star that counts one point when it reaches the score label (`MiniBaseLayer::addStarPoint`).
void flyStar(MiniBaseLayer& game, engine::Vec2 from, const engine::Node* scoreLabel, FlightStart start = {});
/// The same, for a game that counts the point itself: `onArrive` runs when the star reaches the label.
void flyStar(MiniBaseLayer& game, engine::Vec2 from, const engine::Node* scoreLabel, FlightStart start,
             std::function<void()> onArrive);

/// A clock with a badge of its seconds beside it; `onArrive` changes the time.
void flyClock(MiniBaseLayer& game, engine::Vec2 from, const engine::Node* timeLabel, engine::Picture badge,
              std::function<void()> onArrive, FlightStart start = {});

} // namespace minigames
