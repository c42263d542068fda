#pragma once

#include "Engine/Render/Bitmap.h"

#include <vector>

namespace engine
{

/// A box of whole texels, from the texture's top left corner.
struct TexelBox
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int area() const { return (right - left) * (bottom - top); }
    bool operator==(const TexelBox&) const = default;
};

/// Which parts of a picture can show anything, found once when it is loaded. A blank pixel costs as much to
/// fill as an inked one, and most pictures stand on wide blank margins, so a quad draws only these parts.
///
/// The picture is cut into square cells. A cell counts as inked when it, or a texel next to it, has any
/// alpha, since filtering blends a texel with its neighbours: what lies outside every inked cell samples
/// nothing but blank texels, and drawing it or not looks the same. A cell counts as solid when all its
/// texels are fully opaque: what is drawn of it hides everything behind.
class InkMap
{
public:
    /// Knows nothing, as for a texture that is drawn into: the whole of it may show.
    InkMap() = default;
    /// Reads the alpha of a picture's pixels.
    explicit InkMap(const Bitmap& bitmap);

    /// Whether it was read from pixels at all.
    bool isKnown() const { return _cellSide > 0; }
    /// In texels; the cells of the last column and row may be narrower.
    int cellSide() const { return _cellSide; }
    int columns() const { return _columns; }
    int rows() const { return _rows; }
    bool isInked(int column, int row) const { return _inked[size_t(row * _columns + column)]; }
    /// The inked cells joined into as few boxes as runs of cells along rows, and runs of equal rows, give.
    const std::vector<TexelBox>& boxes() const { return _boxes; }
    /// The few largest boxes of solid cells, apart, each shrunk by a texel on every side so that filtering
    /// inside them reaches solid texels alone.
    const std::vector<TexelBox>& solidBoxes() const { return _solidBoxes; }
    /// The box of a cell, cut to the picture.
    TexelBox cell(int column, int row) const;

private:
    int _width = 0;
    int _height = 0;
    int _cellSide = 0;
    int _columns = 0;
    int _rows = 0;
    std::vector<bool> _inked;
    std::vector<TexelBox> _boxes;
    std::vector<TexelBox> _solidBoxes;
};

} // namespace engine
