#pragma once

// The vocabulary of animation: `node->run(sequence(backIn(scaleTo(0.5f, 0.2f)), removeSelf()))`.
// A duration, in seconds, always comes first.
#include "Engine/Action/Action.h"
#include "Engine/Action/Easing.h"
#include "Engine/Core/Geometry.h"

#include <vector>

namespace engine
{

// ---- Changes over time

/// Moves in a straight line to a position.
Action moveTo(float seconds, Vec2 position);
/// Moves by an offset, on top of whatever else moves the node meanwhile.
Action moveBy(float seconds, Vec2 offset);
/// Moves to a position, or by an offset, in arcs of the given height.
Action jumpTo(float seconds, Vec2 position, float height, int jumps = 1);
Action jumpBy(float seconds, Vec2 offset, float height, int jumps = 1);
/// Scales both axes alike, or each to its own factor.
Action scaleTo(float seconds, float scale);
Action scaleTo(float seconds, Vec2 scale);
/// Turns to an angle by the shorter way.
Action rotateTo(float seconds, float degrees);
/// Turns by clockwise degrees.
Action rotateBy(float seconds, float degrees);
/// Spins about the upright axis, starting at `fromDegrees`.
Action orbit(float seconds, float fromDegrees, float byDegrees);
/// Fades from the present opacity to another, to full, or to none.
Action fadeTo(float seconds, int opacity);
Action fadeIn(float seconds);
Action fadeOut(float seconds);
/// Does nothing for a while.
Action delay(float seconds);

// ---- Steps that take no time

/// Calls a function, with the node or without.
Action call(std::function<void()> function);
Action call(std::function<void(Node&)> function);
Action show();
Action hide();
/// Puts the node at a position.
Action place(Vec2 position);
/// Removes the node from its parent, which ends this action too.
Action removeSelf();

// ---- Actions of actions

/// One after another. Time that a step leaves over goes to the next, so a long sequence does not drift.
Action sequence(std::vector<Action> steps);
template <class... More>
Action sequence(Action first, More... more)
{
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}
/// All at once, for as long as the longest takes.
Action spawn(std::vector<Action> parts);
template <class... More>
Action spawn(Action first, More... more)
{
    return spawn(std::vector<Action>{std::move(first), std::move(more)...});
}
/// Several times over, or without end.
Action repeat(Action action, int times);
Action forever(Action action);

// ---- Pace

/// The same action at another pace.
Action eased(Action action, const Easing& easing);
/// Speeds up, slows down, or both, as a power of time.
Action easeIn(Action action, float rate);
Action easeOut(Action action, float rate);
Action easeInOut(Action action, float rate);
/// Winds up before it starts, or overshoots before it settles.
Action backIn(Action action);
Action backOut(Action action);
/// Creeps and then rushes, or the reverse.
Action exponentialIn(Action action);
Action exponentialOut(Action action);
/// Bounces, or wobbles, to its end.
Action bounceOut(Action action);
Action elasticOut(Action action);

} // namespace engine
