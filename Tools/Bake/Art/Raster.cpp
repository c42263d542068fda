/*
 * Keeps a picture as one block of pixels, row after row, and does the pixel work on it: finding
 * what is drawn, halving, laying pictures over each other and writing PNG. Averaging and blending
 * rely on alpha being multiplied in, and only `toPng` divides it out again, on a copy.
 */
#include "Tools/Bake/Art/Raster.h"

#include <png.h>

#include <stdexcept>

namespace bake
{

using namespace engine;

namespace
{

Color average(Color a, Color b, Color c, Color d)
{
    // Adding 2 rounds to the nearest: 1, 1, 1 and 0 give 1, not 0. With alpha multiplied in,
    // transparent pixels add no colour of their own.
    const auto mean = [&](std::uint8_t Color::*channel) {
        return std::uint8_t((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
    };
    return {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
}

Color over(Color top, Color bottom)
{
    // The bottom shows through as far as the top is not opaque. No channel exceeds its alpha, so
    // the sums stay within a byte.
    const auto gap = std::uint8_t(fullOpacity - top.a);
    const Color seen = bottom * Color{gap, gap, gap, gap};
    return {std::uint8_t(top.r + seen.r), std::uint8_t(top.g + seen.g), std::uint8_t(top.b + seen.b),
            std::uint8_t(top.a + seen.a)};
}

Color withoutAlphaMultiplied(Color pixel)
{
    // Alpha 0 would divide by zero, and full alpha changes nothing. Otherwise alpha 51 gives a
    // gain of 5, so a red of 20 becomes 100.
    if (pixel.a == 0 || pixel.a == fullOpacity)
        return pixel;
    const float gain = float(fullOpacity) / pixel.a;
    return {Color::channel(pixel.r * gain), Color::channel(pixel.g * gain), Color::channel(pixel.b * gain),
            pixel.a};
}

} // namespace

Raster::Raster(int width, int height)
    : _width(width), _height(height), _pixels(size_t(width) * height, transparent)
{}

PixelBox Raster::ink() const
{
    // The edges start inside out, so a blank raster of 10 x 10 gives a width and height of -10,
    // which `isEmpty` recognizes.
    int left = _width;
    int right = 0;
    int top = _height;
    int bottom = 0;
    for (int y = 0; y < _height; ++y)
    {
        for (int x = 0; x < _width; ++x)
        {
            if (at(x, y).a == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return {left, top, right - left, bottom - top};
}

Raster Raster::halved() const
{
    // An odd last column or row is dropped: 5 pixels become 2.
    Raster half(_width / 2, _height / 2);
    for (int y = 0; y < half._height; ++y)
    {
        for (int x = 0; x < half._width; ++x)
        {
            half.at(x, y) = average(at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1),
                                    at(2 * x + 1, 2 * y + 1));
        }
    }
    return half;
}

void Raster::lay(const Raster& top, int x, int y)
{
    for (int row = 0; row < top._height; ++row)
    {
        for (int column = 0; column < top._width; ++column)
        {
            Color& pixel = at(x + column, y + row);
            pixel = over(top.at(column, row), pixel);
        }
    }
}

std::string Raster::toPng() const
{
    // libpng reads these colours as raw bytes, so a `Color` has to be exactly red, green, blue and
    // alpha in that order.
    std::vector<Color> pixels(_pixels.size());
    std::ranges::transform(_pixels, pixels.begin(), withoutAlphaMultiplied);

    // Light compression is several times quicker to write, and quicker for the game to read too.
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = png_uint_32(_width),
                    .height = png_uint_32(_height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // This is an upper bound. Writing sets `size` to the bytes really used, and the string is cut
    // to that.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&image, bytes.data(), &size, false, pixels.data(), 0, nullptr))
        throw std::runtime_error(image.message);
    bytes.resize(size);
    return bytes;
}

} // namespace bake
