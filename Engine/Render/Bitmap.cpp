/*
 * Moves pictures between PNG bytes, SDL surfaces and a packed array of RGBA pixels. Loading goes
 * through `decode` to `take`, which brings any surface to the one pixel format; saving wraps the
 * pixels in a surface, encodes that in memory and then writes the bytes out.
 */
#include "Engine/Render/Bitmap.h"

#include "Engine/Core/Content.h"
#include "Engine/Core/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace engine
{

namespace
{

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Empty when the surface cannot be encoded.
std::string encodePng(SDL_Surface* surface)
{
    // Room for pixels that do not compress at all, and for the file's own chunks.
    constexpr size_t headroom = 4096;
    // The stream cannot grow, so the room is set aside first: 100 by 100 pixels with a pitch of
    // 400 get 400 * 100 * 2 + 4096 = 84096 bytes.
    std::string bytes(size_t(surface->pitch) * surface->h * 2 + headroom, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), int(bytes.size()));
    if (!stream)
        return {};
    // Cuts the buffer to what was written, or to nothing on failure.
    bytes.resize(IMG_SavePNG_RW(surface, stream, SDL_FALSE) == 0 ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    return bytes;
}

} // namespace

// Negative sizes count as 0. The pixel count relies on both sizes being initialised first.
Bitmap::Bitmap(int width, int height, Color fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(size_t(_width) * _height, fill)
{}

Bitmap Bitmap::load(const std::string& name)
{
    return parseContent(name, decode);
}

Bitmap Bitmap::decode(const std::string& bytes)
{
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!stream)
        throw ContentError("the file is empty");
    // A failed load gives null, which `take` turns into an exception.
    SDL_Surface* surface = IMG_LoadPNG_RW(stream);
    SDL_RWclose(stream);
    return take(surface);
}

Bitmap Bitmap::take(SDL_Surface* surface)
{
    Surface rgba(surface, SDL_FreeSurface);
    // The converted surface is made before `reset` frees the old one. A failed conversion leaves
    // null.
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32)
        rgba.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        throw ContentError(SDL_GetError());

    Bitmap bitmap(rgba->w, rgba->h);
    for (int row = 0; row < rgba->h; ++row)
    {
        // Rows of a surface may be padded, so the source steps by pitch, while the bitmap's rows
        // lie end to end.
        const char* source = static_cast<const char*>(rgba->pixels) + size_t(row) * rgba->pitch;
        std::memcpy(static_cast<void*>(&bitmap._pixels[size_t(row) * rgba->w]), source,
                    rgba->w * sizeof(Color));
    }
    return bitmap;
}

Color Bitmap::at(int column, int row) const
{
    const bool inside = column >= 0 && column < _width && row >= 0 && row < _height;
    return inside ? _pixels[size_t(row) * _width + column] : transparent;
}

void Bitmap::flipRows()
{
    const auto rowStart = [this](int row) { return _pixels.begin() + std::ptrdiff_t(row) * _width; };
    // Stops short of the middle: of 5 rows, 0 changes places with 4 and 1 with 3, and 2 stays.
    for (int row = 0; row < _height / 2; ++row)
        std::swap_ranges(rowStart(row), rowStart(row + 1), rowStart(_height - 1 - row));
}

void Bitmap::unpremultiply()
{
    for (Color& pixel : _pixels)
    {
        // Zero alpha would divide by zero, and full alpha has a gain of 1.
        if (pixel.a == 0 || pixel.a == fullOpacity)
            continue;
        const float gain = float(fullOpacity) / pixel.a;
        pixel = {Color::channel(pixel.r * gain), Color::channel(pixel.g * gain),
                 Color::channel(pixel.b * gain), pixel.a};
    }
}

bool Bitmap::savePng(const std::filesystem::path& path) const
{
    constexpr int bitsPerPixel = 32;
    // The surface borrows the pixels without copying or freeing them.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(_pixels.data()), _width, _height, bitsPerPixel,
                                           _width * int(sizeof(Color)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    const std::string bytes = surface && !isEmpty() ? encodePng(surface.get()) : "";
    // When encoding fails, the file is not touched.
    const std::error_code error =
        bytes.empty() ? make_error_code(std::errc::no_message_available) : writeFile(path, bytes);
    if (error)
        logWarning("the picture \"{}\" could not be saved: {}", path.string(), error.message());
    return !error;
}

} // namespace engine
