#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

namespace engine
{

inline void PrintTo(Color color, std::ostream* out)
{
    *out << "rgba(" << +color.r << ", " << +color.g << ", " << +color.b << ", " << +color.a << ")";
}

inline void PrintTo(Size size, std::ostream* out)
{
    *out << size.width << " x " << size.height;
}

} // namespace engine

namespace glm
{

inline void PrintTo(vec2 point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}

} // namespace glm

namespace tests
{

inline constexpr engine::Color red{255, 0, 0};
inline constexpr engine::Color green{0, 255, 0};
inline constexpr engine::Color blue{0, 0, 255};

/// A point within a hundredth of a unit.
MATCHER_P2(IsAt, x, y, "")
{
    return engine::distanceBetween(arg, engine::Vec2(x, y)) < 0.01f;
}

/// A colour, but for the rounding of blending and filtering.
MATCHER_P(LooksLike, color, "")
{
    constexpr int tolerance = 3;
    return std::abs(arg.r - color.r) <= tolerance && std::abs(arg.g - color.g) <= tolerance &&
           std::abs(arg.b - color.b) <= tolerance && std::abs(arg.a - color.a) <= tolerance;
}

} // namespace tests
