#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/InkMap.h"

namespace engine
{

/// Pixels that the graphics library can draw, with alpha multiplied in.
class Texture : public Ref
{
public:
    /// A texture of a bitmap with `density` pixels to a design unit. Throws `ContentError` when it is too
    /// large.
    explicit Texture(Bitmap bitmap, float density = 1);
    /// A blank texture to draw into. Its size is cut down to what the graphics library allows.
    Texture(Size size, float density);
    Texture(const Texture&) = delete;
    ~Texture() override;

    /// In design units.
    Size size() const { return _size; }
    int pixelWidth() const { return _pixelWidth; }
    int pixelHeight() const { return _pixelHeight; }
    /// Whether it hides all that is behind it.
    bool isOpaque() const { return _opaque; }
    /// Where its pixels hold any ink; unknown for a texture that is drawn into.
    const InkMap& ink() const { return _ink; }
    /// False shows the nearest pixel instead of a blend of its neighbours.
    void setSmooth(bool smooth) { _smooth = smooth; }

    /// Binds it to the active unit; `shrunk` says that it is drawn much smaller than it is.
    void bind(bool shrunk);
    /// Says that it has been drawn into.
    void markChanged() { _hasMipmaps = false; }
    unsigned handle() const { return _handle; }

private:
    void upload(const Color* pixels);

    Size _size;
    InkMap _ink;
    int _pixelWidth;
    int _pixelHeight;
    unsigned _handle = 0;
    int _filter = 0;
    bool _opaque = false;
    bool _smooth = true;
    bool _hasMipmaps = false;
};

/// The pixels to a design unit that pictures should have on this screen: 1 or 2.
float pictureDensity();

/// The texture of a picture file, from `cache<Texture>()`. On a dense screen "name@2x.png" is taken in place
/// of "name.png" when it is there. A bad file is reported and gives null.
Texture* loadTexture(const std::string& name);

} // namespace engine
