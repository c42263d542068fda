/*
 * Runs callbacks under string keys, once or repeatedly. `advance` adds the frame's time to each
 * timer and calls those that are due, walking a copy of the list so that callbacks may add and
 * cancel. The copy shares its timers with the list, so the `cancelled` flag reaches a walk in
 * progress.
 */
#include "Engine/Core/Timers.h"

#include "Engine/Core/Scheduler.h"

#include <algorithm>

namespace engine
{

struct Timers::Timer
{
    std::string key;
    float interval;
    bool repeats;
    TimerCallback callback;
    long startFrame = scheduler().frame();
    double waited = 0;
    bool cancelled = false;
};

Timers::~Timers()
{
    cancelAll();
}

void Timers::every(std::string_view key, float interval, TimerCallback callback)
{
    add(key, interval, true, std::move(callback));
}

void Timers::once(std::string_view key, float delay, TimerCallback callback)
{
    add(key, delay, false, std::move(callback));
}

void Timers::add(std::string_view key, float interval, bool repeats, TimerCallback callback)
{
    // A key already in use keeps its timer; the new interval and callback are ignored.
    if (!isScheduled(key))
        _timers.push_back(
            std::make_shared<Timer>(Timer{std::string(key), interval, repeats, std::move(callback)}));
}

void Timers::cancel(std::string_view key)
{
    const auto found = std::ranges::find(_timers, key, &Timer::key);
    if (found == _timers.end())
        return;
    // Keeps the timer until the erasing is done, since destroying a callback may run destructors
    // that come back to this list.
    const auto timer = *found;
    timer->cancelled = true;
    _timers.erase(found);
}

void Timers::cancelAll()
{
    for (const auto& timer : std::exchange(_timers, {}))
        timer->cancelled = true;
}

bool Timers::isScheduled(std::string_view key) const
{
    return std::ranges::find(_timers, key, &Timer::key) != _timers.end();
}

void Timers::advance(float seconds, const std::function<bool()>& isAwake)
{
    // A callback may destroy this object. That cancels every timer, so nothing below touches it afterwards.
    const auto listed = _timers;
    for (const auto& timer : listed)
    {
        // `cancelled` is tested first, so `isAwake` is not asked once this object is gone. While
        // it answers false, timers gain no time.
        if (timer->cancelled || timer->startFrame == scheduler().frame() || !isAwake())
            continue;
        // With an interval of 0.5 and frames of 0.3, the second frame reaches 0.6, calls, and
        // carries 0.1 over. Had the first frame lasted 2 seconds, only 0.25 of the 1.5 left over
        // would be kept.
        timer->waited += seconds;
        if (timer->waited < timer->interval - timeTolerance)
            continue;

        // What is left over counts towards the next call, but a stall is not made up for in a burst.
        timer->waited = std::min<double>(timer->waited - timer->interval, timer->interval / 2);
        // Cancelled before the call, so that the callback can schedule the same key again.
        if (!timer->repeats)
            cancel(timer->key);
        timer->callback(timer->interval > 0 ? timer->interval : seconds);
    }
}

} // namespace engine
