// A node's place and look, and its drawing. Its children are in NodeTree.cpp, its actions in NodeTime.cpp.
#include "Engine/Scene/Node.h"

#include "Engine/Render/Renderer.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace engine
{

Transform Node::localTransform() const
{
    const Vec2 pivot = anchor() * size().extent();
    Vec2 stretch = scale();
    if (isMirrored())
        stretch.x = -stretch.x;
    // A turn is drawn as a narrowing: 60 degrees halves the width, 90 leaves none, and 180 gives
    // -1, the back seen as a mirror image.
    if (turn() != 0)
        stretch.x *= std::cos(glm::radians(turn()));
    // The pivot is what lands on the given place. For a node placed by its corner, adding the
    // pivot puts the unscaled, unrotated box's lower left corner at its position.
    return {_traits.positionedByCorner ? position() + pivot : position(), rotation(), stretch, pivot};
}

Transform Node::parentToWorld() const
{
    // The parent's child offset belongs here and not in the parent's own transform, so scrolling
    // moves the children but not the parent's box. A root has the identity.
    return _parent ? _parent->worldTransform() * Transform::shift(_parent->childOffset()) : Transform();
}

Transform Node::worldTransform() const
{
    return parentToWorld() * localTransform();
}

Vec2 Node::worldPosition() const
{
    return parentToWorld().apply(position());
}

bool Node::isShown() const
{
    return isVisible() && (!_parent || _parent->isShown());
}

Color Node::color() const
{
    return {_traits.tint.r, _traits.tint.g, _traits.tint.b};
}

void Node::setColor(Color color)
{
    _traits.tint = {color.r, color.g, color.b, _traits.tint.a};
}

bool Node::isClippedAt(Vec2 worldPoint) const
{
    // Starts at the parent, since a node's own clipping does not count against itself.
    for (const Node* above = _parent; above; above = above->_parent)
    {
        if (above->clipsChildren() && !above->worldBox().contains(worldPoint))
            return true;
    }
    return false;
}

void Node::addTouchListener(TouchListener listener)
{
    _touchListeners.push_back(std::make_shared<const TouchListener>(std::move(listener)));
}

void Node::render(Renderer& renderer, const DrawState& outer)
{
    if (!isVisible())
        return;

    const DrawState own{outer.transform * localTransform(), outer.tint * _traits.tint};
    // A transparent node with children goes on, as they may not inherit its opacity.
    if (_children.empty() && own.tint.a == 0)
        return;

    DrawState inherited = own;
    if (childOffset() != Vec2())
        inherited.transform = own.transform * Transform::shift(childOffset());
    // Resets the colour but keeps the alpha, which the next test decides on separately.
    if (!_traits.cascadesColor)
        inherited.tint = {white.r, white.g, white.b, own.tint.a};
    if (!_traits.cascadesOpacity)
        inherited.tint.a = fullOpacity;

    // Clips to the node's own box, before the child offset. The flag is asked again after drawing,
    // so it must not change in between, or pushes and pops no longer match.
    if (clipsChildren())
        renderer.pushClip(own.transform.apply(Rect({}, size())));
    drawWithChildren(renderer, own, inherited);
    if (clipsChildren())
        renderer.popClip();
}

void Node::drawWithChildren(Renderer& renderer, const DrawState& own, const DrawState& inherited)
{
    // Relies on the children being sorted by z-order: with -1, 0 and 2, the first is drawn, then
    // the node itself, then the other two.
    auto child = _children.begin();
    for (; child != _children.end() && (*child)->zOrder() < 0; ++child)
        (*child)->render(renderer, inherited);
    if (own.tint.a > 0)
        draw(renderer, own);
    for (; child != _children.end(); ++child)
        (*child)->render(renderer, inherited);
}

} // namespace engine
