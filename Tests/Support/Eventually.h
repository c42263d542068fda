#pragma once

#include <chrono>
#include <thread>

namespace tests
{

/// Asks again and again until `condition` holds, for what happens on the real clock. It gives up, and answers
/// false, only after far longer than the busiest machine needs.
template <class Condition>
bool eventually(Condition&& condition)
{
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + 60s;
    while (!condition())
    {
        if (steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

} // namespace tests
