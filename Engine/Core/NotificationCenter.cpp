/*
 * Keeps a list of observers with the names they listen for, and calls the matching handlers on
 * each post. Observers are held weakly, so one that dies without calling `forget` is skipped and
 * later swept out by `forgetIf`. Handlers may change the list while a post walks its copy.
 */
#include "Engine/Core/NotificationCenter.h"

namespace engine
{

void NotificationCenter::observe(Ref* observer, std::string_view name, Handler handler)
{
    forgetIf([](const Observation& each) { return !each.observer; });
    for (const auto& each : _observations)
    {
        if (each->observer.get() == observer && each->name == name)
            return;
    }
    _observations.push_back(
        std::make_shared<Observation>(Observation{observer, std::string(name), std::move(handler)}));
}

void NotificationCenter::forget(const Ref* observer, std::string_view name)
{
    forgetIf([&](const Observation& each) { return each.observer.get() == observer && each.name == name; });
}

void NotificationCenter::forget(const Ref* observer)
{
    forgetIf([&](const Observation& each) { return each.observer.get() == observer; });
}

void NotificationCenter::post(std::string_view name, Payload payload)
{
    // A handler added during the post waits for the next one. One forgotten meanwhile is skipped,
    // because `forgetIf` clears the `observer` in the entries that both lists share.
    const auto listed = _observations;
    for (const auto& each : listed)
    {
        if (each->name != name)
            continue;
        // Holding the observer keeps it alive until its handler returns, even if the handler drops
        // the last other reference.
        if (const Ptr<Ref> held = each->observer.lock())
            each->handler(payload);
    }
}

void NotificationCenter::forgetIf(const std::function<bool(const Observation&)>& matches)
{
    // The copy outlives the erasing: a handler may hold an object whose destructor comes back here.
    const auto listed = _observations;
    for (const auto& each : listed)
    {
        if (!each->observer || matches(*each))
            each->observer = {};
    }
    std::erase_if(_observations, [](const auto& each) { return !each->observer; });
}

} // namespace engine
