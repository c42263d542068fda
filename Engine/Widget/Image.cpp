/*
 * Keeps a widget's size in step with its picture until a size is set from outside.
 */
#include "Engine/Widget/Image.h"

#include "Engine/Render/Shapes.h"

namespace engine
{

Image::Image(Picture picture)
{
    setPicture(std::move(picture));
}

void Image::setPicture(Picture picture)
{
    _picture = std::move(picture);
    // Calls the base version, as the image's own `setSize` would fix the size.
    if (!_sizeIsFixed)
        Widget::setSize(_picture.size());
}

void Image::setSize(Size size)
{
    _sizeIsFixed = true;
    Widget::setSize(size);
}

void Image::drawInBox(Renderer& renderer, const DrawState& state, const Picture& picture) const
{
    drawNineSlice(renderer, state, picture, _middle, size());
}

} // namespace engine
