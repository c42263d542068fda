// The actions that are made of other actions.
#include "Engine/Action/Actions.h"
#include "Engine/Core/Timers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine
{

namespace
{

using Actions = std::shared_ptr<const std::vector<Action>>;

constexpr double endless = std::numeric_limits<double>::infinity();

// Performs a list of steps in turn, `total` of them in all, going round the list as often as that takes.
struct InTurn
{
    Node& node;
    const Activity& performance;
    Actions steps;
    // Counts steps, not rounds: three steps performed twice make 6.
    double total;

    // Runs on through the rounds. With three steps, 4 means the second step of the second round.
    size_t done = 0;
    // The planned start of the current step, not the time of the frame in which it began.
    double stepStart = 0;
    Action::Seek current;

    void operator()(double time)
    {
        // One call can finish several steps. With steps of 0.1, 0.2 and 0.5 seconds and time 0.35,
        // the first two end and the third is brought to 0.05. An empty list never enters the loop,
        // so the modulo below has a size to divide by.
        while (double(done) < total && !performance.isStopped())
        {
            const Action& step = (*steps)[done % steps->size()];
            // A step starts only when its turn comes, so it sees the node as the step before left
            // it.
            if (!current)
                current = step.start(node, performance);
            const bool ends = time - stepStart >= step.duration() - timeTolerance;
            // An ending step is brought to exactly its duration, however late the frame. Easing
            // can turn time back to before the step began; the step then waits at its start, and
            // finished steps are not undone.
            current(ends ? step.duration() : std::max(time - stepStart, 0.0));
            if (!ends)
                return;
            current = nullptr;
            // Adds the duration and not the time that passed, so that the overrun goes to the next
            // step.
            stepStart += step.duration();
            ++done;
            // An endless round of a step that takes no time goes once a frame, or the frame would never end.
            if (total == endless && step.duration() < timeTolerance)
                return;
        }
    }
};

Action inTurn(std::vector<Action> list, double rounds)
{
    const Actions steps = std::make_shared<const std::vector<Action>>(std::move(list));
    double round = 0;
    for (const Action& step : *steps)
        round += step.duration();
    // Zero or negative rounds take no time. Testing for them first also avoids multiplying an
    // endless step by 0, which gives no number.
    const double duration = rounds == endless ? endless : rounds > 0 ? round * rounds : 0;
    return {duration, [=](Node& node, const Activity& performance) -> Action::Seek {
                // The remaining members keep their defaults, so each performance begins at the
                // first step.
                return InTurn{node, performance, steps, rounds * double(steps->size())};
            }};
}

// Performs all parts side by side; one that has reached its end is left alone.
struct AtOnce
{
    const Activity& performance;
    Actions parts;
    double duration;
    std::vector<Action::Seek> seeks;

    void operator()(double time)
    {
        for (size_t i = 0; i < seeks.size() && !performance.isStopped(); ++i)
        {
            if (!seeks[i])
                continue;
            // The longest parts follow an easing's overshoot, and come back with it.
            const double length = (*parts)[i].duration();
            // With parts of 0.2 and 0.5 seconds, time 0.3 brings the first to exactly 0.2 and
            // empties its slot, so it no longer touches the node.
            if (length < duration && time >= length - timeTolerance)
                std::exchange(seeks[i], nullptr)(length);
            else
                seeks[i](time);
        }
    }
};

} // namespace

Action sequence(std::vector<Action> steps)
{
    return inTurn(std::move(steps), 1);
}

Action repeat(Action action, int times)
{
    return inTurn({std::move(action)}, times);
}

Action forever(Action action)
{
    return inTurn({std::move(action)}, endless);
}

Action spawn(std::vector<Action> parts)
{
    const Actions held = std::make_shared<const std::vector<Action>>(std::move(parts));
    double duration = 0;
    for (const Action& part : *held)
        duration = std::max(duration, part.duration());
    return {duration, [=](Node& node, const Activity& performance) -> Action::Seek {
                AtOnce all{performance, held, duration};
                // All parts start before any is performed, so each sees the node unchanged by the
                // others.
                for (const Action& part : *held)
                    all.seeks.push_back(part.start(node, performance));
                return all;
            }};
}

Action eased(Action action, const Easing& easing)
{
    const double duration = action.duration();
    // Without a length, or without an end, there is no fraction of the time to bend.
    if (duration == 0 || duration == endless)
        return action;
    return {duration, [=](Node& node, const Activity& performance) -> Action::Seek {
                return [=, seek = action.start(node, performance)](double time) {
                    // The end skips the curve, so its rounding cannot leave the node short.
                    // Otherwise the curve bends the fraction: 0.5 of 2 seconds is 0.25, and if the
                    // curve gives 0.0625 the action is brought to 0.125.
                    seek(time == duration ? duration
                                          : easing(float(std::clamp(time / duration, 0.0, 1.0))) * duration);
                };
            }};
}

Action easeIn(Action action, float rate)
{
    return eased(std::move(action), ease::in(rate));
}

Action easeOut(Action action, float rate)
{
    return eased(std::move(action), ease::out(rate));
}

Action easeInOut(Action action, float rate)
{
    return eased(std::move(action), ease::inOut(rate));
}

Action backIn(Action action)
{
    // A sequence or a repeat holds its first step at the start while the curve is below 0, so the
    // wind-up does not show there.
    return eased(std::move(action), ease::backIn);
}

Action backOut(Action action)
{
    return eased(std::move(action), ease::backOut);
}

Action exponentialIn(Action action)
{
    return eased(std::move(action), ease::exponentialIn);
}

Action exponentialOut(Action action)
{
    return eased(std::move(action), ease::exponentialOut);
}

Action bounceOut(Action action)
{
    return eased(std::move(action), ease::bounceOut);
}

Action elasticOut(Action action)
{
    // A sequence or a repeat is over once the curve first reaches the end, so the wobble after
    // that shows only on single changes and on the longest parts of a `spawn`.
    return eased(std::move(action), ease::elasticOut);
}

} // namespace engine
