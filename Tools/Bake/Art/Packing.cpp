#include "Tools/Bake/Art/Packing.h"

#include "Engine/Core/ContentError.h"

#include <fmt/core.h>
#include <pugixml.hpp>

#include <optional>
#include <sstream>

namespace bake
{

using namespace engine;

namespace
{

// Each frame has a cell of whole blocks. A block is one pixel of the third mipmap, so no pixel down to that
// one mixes two cells, and with half a block of border none of another cell is sampled either.
constexpr int block = 8;
constexpr int border = block / 2;

struct Cell
{
    const std::string* name;
    const Raster* picture;
    PixelBox box;
};

int cellSide(int pixels)
{
    return (pixels / density + 2 * border + block - 1) / block * block;
}

// Places the cells in rows no wider than `widest`, and answers the box around them.
PixelBox shelve(std::vector<Cell>& cells, int widest)
{
    PixelBox all;
    int x = 0;
    int y = 0;
    for (Cell& cell : cells)
    {
        if (x + cell.box.width > widest)
        {
            x = 0;
            y = all.height;
        }
        cell.box.x = x;
        cell.box.y = y;
        x += cell.box.width;
        all.width = std::max(all.width, x);
        all.height = std::max(all.height, y + cell.box.height);
    }
    return all;
}

// Of the sheets that are small enough takes the one with the shortest edges, which is compact and squarish.
PixelBox arrange(std::vector<Cell>& cells)
{
    std::ranges::stable_sort(cells, std::greater(), [](const Cell& cell) { return cell.box.height; });
    std::optional<PixelBox> best;
    for (int widest = block; widest <= longestSide; widest += block)
    {
        const PixelBox all = shelve(cells, widest);
        if (std::max(all.width, all.height) <= longestSide &&
            (!best || all.width + all.height < best->width + best->height))
            best = all;
    }
    if (!best)
        throw ContentError(fmt::format("the frames do not fit into {0} x {0}", longestSide));
    return shelve(cells, best->width);
}

// The border repeats the picture's edge, so that a frame is filtered as a texture of its own would be.
void fill(Raster& texture, const Cell& cell)
{
    const Raster& picture = *cell.picture;
    for (int y = 0; y < cell.box.height * density; ++y)
    {
        const int row = std::clamp(y - border * density, 0, picture.height() - 1);
        for (int x = 0; x < cell.box.width * density; ++x)
        {
            const int column = std::clamp(x - border * density, 0, picture.width() - 1);
            texture.at(cell.box.x * density + x, cell.box.y * density + y) = picture.at(column, row);
        }
    }
}

pugi::xml_node addMember(pugi::xml_node dictionary, const std::string& key, const char* kind)
{
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(kind);
}

} // namespace

std::string PackedSheet::toPropertyList(const std::string& textureName) const
{
    pugi::xml_document document;
    const pugi::xml_node root = document.append_child("plist").append_child("dict");
    addMember(root, "texture", "string").text() = textureName.c_str();
    const pugi::xml_node list = addMember(root, "frames", "dict");
    for (const auto& [name, box] : frames)
    {
        pugi::xml_node numbers = addMember(list, name, "array");
        for (const int number : {box.x, box.y, box.width, box.height})
            numbers.append_child("integer").text() = number;
    }
    std::ostringstream text;
    document.save(text);
    return text.str();
}

PackedSheet packSheet(const std::map<std::string, Raster>& pictures)
{
    std::vector<Cell> cells;
    for (const auto& [name, picture] : pictures)
        cells.push_back({&name, &picture, {0, 0, cellSide(picture.width()), cellSide(picture.height())}});
    const PixelBox all = arrange(cells);

    PackedSheet sheet{Raster(all.width * density, all.height * density)};
    for (const Cell& cell : cells)
    {
        fill(sheet.texture, cell);
        sheet.frames[*cell.name] = {cell.box.x + border, cell.box.y + border, cell.picture->width() / density,
                                    cell.picture->height() / density};
    }
    return sheet;
}

Raster packRow(const std::vector<Raster>& cells)
{
    const int width = cells.front().width();
    const int height = cells.front().height();
    if (width * std::ssize(cells) > std::ptrdiff_t(longestSide) * density)
        throw ContentError(fmt::format("the row would be longer than {}", longestSide));

    Raster row(width * int(cells.size()), height);
    for (int i = 0; const Raster& cell : cells)
    {
        if (cell.width() != width || cell.height() != height)
            throw ContentError("the cells differ in size: give them one canvas");
        row.lay(cell, width * i++, 0);
    }
    return row;
}

} // namespace bake
