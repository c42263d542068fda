#pragma once

#include <chrono>

namespace engine
{

/// Keeps a host's loop to the frame rate on the real clock, asleep in between.
class FramePacer
{
public:
    /// The most that one frame lets pass, so that the game does not leap ahead after a stall.
    static constexpr float longestStep = 0.1f;

    /// Sleeps until `interval` seconds after the last frame was due, and gives the seconds since that frame.
    float waitForFrame(float interval);
    /// Forgets the time since the last frame, as after a spell in the background.
    void restart() { _due = _lastFrame = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

} // namespace engine
