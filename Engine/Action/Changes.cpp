// The actions that change one thing about a node.
#include "Engine/Action/Actions.h"
#include "Engine/Scene/Node.h"

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

// `prepare` looks at the node and gives a function of the progress, which runs from 0 to 1.
template <class Prepare>
Action tween(float seconds, Prepare prepare)
{
    // A negative duration counts as none.
    const double duration = std::max(seconds, 0.0f);
    // `prepare` runs when the action starts, not when it is made, so each performance begins from
    // the node as it is then.
    return {duration, [=](Node& node, const Activity&) -> Action::Seek {
                return [duration, apply = prepare(node)](double time) mutable {
                    // Without a duration the progress is 1 at once, which also avoids dividing by
                    // zero. Easing can push the progress outside 0 to 1: time 0.55 of 0.5 seconds
                    // gives 1.1.
                    apply(duration > 0 ? float(time / duration) : 1.0f);
                };
            }};
}

// Exact at both ends, so that a node comes to rest at just the value that was asked for.
template <class Value>
Value mix(Value from, Value to, float progress)
{
    return from * (1 - progress) + to * progress;
}

// A parabola for each jump, 0 at both ends and `height` in the middle. With 2 jumps of height 100,
// progress 0.25 is halfway through the first and gives 100, and 0.5 gives 0, on the ground again.
Vec2 hop(float progress, float height, int jumps)
{
    const float inJump = std::fmod(progress * float(jumps), 1.0f);
    return {0, height * 4 * inJump * (1 - inJump)};
}

} // namespace

Action moveTo(float seconds, Vec2 position)
{
    // With no height `hop` adds nothing, which leaves the straight line.
    return jumpTo(seconds, position, 0);
}

Action moveBy(float seconds, Vec2 offset)
{
    return jumpBy(seconds, offset, 0);
}

Action jumpTo(float seconds, Vec2 position, float height, int jumps)
{
    // Writes an absolute position each time, so it overrides whatever else moved the node since
    // the last step. `jumpBy` keeps such moves.
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position()](float progress) {
            node.setPosition(mix(from, position, progress) + hop(progress, height, jumps));
        };
    });
}

Action jumpBy(float seconds, Vec2 offset, float height, int jumps)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.position(), left = node.position()](float progress) mutable {
            // `left` is where this action last put the node, so the difference is what others have
            // moved it since. Starting at x 100 with offset 50, halfway it sets 125. If something
            // then pushes the node to 135, `from` becomes 110 and the end 160. This must come
            // before `left` is overwritten.
            from += node.position() - left;
            left = from + offset * progress + hop(progress, height, jumps);
            node.setPosition(left);
        };
    });
}

Action scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, Vec2(scale));
}

Action scaleTo(float seconds, Vec2 scale)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.scale()](float progress) { node.setScale(mix(from, scale, progress)); };
    });
}

Action rotateTo(float seconds, float degrees)
{
    constexpr float fullTurn = 360;
    return tween(seconds, [=](Node& node) {
        // `std::remainder` gives a turn from -180 to 180. From 350 to 10 it gives 20, so `from`
        // becomes -10, which looks the same as 350, and the node turns 20 degrees forward instead
        // of 340 back.
        const float from = degrees - std::remainder(degrees - node.rotation(), fullTurn);
        return [=, &node](float progress) { node.setRotation(mix(from, degrees, progress)); };
    });
}

Action rotateBy(float seconds, float degrees)
{
    // The angle is not reduced, so 720 makes two full turns.
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = node.rotation()](float progress) {
            node.setRotation(from + degrees * progress);
        };
    });
}

Action orbit(float seconds, float fromDegrees, float byDegrees)
{
    return tween(seconds, [=](Node& node) {
        // Ignores the node's present turn and jumps to `fromDegrees` at the start.
        return [=, &node](float progress) { node.setTurn(fromDegrees + byDegrees * progress); };
    });
}

Action fadeTo(float seconds, int opacity)
{
    return tween(seconds, [=](Node& node) {
        return [=, &node, from = float(node.opacity())](float progress) {
            // Every step counts from the opacity at the start, so rounding does not add up over
            // the frames.
            node.setOpacity(Color::channel(mix(from, float(opacity), progress)));
        };
    });
}

Action fadeIn(float seconds)
{
    return fadeTo(seconds, fullOpacity);
}

Action fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action delay(float seconds)
{
    // Changes nothing; its duration alone holds up the steps after it in a sequence.
    return tween(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void(Node&)> function)
{
    // Shared, so that a function which counts its calls goes on counting through a repeat.
    const auto shared = std::make_shared<std::function<void(Node&)>>(std::move(function));
    return tween(0, [shared](Node& node) {
        return [shared, &node, done = false](float) mutable {
            // `done` is set before the call, so one performance runs the function at most once.
            // Each start, as in a repeat, gets a fresh `done`.
            if (!std::exchange(done, true) && *shared)
                (*shared)(node);
        };
    });
}

Action call(std::function<void()> function)
{
    return call([function = std::move(function)](Node&) {
        // The lambda around it is never empty, so an empty function has to be caught here.
        if (function)
            function();
    });
}

Action show()
{
    return call([](Node& node) { node.setVisible(true); });
}

Action hide()
{
    return call([](Node& node) { node.setVisible(false); });
}

Action place(Vec2 position)
{
    // Taking no time, the move lands on the position in its first step.
    return moveTo(0, position);
}

Action removeSelf()
{
    return call([](Node& node) { node.removeFromParent(); });
}

} // namespace engine
