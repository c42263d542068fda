/*
 * Makes pictures from a whole texture or a sheet's frame, and cuts parts that share the same
 * texture.
 */
#include "Engine/Render/Picture.h"

namespace engine
{

Picture::Picture(Texture* texture) : _texture(texture), _area({}, texture ? texture->size() : Size()) {}

Picture::Picture(SpriteFrame* frame) : _frame(frame)
{
    if (frame)
    {
        _texture = frame->texture;
        _area = frame->area;
    }
}

Picture Picture::part(const Rect& area) const
{
    Picture result = *this;
    // An origin of (10, 20) inside an area at (100, 50) gives (110, 70).
    result._area = {_area.origin + area.origin, area.size};
    return result;
}

} // namespace engine
