/*
 * Gathers the nodes that need time before any callback runs, walks that one list twice, and turns
 * to the ownerless timers last. The lists hold weak pointers, so what a callback destroys is
 * skipped when its turn comes.
 */
#include "Engine/Core/Scheduler.h"

#include "Engine/Scene/Node.h"

namespace engine
{

namespace
{

void collectBusy(Node& node, std::vector<Weak<Node>>& busy)
{
    if (node.needsTime())
        busy.emplace_back(&node);
    for (const Ptr<Node>& child : node.children())
        collectBusy(*child, busy);
}

} // namespace

Ptr<Timers> Scheduler::makeTimers()
{
    Ptr<Timers> timers = make<Timers>();
    _freeTimers.emplace_back(timers.get());
    return timers;
}

void Scheduler::advance(std::span<Node* const> roots, float seconds)
{
    // Counted before any callback runs: a timer added during this frame records this number, and
    // `Timers::advance` passes it over until the next.
    ++_frame;
    _elapsed += seconds;

    std::vector<Weak<Node>> busy;
    for (Node* root : roots)
        collectBusy(*root, busy);
    for (const auto pass : {&Node::advanceActions, &Node::advanceTimers})
    {
        for (const Weak<Node>& each : busy)
        {
            if (const Ptr<Node> node = each.lock())
                (*node.*pass)(seconds);
        }
    }

    std::erase_if(_freeTimers, [](const Weak<Timers>& timers) { return !timers; });
    // A copy, since a callback may call `makeTimers` and grow the list under the loop.
    for (const Weak<Timers>& timers : std::vector(_freeTimers))
    {
        // Not held: when the owner goes, its other timers must not fire.
        if (timers)
            timers->advance(seconds, [] { return true; });
    }
}

} // namespace engine
