#pragma once

#include "Engine/Render/Texture.h"

#include <functional>
#include <vector>

namespace bench
{

using Work = std::function<void()>;

/// How long one doing of `work` takes.
double milliseconds(const Work& work);

/// The median time of each of several works, in milliseconds. They take turns, so that whatever else the
/// machine is doing weighs on all alike.
std::vector<double> medianMilliseconds(const std::vector<Work>& works);

/// Draws the running engine's frame and waits until its last pixel is there.
void drawToTheEnd();

/// The frame that the game's frames are measured against: one full-screen blended picture.
class Veil
{
public:
    Veil();
    /// Draws a frame of it alone, to the last pixel.
    void draw() const;

private:
    engine::Ptr<engine::Texture> _picture;
};

/// The most memory that the process has held so far, in megabytes.
double peakMegabytes();
/// The memory that the process holds now, in megabytes.
double residentMegabytes();
/// The same, once the allocator has given back to the system what it holds free.
double heldMegabytes();
/// How much a series of evenly spaced samples grows from its first to its last, judged by the median of the
/// slopes between every two samples: a steady climb counts in full, a passing bump in a few of them not.
double steadyGrowth(const std::vector<double>& samples);

} // namespace bench
