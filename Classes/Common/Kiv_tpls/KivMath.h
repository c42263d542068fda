#pragma once

#include <algorithm>
#include <limits>

namespace kiv
{

/// The nearest int.
constexpr int saturated(long long value)
{
    return int(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// A sum that stops at the ends of int instead of overflowing.
constexpr int saturatedSum(int a, int b)
{
    return saturated(static_cast<long long>(a) + b);
}

} // namespace kiv
