#pragma once

#include "Engine/Scene/Node.h"

namespace engine
{

/// Shows its children only where a stencil node would draw, or only where it would not.
class ClippingNode : public Node
{
public:
    /// The stencil stands in this node's space. It is a shape only: it is never on stage and never seen.
    explicit ClippingNode(Node* stencil = nullptr) : _stencil(stencil) {}

    /// Makes the stencil a hole.
    void setInverted(bool inverted) { _inverted = inverted; }
    /// The stencil counts where its alpha, from 0 to 1, is above this.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }

protected:
    void drawWithChildren(Renderer& renderer, const DrawState& own, const DrawState& inherited) override;

private:
    Ptr<Node> _stencil;
    bool _inverted = false;
    float _alphaThreshold = 0;
};

} // namespace engine
