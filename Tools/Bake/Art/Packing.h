#pragma once

#include "Tools/Bake/Art/Raster.h"

#include <map>

namespace bake
{

/// Pictures packed into one.
struct PackedSheet
{
    Raster texture;
    /// In design units.
    std::map<std::string, PixelBox> frames;

    /// The property list that the engine reads, for the texture under that asset name.
    std::string toPropertyList(const std::string& textureName) const;
};

/// Packs dense pictures so that none shows in another down to an eighth of its size. Throws `ContentError`.
PackedSheet packSheet(const std::map<std::string, Raster>& pictures);

/// Sets dense pictures of one size side by side. Throws `ContentError`.
Raster packRow(const std::vector<Raster>& cells);

} // namespace bake
