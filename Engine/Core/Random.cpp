#include "Engine/Core/Random.h"

namespace engine
{

int Random::next()
{
    // SplitMix64: every seed, 0 included, gives a good sequence.
    std::uint64_t mixed = _state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return int((mixed ^ (mixed >> 31)) >> 33);
}

int Random::between(int low, int high)
{
    return high <= low ? low : int(low + next() % (std::int64_t(high) - low + 1));
}

float Random::fraction()
{
    // Only as many bits as a float holds: more could round up to 1.
    constexpr int steps = 1 << 24;
    return float(next() % steps) / steps;
}

float Random::around(float middle, float spread)
{
    return middle + spread * (2 * fraction() - 1);
}

} // namespace engine
