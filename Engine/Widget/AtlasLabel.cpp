/*
 * Sets text in steps of a fixed advance, cutting each character's cell from one row of the atlas.
 */
#include "Engine/Widget/AtlasLabel.h"

#include "Engine/Render/Shapes.h"

namespace engine
{

AtlasLabel::AtlasLabel(std::string text, Picture atlas, Size cell, char first)
    : _atlas(std::move(atlas)), _cell(cell), _advance(cell.width), _first(first)
{
    setText(std::move(text));
}

void AtlasLabel::setAdvance(float advance)
{
    _advance = advance;
    typeset();
}

void AtlasLabel::typeset()
{
    // The last character takes a full cell: three characters with advance 10 and cell width 12 are
    // 32 wide.
    setSize({text().empty() ? 0 : _advance * float(text().size() - 1) + _cell.width, _cell.height});
}

void AtlasLabel::draw(Renderer& renderer, const DrawState& state)
{
    Rect box({}, _cell);
    for (const char character : text())
    {
        const Rect cell({_cell.width * float(character - _first), 0}, _cell);
        // A character outside the atlas is not drawn, but the box still moves on.
        if (cell.minX() >= 0 && cell.maxX() <= _atlas.size().width)
            drawPicture(renderer, state, _atlas.part(cell), box);
        box.origin.x += _advance;
    }
}

} // namespace engine
