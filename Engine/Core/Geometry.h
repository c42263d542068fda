#pragma once

#include <glm/mat3x2.hpp>
#include <glm/vec2.hpp>

#include <vector>

namespace engine
{

/// A point or an offset. The origin is at the bottom left and y points up.
using Vec2 = glm::vec2;

/// The length of the straight way between two points.
float distanceBetween(Vec2 a, Vec2 b);

/// A width and a height.
struct Size
{
    float width = 0;
    float height = 0;

    /// The offset from one corner to the opposite one.
    Vec2 extent() const { return {width, height}; }
    /// The middle of a box of this size that stands at the origin.
    Vec2 center() const { return extent() / 2.0f; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const Size&) const = default;
};

/// An upright box.
struct Rect
{
    Rect() = default;
    Rect(Vec2 corner, Size extent) : origin(corner), size(extent) {}
    Rect(float x, float y, float width, float height) : origin(x, y), size{width, height} {}

    /// The box from its lowest corner to its highest.
    static Rect between(Vec2 low, Vec2 high);

    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    Vec2 center() const { return origin + size.center(); }

    /// Edges count as inside.
    bool contains(Vec2 point) const;
    /// Boxes that only touch intersect too.
    bool intersects(const Rect& other) const;
    /// What the two boxes share; empty when they lie apart.
    Rect intersection(const Rect& other) const;
    /// The smallest box around both.
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;

    Vec2 origin;
    Size size;
};

/// A closed outline.
struct Polygon
{
    /// Whether the point lies inside, by the even-odd rule.
    bool contains(Vec2 point) const;

    std::vector<Vec2> points;
};

/// A move, turn and stretch of the plane.
class Transform
{
public:
    /// The transform that changes nothing.
    Transform() = default;
    /// Scales about `pivot`, turns about it by clockwise degrees, and puts it at `position`.
    Transform(Vec2 position, float degrees, Vec2 scale, Vec2 pivot = {});

    /// A plain move.
    static Transform shift(Vec2 offset);

    /// Where a point goes.
    Vec2 apply(Vec2 point) const { return _matrix[0] * point.x + _matrix[1] * point.y + _matrix[2]; }
    /// The upright box around where a box goes.
    Rect apply(const Rect& box) const;
    /// Applies `inner` first and this transform second.
    Transform operator*(const Transform& inner) const;
    /// The way back. A transform that flattens the plane has none: it sends every point far out of reach.
    Transform inverse() const;

private:
    glm::mat3x2 _matrix{1.0f};
};

} // namespace engine
