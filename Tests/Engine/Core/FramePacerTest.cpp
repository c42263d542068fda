/*
 * Measures real time to show that a pacer reports a long stall as its longest step and then
 * returns to its interval.
 */
#include "Engine/Core/FramePacer.h"

#include <gtest/gtest.h>

#include <ctime>
#include <thread>

namespace tests
{

using engine::FramePacer;
using namespace std::chrono;

TEST(FramePacerTest, CapsAStallAndThenSleepsAgainInsteadOfCatchingUp)
{
    constexpr float interval = 0.02f;
    FramePacer pacer;
    std::this_thread::sleep_for(300ms);

    const auto start = steady_clock::now();
    const std::clock_t workAtStart = std::clock();
    EXPECT_EQ(pacer.waitForFrame(interval), FramePacer::longestStep);
    float passed = 0;
    for (int frame = 0; frame < 10; ++frame)
        passed += pacer.waitForFrame(interval);

    const float real = duration<float>(steady_clock::now() - start).count();
    // Ten full waits, so the stall is not made up by shorter frames.
    EXPECT_GT(real, 9.9f * interval);
    EXPECT_LE(passed, real);
    // Counts processor time, which a busy wait would use up.
    EXPECT_LT(float(std::clock() - workAtStart) / CLOCKS_PER_SEC, 5 * interval);
}

} // namespace tests
