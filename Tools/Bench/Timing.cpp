/*
 * Gives the benchmarks their clock, their full-screen yardstick and their memory figures. Works
 * are timed in rounds, and what draws ends with a wait for the view to finish, since the time
 * would otherwise cover little more than handing over the commands. Drawing needs a director with
 * an open view.
 */
#include "Tools/Bench/Timing.h"

#include "Engine/Core/Director.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Shapes.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace bench
{

namespace
{

// The first frames compile shaders and fill caches.
constexpr int warmUpRounds = 10;
// Odd, so that index 121 / 2 = 60 is the true middle, with 60 times on either side.
constexpr int timedRounds = 121;

} // namespace

double milliseconds(const Work& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::vector<double> medianMilliseconds(const std::vector<Work>& works)
{
    std::vector<std::vector<double>> times(works.size());
    for (int round = -warmUpRounds; round < timedRounds; ++round)
    {
        for (size_t i = 0; i < works.size(); ++i)
        {
            if (const double time = milliseconds(works[i]); round >= 0)
                times[i].push_back(time);
        }
    }

    std::vector<double> medians;
    for (std::vector<double>& each : times)
    {
        std::ranges::sort(each);
        medians.push_back(each[each.size() / 2]);
    }
    return medians;
}

void drawToTheEnd()
{
    engine::director().draw();
    engine::director().view()->finish();
}

Veil::Veil()
{
    const engine::Size screen = engine::director().windowSize();
    _picture = engine::make<engine::Texture>(
        engine::Bitmap(int(screen.width), int(screen.height), {255, 166, 203, 200}));
}

void Veil::draw() const
{
    const engine::Size screen = engine::director().windowSize();
    engine::renderer().beginFrame(engine::director().view()->viewport(), screen);
    engine::drawPicture(engine::renderer(), {}, _picture.get(), engine::Rect({}, screen));
    engine::renderer().endFrame();
    engine::director().view()->finish();
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes. It is a high-water mark and never falls, so it matters when
    // it is asked.
    return double(usage.ru_maxrss) / 1024;
}

double residentMegabytes()
{
    // The second figure of statm is the resident size, in pages.
    std::ifstream statm("/proc/self/statm");
    // Zero stands if the file cannot be read, and the result is then 0.
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

double heldMegabytes()
{
    malloc_trim(0);
    return residentMegabytes();
}

double steadyGrowth(const std::vector<double>& samples)
{
    std::vector<double> slopes;
    // The samples 10, 12, 30, 16 give the slopes 2, 10, 2, 18, 2 and -14. The median is 2, and
    // over 3 steps that makes 6; the bump to 30 leaves no trace.
    for (size_t i = 0; i < samples.size(); ++i)
        for (size_t j = i + 1; j < samples.size(); ++j)
            slopes.push_back((samples[j] - samples[i]) / double(j - i));
    // Fewer than two samples have no slope. Leaving here also keeps samples.size() - 1 from
    // wrapping round when there are none.
    if (slopes.empty())
        return 0;
    std::ranges::nth_element(slopes, slopes.begin() + std::ptrdiff_t(slopes.size() / 2));
    return slopes[slopes.size() / 2] * double(samples.size() - 1);
}

} // namespace bench
