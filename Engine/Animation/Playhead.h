#pragma once

#include "Engine/Core/Timers.h"

#include <algorithm>
#include <cmath>

namespace engine
{

/// How far an animation has come.
class Playhead
{
public:
    /// Stands at the start of an animation of so many seconds.
    explicit Playhead(float duration = 0) : _duration(duration) {}

    void advance(double seconds) { _elapsed += seconds; }
    /// Whether it has come as far as that time.
    bool hasReached(float time) const { return _elapsed >= time - timeTolerance; }
    bool isAtEnd() const { return hasReached(_duration); }
    /// The moment to show, which is never past the end.
    float time() const { return isAtEnd() ? _duration : float(_elapsed); }
    /// The seconds by which it has run past the end.
    double overrun() const { return std::max(_elapsed - _duration, 0.0); }
    /// Begins the next round with the overrun, so that a loop does not drift. Whole rounds are skipped.
    void wrap() { _elapsed = _duration > 0 ? std::fmod(overrun(), _duration) : 0; }

private:
    float _duration;
    double _elapsed = 0;
};

} // namespace engine
