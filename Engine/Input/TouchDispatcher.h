#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Input/InputQueue.h"

#include <span>

namespace engine
{

class Node;

/// Offers each touch to the listeners on stage, front-most first, and sends the rest of it to those that
/// claim it.
class TouchDispatcher
{
public:
    /// Delivers one event to the trees under `roots`. The director calls it.
    void dispatch(const TouchEvent& event, std::span<Node* const> roots);
    /// Takes the touch away from everybody who has claimed it.
    void cancel();
    /// Takes the touch away from the nodes below `ancestor`.
    void cancelBelow(const Node& ancestor);

private:
    struct Claim
    {
        Weak<Node> node;
        std::weak_ptr<const TouchListener> listener;
        bool withdrawn = false;
    };
    using Claims = std::vector<std::shared_ptr<Claim>>;

    void begin(std::span<Node* const> roots);
    void deliver(Claim& claim, TouchPhase phase);

    Touch _touch;
    Claims _claims;
};

/// The running engine's touch dispatcher.
TouchDispatcher& touches();

} // namespace engine
