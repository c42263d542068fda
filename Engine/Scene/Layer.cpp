/*
 * Sizes layers to the window and fills coloured ones with a plain box.
 */
#include "Engine/Scene/Layer.h"

#include "Engine/Core/Director.h"
#include "Engine/Render/Shapes.h"

namespace engine
{

Layer::Layer()
{
    Node::setSize(director().windowSize());
    setAnchor({0.5f, 0.5f});
    positionByCorner();
}

ColorLayer::ColorLayer(Color fill)
{
    setColor(fill);
    // setColor keeps the old alpha, so the fill's alpha is passed on separately.
    setOpacity(fill.a);
}

void ColorLayer::draw(Renderer& renderer, const DrawState& state)
{
    fillBox(renderer, state, Rect({}, size()));
}

} // namespace engine
