#pragma once

#include "Engine/Widget/Widget.h"

namespace engine
{

/// A box that holds other nodes, anchored at its lower left corner. It can be filled with a colour.
class Panel : public Widget
{
public:
    Panel() { setAnchor({}); }

    /// Unlike the panel's colour and opacity, the fill does not pass on to the children.
    void setFill(Color fill) { _fill = fill; }

protected:
    explicit Panel(WatchingChildren watching) : Widget(watching) {}

    void draw(Renderer& renderer, const DrawState& state) override;
    Ptr<Node> copyAlone() const override { return make<Panel>(*this); }

private:
    Color _fill = transparent;
};

} // namespace engine
