#include "Engine/Core/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine
{

float FramePacer::waitForFrame(float interval)
{
    using Seconds = std::chrono::duration<float>;

    // Counting from when the last frame was due keeps late wake-ups from adding up. Frames that were missed
    // are not made up for.
    _due = std::max(_due + std::chrono::duration_cast<Clock::duration>(Seconds(interval)), Clock::now());
    std::this_thread::sleep_until(_due);

    const Clock::time_point now = Clock::now();
    const Seconds passed = now - std::exchange(_lastFrame, now);
    return std::min(passed.count(), std::max(longestStep, interval));
}

} // namespace engine
