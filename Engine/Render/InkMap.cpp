#include "Engine/Render/InkMap.h"

#include <glm/vec2.hpp>

#include <algorithm>

namespace engine
{

namespace
{

// Small cells follow the ink closely, large ones make fewer quads: about this many along the longer side.
constexpr int cellsAlongLongerSide = 32;
constexpr int smallestCell = 8;
constexpr int largestCell = 32;

// Each solid box is tested against what lies behind it, so a few large ones do.
constexpr int mostSolidBoxes = 4;

struct CellSpan
{
    glm::ivec2 first{0, 0};
    glm::ivec2 last{-1, -1};
};

// The first and last cell of the largest box of taken cells: for each row, the runs of taken cells that end
// there stand as bars, and the largest box under them is found with a stack of rising bars.
CellSpan largestBox(const std::vector<bool>& taken, int columns, int rows)
{
    CellSpan best;
    int bestArea = 0;
    std::vector<int> heights(size_t(columns) + 1, 0);
    std::vector<int> rising;
    for (int row = 0; row < rows; ++row)
    {
        for (int column = 0; column < columns; ++column)
            heights[size_t(column)] = taken[size_t(row * columns + column)] ? heights[size_t(column)] + 1 : 0;
        rising.clear();
        for (int column = 0; column <= columns; ++column)
        {
            while (!rising.empty() && heights[size_t(rising.back())] >= heights[size_t(column)])
            {
                const int height = heights[size_t(rising.back())];
                rising.pop_back();
                const int from = rising.empty() ? 0 : rising.back() + 1;
                if (height * (column - from) > bestArea)
                {
                    bestArea = height * (column - from);
                    best = {{from, row - height + 1}, {column - 1, row}};
                }
            }
            rising.push_back(column);
        }
    }
    return best;
}

int cellSideFor(int width, int height)
{
    return std::clamp(std::max(width, height) / cellsAlongLongerSide, smallestCell, largestCell);
}

} // namespace

InkMap::InkMap(const Bitmap& bitmap)
    : _width(bitmap.width()), _height(bitmap.height()), _cellSide(cellSideFor(_width, _height)),
      _columns((_width + _cellSide - 1) / _cellSide), _rows((_height + _cellSide - 1) / _cellSide),
      _inked(size_t(_columns * _rows), false)
{
    const auto mark = [&](int column, int row) {
        if (column >= 0 && column < _columns && row >= 0 && row < _rows)
            _inked[size_t(row * _columns + column)] = true;
    };
    // A texel on a cell's edge is also sampled by the neighbouring cell's pixels.
    const auto neighbours = [&](int at) {
        const int inCell = at % _cellSide;
        return inCell == 0 ? -1 : inCell == _cellSide - 1 ? 1 : 0;
    };

    const Color* pixel = bitmap.pixels().data();
    for (int y = 0; y < _height; ++y)
    {
        const int row = y / _cellSide;
        const int otherRow = row + neighbours(y);
        for (int x = 0; x < _width; ++x, ++pixel)
        {
            if (pixel->a == 0)
                continue;
            const int column = x / _cellSide;
            const int otherColumn = column + neighbours(x);
            mark(column, row);
            mark(otherColumn, row);
            mark(column, otherRow);
            mark(otherColumn, otherRow);
        }
    }

    // Runs along each row of cells, each one extending the box of the row above when it has the same ends.
    std::vector<size_t> endingAbove;
    for (int row = 0; row < _rows; ++row)
    {
        std::vector<size_t> endingHere;
        for (int column = 0; column < _columns;)
        {
            if (!isInked(column, row))
            {
                ++column;
                continue;
            }
            const int first = column;
            while (column < _columns && isInked(column, row))
                ++column;
            const TexelBox run{cell(first, row).left, cell(first, row).top, cell(column - 1, row).right,
                               cell(first, row).bottom};

            const auto same = std::ranges::find_if(endingAbove, [&](size_t index) {
                return _boxes[index].left == run.left && _boxes[index].right == run.right;
            });
            if (same != endingAbove.end())
            {
                _boxes[*same].bottom = run.bottom;
                endingHere.push_back(*same);
            }
            else
            {
                endingHere.push_back(_boxes.size());
                _boxes.push_back(run);
            }
        }
        endingAbove = std::move(endingHere);
    }

    std::vector<bool> solid(size_t(_columns * _rows), true);
    pixel = bitmap.pixels().data();
    for (int y = 0; y < _height; ++y)
    {
        for (int x = 0; x < _width; ++x, ++pixel)
        {
            if (pixel->a != fullOpacity)
                solid[size_t((y / _cellSide) * _columns + x / _cellSide)] = false;
        }
    }
    // The largest boxes of solid cells, one after another, since a round shape would give many thin runs.
    for (int box = 0; box < mostSolidBoxes; ++box)
    {
        const auto [first, last] = largestBox(solid, _columns, _rows);
        if (last.x < first.x)
            break;
        for (int row = first.y; row <= last.y; ++row)
        {
            for (int column = first.x; column <= last.x; ++column)
                solid[size_t(row * _columns + column)] = false;
        }
        const TexelBox texels{cell(first.x, first.y).left + 1, cell(first.x, first.y).top + 1,
                              cell(last.x, last.y).right - 1, cell(last.x, last.y).bottom - 1};
        if (texels.left < texels.right && texels.top < texels.bottom)
            _solidBoxes.push_back(texels);
    }
}

TexelBox InkMap::cell(int column, int row) const
{
    return {column * _cellSide, row * _cellSide, std::min((column + 1) * _cellSide, _width),
            std::min((row + 1) * _cellSide, _height)};
}

} // namespace engine
