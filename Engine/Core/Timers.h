#pragma once

#include "Engine/Core/Ref.h"

#include <functional>
#include <string>
#include <vector>

namespace engine
{

/// Sums of frame times fall a hair short of round figures; what is due within this many seconds is due now.
inline constexpr double timeTolerance = 1e-4;

/// What a timer calls: a function of the seconds that have passed, or one of nothing.
class TimerCallback : public std::function<void(float)>
{
public:
    template <std::invocable<float> Function>
    TimerCallback(Function call) : function(std::move(call))
    {}
    template <std::invocable<> Function>
    TimerCallback(Function call) : function([call](float) mutable { call(); })
    {}
};

/// The timers of one owner, each under a key. Scheduling a key that is already scheduled neither restarts
/// the timer nor adds a second one.
class Timers : public Ref
{
public:
    Timers() = default;
    Timers(const Timers&) = delete;
    ~Timers() override;

    /// Calls every `interval` seconds, at most once a frame. An interval of 0 means every frame.
    void every(std::string_view key, float interval, TimerCallback callback);
    /// Calls once, after `delay` seconds. The key is free again by then.
    void once(std::string_view key, float delay, TimerCallback callback);
    /// Ends a timer; an unknown key is ignored.
    void cancel(std::string_view key);
    void cancelAll();
    bool isScheduled(std::string_view key) const;
    bool isEmpty() const { return _timers.empty(); }

    /// Lets time pass, for as long as `isAwake` holds. The scheduler calls it.
    void advance(float seconds, const std::function<bool()>& isAwake);

private:
    struct Timer;

    void add(std::string_view key, float interval, bool repeats, TimerCallback callback);

    std::vector<std::shared_ptr<Timer>> _timers;
};

} // namespace engine
