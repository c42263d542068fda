#pragma once

#include "Engine/Core/Ref.h"

namespace engine
{

class Node;

/// Something that a node runs over time: the performance of an action, or a timeline.
class Activity : public Ref
{
public:
    /// Lets time pass. One that has reached its end calls `stop`.
    virtual void advance(Node& node, float seconds) = 0;

    /// `Node::run` calls it.
    void startOn(Node& node)
    {
        _stopped = false;
        onStart(node);
    }
    /// Ends it where it is; its node lets go of it.
    void stop() { _stopped = true; }
    bool isStopped() const { return _stopped; }

protected:
    /// Called when a node starts to run it, on stage or not.
    virtual void onStart(Node&) {}

private:
    bool _stopped = false;
};

} // namespace engine
