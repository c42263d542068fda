#pragma once

#include <cstdint>

namespace engine
{

/// Random numbers. The same seed gives the same run, with any compiler.
class Random
{
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// A whole number from 0 to 2^31 - 1.
    int next();
    /// A whole number from `low` to `high`, both included.
    int between(int low, int high);
    /// A number from 0 up to, but never, 1.
    float fraction();
    /// A number within `spread` of `middle`.
    float around(float middle, float spread);

private:
    std::uint64_t _state;
};

/// The running engine's numbers for the game's rules.
Random& dice();

/// The running engine's numbers for what is only seen, so that one more sparkle does not change who wins.
Random& decorationDice();

} // namespace engine
