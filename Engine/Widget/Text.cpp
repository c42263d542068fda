/*
 * Renders the text to a texture whenever the text or the size is set anew, and draws it aligned in
 * the box.
 */
#include "Engine/Widget/Text.h"

#include "Engine/Render/Shapes.h"

#include <glm/common.hpp>

namespace engine
{

Text::Text(std::string text, TextStyle style) : _style(std::move(style))
{
    // An empty text equals the initial one, so nothing is typeset and `_lines` stays null.
    setText(std::move(text));
}

void Text::setSize(Size size)
{
    _sizeIsFixed = true;
    Label::setSize(size);
    typeset();
}

void Text::typeset()
{
    _lines = renderText(text(), _style, _sizeIsFixed ? size().width : 0);
    // `Text::setSize` would mark the size as fixed, and the box would no longer follow the text.
    if (!_sizeIsFixed)
        Label::setSize(_lines ? _lines->size() : Size());
}

void Text::draw(Renderer& renderer, const DrawState& state)
{
    if (!_lines)
        return;
    const float across = _style.alignment == Alignment::Left     ? 0
                         : _style.alignment == Alignment::Center ? 0.5f
                                                                 : 1;
    // Whole units, since letters blur between pixels.
    const Vec2 corner = glm::floor((size().extent() - _lines->size().extent()) * Vec2(across, 0.5f));
    drawPicture(renderer, state, _lines.get(), Rect(corner, _lines->size()));
}

} // namespace engine
