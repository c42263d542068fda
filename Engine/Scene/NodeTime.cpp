/*
 * Runs a node's actions and timers. Actions are listed with the frame they began in, advanced from
 * a copy of the list, and swept out once they report that they have stopped. Callbacks may pause
 * the node or change its list, so the state is checked again before each step.
 */
#include "Engine/Core/Scheduler.h"
#include "Engine/Scene/Node.h"

#include <algorithm>

namespace engine
{

void Node::run(Action action, int tag)
{
    // The temporary pointer keeps the new activity alive until the other overload has taken hold
    // of it.
    run(std::move(action).perform().get(), tag);
}

void Node::run(Activity* activity, int tag)
{
    if (!activity)
        return;
    // Listed twice, a timeline that is run again would go at twice its pace.
    const Ptr<Activity> held = activity;
    std::erase_if(_activities, [&](const Running& each) { return each.activity == held; });
    // The frame number makes advanceActions skip an action in the frame that started it: begun in
    // frame 10, it first advances in frame 11.
    _activities.push_back({held, tag, scheduler().frame()});
    activity->startOn(*this);
}

bool Node::isRunning(int tag) const
{
    return std::ranges::find(_activities, tag, &Running::tag) != _activities.end();
}

void Node::stopAction(int tag)
{
    stopActionsIf([tag](const Running& each) { return each.tag == tag; });
}

void Node::stopAllActions()
{
    stopActionsIf([](const Running&) { return true; });
}

void Node::stopActionsIf(const std::function<bool(const Running&)>& matches)
{
    // The copy outlives the erasing: an action may hold a node whose destructor comes back here.
    const auto listed = _activities;
    for (const Running& each : listed)
    {
        if (matches(each))
            each.activity->stop();
    }
    // Erases whatever has stopped, matched or not, which is why advanceActions can call this with
    // a test that matches nothing.
    std::erase_if(_activities, [](const Running& each) { return each.activity->isStopped(); });
}

Timers& Node::timers()
{
    if (!_timers)
        _timers = make<Timers>();
    return *_timers;
}

bool Node::needsTime() const
{
    return hasActions() || _traits.updates || (_timers && !_timers->isEmpty());
}

void Node::advanceActions(float seconds)
{
    bool anyEnded = false;
    for (const Running& each : std::vector(_activities))
    {
        if (isAwake() && !each.activity->isStopped() && each.startFrame != scheduler().frame())
            each.activity->advance(*this, seconds);
        anyEnded = anyEnded || each.activity->isStopped();
    }
    // Stops nothing more; it only sweeps out what has ended.
    if (anyEnded)
        stopActionsIf([](const Running&) { return false; });
}

void Node::advanceTimers(float seconds)
{
    if (_traits.updates && isAwake())
        update(seconds);
    // The timers get the test itself and not its present answer, because update or a timer may
    // pause the node or take it off stage.
    if (_timers)
        _timers->advance(seconds, [this] { return isAwake(); });
}

} // namespace engine
