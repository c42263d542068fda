/*
 * Tests and combines boxes and polygons, and builds the transforms that place one coordinate space
 * in another. A transform keeps the images of the two axes in `_matrix[0]` and `_matrix[1]`, and
 * its offset in `_matrix[2]`.
 */
#include "Engine/Core/Geometry.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine
{

float distanceBetween(Vec2 a, Vec2 b)
{
    return glm::distance(a, b);
}

Rect Rect::between(Vec2 low, Vec2 high)
{
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Rect::contains(Vec2 point) const
{
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
}

bool Rect::intersects(const Rect& other) const
{
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() &&
           other.minY() <= maxY();
}

Rect Rect::intersection(const Rect& other) const
{
    const Vec2 low = glm::max(origin, other.origin);
    const Vec2 high = glm::min(origin + size.extent(), other.origin + other.size.extent());
    // Boxes that lie apart give a size of 0, not a negative one: for 0 to 2 and 5 to 8, `low` is 5
    // and `high` is raised from 2 to 5.
    return between(low, glm::max(low, high));
}

Rect Rect::united(const Rect& other) const
{
    return between(glm::min(origin, other.origin),
                   glm::max(origin + size.extent(), other.origin + other.size.extent()));
}

bool Polygon::contains(Vec2 point) const
{
    bool inside = false;
    for (size_t i = 0; i < points.size(); ++i)
    {
        const Vec2 a = points[i];
        const Vec2 b = points[(i + 1) % points.size()];
        // Counts the edges that cross the point's height to its right; an odd number means inside.
        // The first test also rules out level edges, which would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

Transform::Transform(Vec2 position, float degrees, Vec2 scale, Vec2 pivot)
{
    const float sine = degrees == 0 ? 0 : std::sin(glm::radians(degrees));
    const float cosine = degrees == 0 ? 1 : std::cos(glm::radians(degrees));
    _matrix[0] = Vec2(cosine, -sine) * scale.x;
    _matrix[1] = Vec2(sine, cosine) * scale.y;
    // Makes the pivot land on `position`: unrotated, with position (10, 10), scale 2 and pivot (3,
    // 4), the offset is (4, 2), and (6, 8) + (4, 2) is (10, 10).
    _matrix[2] = position - _matrix[0] * pivot.x - _matrix[1] * pivot.y;
}

Transform Transform::shift(Vec2 offset)
{
    return {offset, 0, {1, 1}};
}

Rect Transform::apply(const Rect& box) const
{
    const Vec2 center = apply(box.center());
    // Half the size of the upright box around the turned one: 4 by 2 turned by 90 degrees gives
    // (1, 2).
    const Vec2 reach =
        (glm::abs(_matrix[0]) * box.size.width + glm::abs(_matrix[1]) * box.size.height) / 2.0f;
    return Rect::between(center - reach, center + reach);
}

Transform Transform::operator*(const Transform& inner) const
{
    Transform result;
    for (const int axis : {0, 1})
        result._matrix[axis] = _matrix[0] * inner._matrix[axis].x + _matrix[1] * inner._matrix[axis].y;
    result._matrix[2] = apply(inner._matrix[2]);
    return result;
}

Transform Transform::inverse() const
{
    constexpr float flat = 1e-12f;
    constexpr float outOfReach = -1e9f;

    const float determinant = _matrix[0].x * _matrix[1].y - _matrix[0].y * _matrix[1].x;
    // A scale of 0 cannot be undone. Every point is then sent to (-1e9, -1e9), far from any
    // ordinary box.
    if (std::abs(determinant) < flat)
        return {Vec2(outOfReach), 0, {0, 0}};

    Transform result;
    result._matrix[0] = Vec2(_matrix[1].y, -_matrix[0].y) / determinant;
    result._matrix[1] = Vec2(-_matrix[1].x, _matrix[0].x) / determinant;
    // Needs both columns set above, through which `apply` carries the old offset back.
    result._matrix[2] = -result.apply(_matrix[2]);
    return result;
}

} // namespace engine
