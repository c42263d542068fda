#pragma once

#include "Engine/Render/Texture.h"

namespace engine
{

/// A named part of a sprite sheet's texture.
struct SpriteFrame : Ref
{
    SpriteFrame(Texture* sheet, Rect part) : texture(sheet), area(part) {}

    Ptr<Texture> texture;
    /// In design units, from the texture's top left corner.
    Rect area;
};

/// Something to show: a whole texture, a frame of a sheet, or nothing. A file's name turns into one wherever
/// one is asked for: `image->setPicture("res/spa/towel.png")`.
class Picture
{
public:
    /// Nothing.
    Picture() = default;
    /// A picture file. A bad file is reported and gives nothing.
    Picture(const std::string& file) : Picture(loadTexture(file)) {}
    Picture(const char* file) : Picture(std::string(file)) {}
    /// Null gives nothing.
    Picture(Texture* texture);
    Picture(SpriteFrame* frame);

    explicit operator bool() const { return bool(_texture); }
    Texture* texture() const { return _texture.get(); }
    /// The part of the texture that is shown, in design units from its top left corner.
    const Rect& area() const { return _area; }
    Size size() const { return _area.size; }
    /// A part of this picture, measured from its own top left corner.
    Picture part(const Rect& area) const;

private:
    Ptr<Texture> _texture;
    // Held so that the cache sees the frame in use.
    Ptr<SpriteFrame> _frame;
    Rect _area;
};

} // namespace engine
