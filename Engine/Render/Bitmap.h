#pragma once

#include "Engine/Core/Color.h"

#include <filesystem>
#include <string>
#include <vector>

struct SDL_Surface;

namespace engine
{

/// Pixels in memory, row by row from the first, with alpha not multiplied in.
class Bitmap
{
public:
    Bitmap() = default;
    Bitmap(int width, int height, Color fill = transparent);

    /// The pixels of a picture file, the top row first. A bad file is reported and gives an empty bitmap.
    static Bitmap load(const std::string& name);
    /// The pixels of a PNG file's bytes. Throws `ContentError`.
    static Bitmap decode(const std::string& bytes);
    /// The pixels of a surface, which it frees. Throws `ContentError` for null.
    static Bitmap take(SDL_Surface* surface);

    int width() const { return _width; }
    int height() const { return _height; }
    bool isEmpty() const { return _pixels.empty(); }
    /// The pixel in a column and a row; transparent outside the bitmap.
    Color at(int column, int row) const;
    std::vector<Color>& pixels() { return _pixels; }
    const std::vector<Color>& pixels() const { return _pixels; }

    /// Puts the rows in the reverse order.
    void flipRows();
    /// Takes alpha out of pixels that were read back from drawing.
    void unpremultiply();
    /// Writes a PNG file whole or not at all. Answers whether it did; a failure is logged as a warning.
    [[nodiscard]] bool savePng(const std::filesystem::path& path) const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Color> _pixels;
};

} // namespace engine
