/*
 * Fills the panel's box with its own colour, multiplied by the tint.
 */
#include "Engine/Widget/Panel.h"

#include "Engine/Render/Shapes.h"

namespace engine
{

void Panel::draw(Renderer& renderer, const DrawState& state)
{
    fillBox(renderer, {state.transform, state.tint * _fill}, Rect({}, size()));
}

} // namespace engine
