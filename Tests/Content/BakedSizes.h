#pragma once

#include <string>
#include <vector>

namespace tests
{

/// The size in design units of a baked picture, named from the assets' folder without ".png".
struct BakedSize
{
    std::string picture;
    int width;
    int height;
};

/// Expects each picture, and its double-density twin, to have its size: the screens are laid out against
/// them.
void expectBakedSizes(const std::vector<BakedSize>& sizes);

} // namespace tests
