/*
 * Turns touch events into calls on listeners. A touch that begins is offered to the listeners in
 * front-to-back order, and those that accept are kept as claims, to which the later events go.
 * Nodes and listeners are held weakly and checked again before each call, since a handler may
 * destroy or move them.
 */
#include "Engine/Input/TouchDispatcher.h"

#include "Engine/Scene/Walk.h"

#include <algorithm>

namespace engine
{

void TouchDispatcher::dispatch(const TouchEvent& event, std::span<Node* const> roots)
{
    if (event.phase == TouchPhase::Began)
    {
        // A touch still under way is cancelled while its own positions are in place.
        cancel();
        _touch = {event.location, event.location, event.location};
        begin(roots);
        return;
    }

    // After a move from (10, 10) to (14, 10), `previous` is (10, 10) and the delta (4, 0).
    _touch.previous = std::exchange(_touch.location, event.location);
    // A copy of the list, since a handler may change `_claims`. The claims themselves are shared,
    // so a withdrawal made meanwhile still counts here.
    for (const auto& claim : Claims(_claims))
        deliver(*claim, event.phase);
    if (event.phase != TouchPhase::Moved)
        _claims.clear();
}

void TouchDispatcher::begin(std::span<Node* const> roots)
{
    std::vector<Claim> candidates;
    for (Node* node : frontToBack(roots))
    {
        for (const auto& listener : node->touchListeners())
            candidates.push_back({node, listener});
    }

    // Noted before the swallower is called: by the time it returns it may have left its parents.
    std::vector<const Node*> watchers;
    bool swallowed = false;
    for (const Claim& candidate : candidates)
    {
        const Ptr<Node> node = candidate.node.lock();
        const auto listener = candidate.listener.lock();
        if (!node || !listener || !listener->onBegan || !node->isAwake())
            continue;
        // After a swallow, a listener is asked only if it watches descendants and its node is an
        // ancestor of the one asked last.
        if (swallowed && !(listener->watchesDescendants && std::ranges::count(watchers, node.get())))
            continue;

        watchers.clear();
        for (const Node* above = node->parent(); above; above = above->parent())
            watchers.push_back(above);
        if (listener->onBegan(_touch))
        {
            _claims.push_back(std::make_shared<Claim>(candidate));
            swallowed = swallowed || listener->swallows;
        }
    }
}

void TouchDispatcher::deliver(Claim& claim, TouchPhase phase)
{
    const Ptr<Node> node = claim.node.lock();
    const auto listener = claim.listener.lock();
    if (claim.withdrawn || !node || !listener || !node->isOnStage())
        return;

    // A node that was paused under the finger must not stay pressed for ever.
    if (node->isPaused())
        phase = TouchPhase::Cancelled;
    // Set before the handler runs: one that cancels the touch itself is not called a second time.
    claim.withdrawn = phase != TouchPhase::Moved;
    const auto& handler = phase == TouchPhase::Moved   ? listener->onMoved
                          : phase == TouchPhase::Ended ? listener->onEnded
                                                       : listener->onCancelled;
    if (handler)
        handler(_touch);
}

void TouchDispatcher::cancel()
{
    for (const auto& claim : std::exchange(_claims, {}))
        deliver(*claim, TouchPhase::Cancelled);
}

void TouchDispatcher::cancelBelow(const Node& ancestor)
{
    // Withdrawn claims stay in the list, where `deliver` skips them, until the touch ends.
    for (const auto& claim : Claims(_claims))
    {
        if (claim->node && claim->node->isBelow(ancestor))
            deliver(*claim, TouchPhase::Cancelled);
    }
}

} // namespace engine
