/*
 * Uploads pixels to the graphics library and decides how they are sampled. Both constructors end
 * in `upload`, which makes the handle that the destructor deletes; filters and mipmaps are settled
 * in `bind`, so a change of smoothness shows from the next call on. `loadTexture` chooses between
 * the dense and the plain picture and tells the texture its density.
 */
#include "Engine/Render/Texture.h"

#include "Engine/Core/Content.h"
#include "Engine/Core/Director.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine
{

namespace
{

int largestSide()
{
    GLint side = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side);
    // At least 1, or the clamp in `pixelsFor` would have its upper bound below its lower one.
    return std::max(side, 1);
}

int pixelsFor(float units, float density)
{
    return int(std::clamp(units * density, 1.0f, float(largestSide())));
}

} // namespace

Texture::Texture(Bitmap bitmap, float density)
    : _size{float(bitmap.width()) / density, float(bitmap.height()) / density}, _ink(bitmap),
      _pixelWidth(bitmap.width()), _pixelHeight(bitmap.height()), _opaque(true)
{
    // Thrown before `upload`, so no handle is left behind: the destructor does not run for an
    // object whose constructor throws.
    if (std::max(_pixelWidth, _pixelHeight) > largestSide())
        throw ContentError("the picture is larger than this machine can draw");
    for (Color& pixel : bitmap.pixels())
    {
        if (pixel.a == fullOpacity)
            continue;
        _opaque = false;
        pixel = pixel.premultiplied();
    }
    upload(bitmap.pixels().data());
}

Texture::Texture(Size size, float density)
    : _size(size), _pixelWidth(pixelsFor(size.width, density)), _pixelHeight(pixelsFor(size.height, density))
{
    // Without pixels the contents are undefined until the texture is cleared or drawn into.
    upload(nullptr);
}

Texture::~Texture()
{
    glDeleteTextures(1, &_handle);
}

void Texture::upload(const Color* pixels)
{
    glGenTextures(1, &_handle);
    glBindTexture(GL_TEXTURE_2D, _handle);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Filtered before it has pixels, or the driver sets memory aside for mipmaps that may never be made.
    bind(false);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _pixelWidth, _pixelHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void Texture::bind(bool shrunk)
{
    glBindTexture(GL_TEXTURE_2D, _handle);

    // Mipmaps cost time to make and to sample, so only a texture that is drawn small gets and uses them.
    const GLint filter = !_smooth ? GL_NEAREST : shrunk ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
    // `_filter` starts at 0, which is none of these filters, so the first call sets both
    // parameters; later ones do so only after a change.
    if (std::exchange(_filter, filter) != filter)
    {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, _smooth ? GL_LINEAR : GL_NEAREST);
    }
    // Made at the first shrunk draw, and again after `markChanged`, since the old mipmaps would
    // show the earlier contents.
    if (filter == GL_LINEAR_MIPMAP_LINEAR && !std::exchange(_hasMipmaps, true))
        glGenerateMipmap(GL_TEXTURE_2D);
}

float pictureDensity()
{
    constexpr float blurIsSeenAbove = 1.15f;
    return director().pixelsPerUnit() > blurIsSeenAbove ? 2 : 1;
}

Texture* loadTexture(const std::string& name)
{
    const std::string denseName = name.substr(0, name.rfind('.')) + "@2x.png";
    const bool dense = pictureDensity() > 1 && files().find(denseName);
    return loadContent<Texture>(dense ? denseName : name, [dense](const std::string& bytes) {
        return make<Texture>(Bitmap::decode(bytes), dense ? 2.0f : 1.0f);
    });
}

} // namespace engine
