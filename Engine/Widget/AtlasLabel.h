#pragma once

#include "Engine/Render/Picture.h"
#include "Engine/Widget/Label.h"

namespace engine
{

/// A line of characters cut from a picture of equal cells, which follow the order of ASCII from left to
/// right. A character that the picture lacks leaves a gap.
class AtlasLabel : public Label
{
public:
    explicit AtlasLabel(std::string text = {}, Picture atlas = {}, Size cell = {}, char first = '0');

    /// The step from one character to the next; at first the width of a cell.
    void setAdvance(float advance);

protected:
    void typeset() override;
    void draw(Renderer& renderer, const DrawState& state) override;
    Ptr<Node> copyAlone() const override { return make<AtlasLabel>(*this); }

private:
    Picture _atlas;
    Size _cell;
    float _advance;
    char _first;
};

} // namespace engine
