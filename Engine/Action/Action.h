#pragma once

#include "Engine/Action/Activity.h"

#include <functional>

namespace engine
{

/// A change of a node over time. It is only a description: it can be copied, and run on any number of nodes.
/// The functions of Actions.h make them.
class Action
{
public:
    /// Brings a node to where it should be so many seconds after the start. Easing can ask for a little less
    /// than 0 or more than the duration.
    using Seek = std::function<void(double seconds)>;
    /// Looks at the node as the action starts and gives the `Seek` for this one performance. An action of
    /// several steps leaves the rest undone once `performance` is stopped.
    using Start = std::function<Seek(Node& node, const Activity& performance)>;

    Action(double duration, Start start) : _duration(duration), _start(std::move(start)) {}

    /// In seconds; infinite for one that never ends.
    double duration() const { return _duration; }
    Seek start(Node& node, const Activity& performance) const { return _start(node, performance); }
    /// The activity that performs it. `Node::run` calls this.
    Ptr<Activity> perform() &&;

private:
    double _duration;
    Start _start;
};

} // namespace engine
