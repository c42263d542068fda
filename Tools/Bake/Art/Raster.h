#pragma once

#include "Engine/Core/Color.h"

#include <string>
#include <vector>

namespace bake
{

/// Pixels to a design unit in which all art is drawn. The plain pictures are these halved.
inline constexpr int density = 2;

/// The longest side of a picture or a sheet in design units, so that any machine can take its dense form.
inline constexpr int longestSide = 4096;

/// Whole pixels, counted from the top left.
struct PixelBox
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
};

/// Pixels with alpha multiplied in, the top row first.
class Raster
{
public:
    /// Transparent.
    Raster(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    engine::Color& at(int x, int y) { return _pixels[size_t(y) * _width + x]; }
    engine::Color at(int x, int y) const { return _pixels[size_t(y) * _width + x]; }

    /// The box around all pixels that are not transparent.
    PixelBox ink() const;
    /// Half as wide and half as high.
    Raster halved() const;
    /// Lays another raster over this one, with its top left corner at a pixel. It has to fit.
    void lay(const Raster& top, int x, int y);
    /// The bytes of a PNG file.
    std::string toPng() const;

private:
    int _width;
    int _height;
    std::vector<engine::Color> _pixels;
};

} // namespace bake
