#include "Engine/Render/Trim.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine
{

namespace
{

// Above this share of ink the edges of more parts cost more than the blank pixels that they spare: the
// rasteriser shades a block of pixels that an edge crosses once for each side. An upright quad is cut into
// few boxes, a turned one into many cells.
constexpr float uprightWorthCuttingBelow = 0.95f;
constexpr float turnedWorthCuttingBelow = 0.8f;
// Each part costs the rasteriser about as much as filling this many pixels, whatever its size: a small
// picture is not worth cutting into cells of a few pixels.
constexpr float pixelsThatAPartCosts = 512;

Vec2 lerp(Vec2 from, Vec2 to, float share)
{
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

// The texture coordinates of the quad, from its first corner's to its last's, when they form an upright box.
struct Mapping
{
    Vec2 first;
    Vec2 last;

    static std::optional<Mapping> of(const Quad& quad)
    {
        const Vec2 first = quad[0].texCoord;
        const Vec2 last = quad[3].texCoord;
        if (quad[1].texCoord != Vec2(last.x, first.y) || quad[2].texCoord != Vec2(first.x, last.y) ||
            first.x == last.x || first.y == last.y)
            return std::nullopt;
        return Mapping{first, last};
    }

    // How far a texture coordinate lies from the first corner's towards the last's.
    Vec2 shareOf(Vec2 texCoord) const { return (texCoord - first) / (last - first); }
};

// The part of the quad that shows the texture between two texture coordinates, each given as a share along
// it.
Quad partOf(const Quad& quad, const Mapping& mapping, Vec2 low, Vec2 high)
{
    Quad part = quad;
    const std::array<Vec2, 4> shares{low, Vec2(high.x, low.y), Vec2(low.x, high.y), high};
    for (size_t corner = 0; corner < part.size(); ++corner)
    {
        const Vec2& share = shares[corner];
        part[corner].position = lerp(lerp(quad[0].position, quad[1].position, share.x),
                                     lerp(quad[2].position, quad[3].position, share.x), share.y);
        part[corner].texCoord = {std::lerp(mapping.first.x, mapping.last.x, share.x),
                                 std::lerp(mapping.first.y, mapping.last.y, share.y)};
    }
    return part;
}

} // namespace

// A point's x then depends on one texture coordinate alone and its y on the other, exactly; parts that meet
// along a line then meet without a seam, wherever their corners lie.
bool isUpright(const Quad& quad)
{
    const auto along = [&](int a, int b) { return quad[a].position.x == quad[b].position.x; };
    const auto level = [&](int a, int b) { return quad[a].position.y == quad[b].position.y; };
    return (level(0, 1) && level(2, 3) && along(0, 2) && along(1, 3)) ||
           (along(0, 1) && along(2, 3) && level(0, 2) && level(1, 3));
}

bool trimToInk(const Quad& quad, const Texture& texture, float pixelsPerUnit, std::vector<Quad>& parts)
{
    const InkMap& ink = texture.ink();
    const std::optional<Mapping> mapping = Mapping::of(quad);
    if (!ink.isKnown() || !mapping)
        return false;

    // The texels that the quad shows, and the shares of the quad at which each inked box begins and ends.
    // Beyond the texture's edges its last texels are repeated, which the map does not tell.
    const Vec2 texels(texture.pixelWidth(), texture.pixelHeight());
    const Vec2 shownLow = glm::min(mapping->first, mapping->last) * texels;
    const Vec2 shownHigh = glm::max(mapping->first, mapping->last) * texels;
    if (glm::any(glm::lessThan(shownLow, Vec2(0))) || glm::any(glm::greaterThan(shownHigh, texels)))
        return false;
    struct Piece
    {
        Vec2 low;
        Vec2 high;
    };
    std::vector<Piece> pieces;
    float inked = 0;
    const auto take = [&](const TexelBox& box) {
        const Vec2 low = glm::max(Vec2(box.left, box.top), shownLow);
        const Vec2 high = glm::min(Vec2(box.right, box.bottom), shownHigh);
        if (low.x >= high.x || low.y >= high.y)
            return;
        inked += (high.x - low.x) * (high.y - low.y);
        // Ends that fall on the quad's own edges keep its very coordinates, so that its shares are 0 and 1.
        const auto coordinate = [&](Vec2 at) {
            Vec2 texCoord = at / texels;
            for (int axis = 0; axis < 2; ++axis)
            {
                if (at[axis] == shownLow[axis])
                    texCoord[axis] = std::min(mapping->first[axis], mapping->last[axis]);
                if (at[axis] == shownHigh[axis])
                    texCoord[axis] = std::max(mapping->first[axis], mapping->last[axis]);
            }
            return mapping->shareOf(texCoord);
        };
        pieces.push_back({coordinate(low), coordinate(high)});
    };

    const bool upright = isUpright(quad);
    if (upright)
    {
        std::ranges::for_each(ink.boxes(), take);
    }
    else
    {
        const int side = ink.cellSide();
        const int lastColumn = std::min(ink.columns() - 1, int(std::ceil(shownHigh.x)) / side);
        const int lastRow = std::min(ink.rows() - 1, int(std::ceil(shownHigh.y)) / side);
        for (int row = int(shownLow.y) / side; row <= lastRow; ++row)
        {
            for (int column = int(shownLow.x) / side; column <= lastColumn; ++column)
            {
                if (ink.isInked(column, row))
                    take(ink.cell(column, row));
            }
        }
    }

    const float shownTexels = (shownHigh.x - shownLow.x) * (shownHigh.y - shownLow.y);
    if (inked > (upright ? uprightWorthCuttingBelow : turnedWorthCuttingBelow) * shownTexels)
        return false;
    const Vec2 across = quad[1].position - quad[0].position;
    const Vec2 up = quad[2].position - quad[0].position;
    const float pixels = std::abs(across.x * up.y - across.y * up.x) * pixelsPerUnit * pixelsPerUnit;
    if (pixels * (1 - inked / shownTexels) < pixelsThatAPartCosts * float(pieces.size()))
        return false;
    for (const Piece& piece : pieces)
        parts.push_back(partOf(quad, *mapping, piece.low, piece.high));
    return true;
}

} // namespace engine
