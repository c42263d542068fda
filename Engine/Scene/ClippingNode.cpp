/*
 * Brackets a node's ordinary drawing between pushing and popping a stencil.
 */
#include "Engine/Scene/ClippingNode.h"

#include "Engine/Render/Renderer.h"

namespace engine
{

void ClippingNode::drawWithChildren(Renderer& renderer, const DrawState& own, const DrawState& inherited)
{
    const auto drawStencil = [&] {
        // Uses the node's own transform, so a child offset leaves the stencil in place, and white
        // instead of the node's tint.
        if (_stencil)
            _stencil->render(renderer, {own.transform, white});
    };
    renderer.pushStencil(drawStencil, _alphaThreshold, _inverted);
    Node::drawWithChildren(renderer, own, inherited);
    renderer.popStencil();
}

} // namespace engine
