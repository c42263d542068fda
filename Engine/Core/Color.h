#pragma once

#include <algorithm>
#include <cstdint>

namespace engine
{

/// The alpha, or the opacity, of something that hides what is behind it.
inline constexpr int fullOpacity = 255;

/// Four channels of eight bits. White and opaque unless told otherwise.
struct Color
{
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = fullOpacity;

    /// Filters one colour through another, channel by channel.
    Color operator*(Color other) const
    {
        return {filter(r, other.r), filter(g, other.g), filter(b, other.b), filter(a, other.a)};
    }
    /// The colour as it is drawn: red, green and blue multiplied by alpha.
    Color premultiplied() const { return *this * Color{a, a, a, fullOpacity}; }
    bool operator==(const Color&) const = default;

    /// The nearest channel value to a level from 0 to 255. Once clamped the level is never below 0, where
    /// adding a half and cutting the fraction off rounds to the nearest.
    // NOLINTNEXTLINE(bugprone-incorrect-roundings)
    static std::uint8_t channel(float level) { return std::uint8_t(std::clamp(level, 0.0f, 255.0f) + 0.5f); }

private:
    static std::uint8_t filter(int x, int y) { return std::uint8_t((x * y + 127) / 255); }
};

inline constexpr Color white{255, 255, 255};
inline constexpr Color black{0, 0, 0};
inline constexpr Color transparent{0, 0, 0, 0};

} // namespace engine
