#include "Engine/Render/Occlusion.h"

#include "Engine/Render/Trim.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vector_relational.hpp>

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

// Smaller covers seldom hide enough to pay for the test, and for the edges of the parts they cut.
constexpr float smallestCoverPixels = 32 * 32;
// What is hidden of a quad must be at least this much to be worth cutting it for.
constexpr float smallestCutPixels = 32 * 32;
// The covers that a quad is tested against, and the parts that it may be cut into.
constexpr size_t mostCovers = 32;
constexpr size_t mostPieces = 16;
// Mipmaps blend wider squares of texels the smaller a picture is drawn; below this no cover is worth it.
constexpr int deepestLevel = 3;
// A picture drawn at about its own size may still be sampled a little from its first mipmap.
constexpr float surelyEnlarged = 0.999f;

float area(const Rect& box)
{
    return box.size.width * box.size.height;
}

bool holdsArea(const Rect& box)
{
    return box.size.width > 0 && box.size.height > 0;
}

Rect boundsOf(const Quad& quad)
{
    Rect box = Rect::between(quad[0].position, quad[0].position);
    for (const Vertex& corner : quad)
        box = box.united(Rect::between(corner.position, corner.position));
    return box;
}

Rect shrunkBy(const Rect& box, float margin)
{
    return {box.minX() + margin, box.minY() + margin, box.size.width - 2 * margin,
            box.size.height - 2 * margin};
}

bool holdsWhole(const Rect& outer, const Rect& inner)
{
    return outer.minX() <= inner.minX() && outer.minY() <= inner.minY() && outer.maxX() >= inner.maxX() &&
           outer.maxY() >= inner.maxY();
}

// Adds what is left of `piece` once `cover` is taken away: up to four boxes.
void subtract(const Rect& piece, const Rect& hidden, std::vector<Rect>& left)
{
    const auto add = [&](float minX, float minY, float maxX, float maxY) {
        if (minX < maxX && minY < maxY)
            left.emplace_back(minX, minY, maxX - minX, maxY - minY);
    };
    add(piece.minX(), piece.minY(), piece.maxX(), hidden.minY());
    add(piece.minX(), hidden.maxY(), piece.maxX(), piece.maxY());
    add(piece.minX(), hidden.minY(), hidden.minX(), hidden.maxY());
    add(hidden.maxX(), hidden.minY(), piece.maxX(), hidden.maxY());
}

// A quad that is upright, of one colour, and whose texture coordinates change evenly along its sides, so
// that any upright box of it is a quad that looks the same there.
bool isCuttable(const Quad& quad)
{
    constexpr float slack = 1e-6f;
    const Vec2 fourth = quad[1].texCoord + quad[2].texCoord - quad[0].texCoord;
    return isUpright(quad) &&
           glm::all(glm::lessThanEqual(glm::abs(fourth - quad[3].texCoord), Vec2(slack))) &&
           std::ranges::all_of(quad, [&](const Vertex& corner) { return corner.color == quad[0].color; });
}

// The shares along the quad's first and second sides at which a span of positions begins and ends, the
// lower share first, with the position that gives each.
struct Span
{
    float lowShare;
    float highShare;
    float lowAt;
    float highAt;

    static Span of(float from, float to, float origin, float extent)
    {
        const float fromShare = (from - origin) / extent;
        const float toShare = (to - origin) / extent;
        return fromShare <= toShare ? Span{fromShare, toShare, from, to} : Span{toShare, fromShare, to, from};
    }
};

Vec2 lerp(Vec2 from, Vec2 to, float share)
{
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

// The part of a cuttable quad inside an upright box.
Quad partIn(const Quad& quad, const Rect& box)
{
    // Its first side runs along x or along y.
    const bool acrossX = quad[0].position.y == quad[1].position.y;
    const Vec2 origin = quad[0].position;
    const Vec2 across = quad[1].position - origin;
    const Vec2 up = quad[2].position - origin;
    const Span first = acrossX ? Span::of(box.minX(), box.maxX(), origin.x, across.x)
                               : Span::of(box.minY(), box.maxY(), origin.y, across.y);
    const Span second = acrossX ? Span::of(box.minY(), box.maxY(), origin.y, up.y)
                                : Span::of(box.minX(), box.maxX(), origin.x, up.x);

    Quad part = quad;
    for (size_t corner = 0; corner < part.size(); ++corner)
    {
        const bool far = corner & 1;
        const bool high = corner & 2;
        const float alongFirst = far ? first.highAt : first.lowAt;
        const float alongSecond = high ? second.highAt : second.lowAt;
        part[corner].position = acrossX ? Vec2(alongFirst, alongSecond) : Vec2(alongSecond, alongFirst);
        const float firstShare = far ? first.highShare : first.lowShare;
        const float secondShare = high ? second.highShare : second.lowShare;
        part[corner].texCoord = lerp(lerp(quad[0].texCoord, quad[1].texCoord, firstShare),
                                     lerp(quad[2].texCoord, quad[3].texCoord, firstShare), secondShare);
    }
    return part;
}

} // namespace

void Occlusion::keepAlive(const Material& material)
{
    if (!_held.empty() && _held.back().material == material)
        return;
    for (Ref* used : std::initializer_list<Ref*>{material.texture, material.program, material.secondTexture})
    {
        if (used)
            _alive.emplace_back(used);
    }
}

void Occlusion::hold(const Material& material, const Quad& quad, float pixelsPerUnit, bool mayCover)
{
    keepAlive(material);
    ++_order;
    _held.push_back({material, quad, pixelsPerUnit, _order});
    if (mayCover)
        addCovers(material, quad, pixelsPerUnit);
}

void Occlusion::hold(const Material& material, const Quad& whole, const std::vector<Quad>& parts,
                     float pixelsPerUnit, bool mayCover)
{
    keepAlive(material);
    ++_order;
    for (const Quad& part : parts)
        _held.push_back({material, part, pixelsPerUnit, _order});
    if (mayCover)
        addCovers(material, whole, pixelsPerUnit);
}

void Occlusion::addCovers(const Material& material, const Quad& whole, float pixelsPerUnit)
{
    for (const Rect& box : coversOf(material, whole, pixelsPerUnit))
        _covers.push_back({box, _order});
}

std::vector<Rect> Occlusion::coversOf(const Material& material, const Quad& quad, float pixelsPerUnit)
{
    std::vector<Rect> covers;
    const bool untinted =
        std::ranges::all_of(quad, [](const Vertex& corner) { return corner.color.a == fullOpacity; });
    if (material.blend != Blend::Normal || material.program || !untinted || !isUpright(quad))
        return covers;

    const float margin = 1 / pixelsPerUnit;
    const auto add = [&](const Rect& box) {
        const Rect inside = shrunkBy(box, margin);
        if (holdsArea(inside) && area(inside) * pixelsPerUnit * pixelsPerUnit >= smallestCoverPixels)
            covers.push_back(inside);
    };
    if (!material.texture)
    {
        add(boundsOf(quad));
        return covers;
    }

    // The texture coordinates must form an upright box inside the texture, as the corners' do.
    const Texture& texture = *material.texture;
    const Vec2 first = quad[0].texCoord;
    const Vec2 last = quad[3].texCoord;
    if (!texture.ink().isKnown() || texture.ink().solidBoxes().empty() ||
        quad[1].texCoord != Vec2(last.x, first.y) || quad[2].texCoord != Vec2(first.x, last.y) ||
        first.x == last.x || first.y == last.y)
        return covers;
    const Vec2 texels(texture.pixelWidth(), texture.pixelHeight());
    const Vec2 shownLow = glm::min(first, last) * texels;
    const Vec2 shownHigh = glm::max(first, last) * texels;
    if (glm::any(glm::lessThan(shownLow, Vec2(0))) || glm::any(glm::greaterThan(shownHigh, texels)))
        return covers;

    // Drawn smaller than its texels, it may be sampled from mipmaps, whose texels reach further.
    const Vec2 across = quad[1].position - quad[0].position;
    const Vec2 up = quad[2].position - quad[0].position;
    const float scale = std::min(glm::length(across) / std::abs(last.x - first.x) / texels.x,
                                 glm::length(up) / std::abs(last.y - first.y) / texels.y) *
                        pixelsPerUnit;
    // A picture squeezed to nothing, as a popup is when it starts to grow, hides nothing.
    if (!(scale > 0))
        return covers;
    int level = 0;
    if (scale < surelyEnlarged)
        level = int(std::floor(std::log2(1 / scale))) + 1;
    if (level > deepestLevel)
        return covers;
    const float reach = level == 0 ? 0 : float((2 << level) - 1);

    const auto at = [&](Vec2 texel) {
        const Vec2 share = (texel / texels - first) / (last - first);
        return quad[0].position + share.x * across + share.y * up;
    };
    for (const TexelBox& solid : texture.ink().solidBoxes())
    {
        const Vec2 low = glm::max(Vec2(solid.left, solid.top) + reach, shownLow);
        const Vec2 high = glm::min(Vec2(solid.right, solid.bottom) - reach, shownHigh);
        if (low.x < high.x && low.y < high.y)
            add(Rect::between(glm::min(at(low), at(high)), glm::max(at(low), at(high))));
    }
    return covers;
}

bool Occlusion::cut(const Held& held, const std::vector<Rect>& covers, std::vector<Quad>& shown) const
{
    if (!isCuttable(held.quad))
        return false;

    std::vector<Rect> pieces{boundsOf(held.quad)};
    bool changed = false;
    const float pixelArea = held.pixelsPerUnit * held.pixelsPerUnit;
    for (const Rect& cover : covers)
    {
        std::vector<Rect> left;
        bool cutHere = false;
        for (const Rect& piece : pieces)
        {
            const Rect hidden = piece.intersection(cover);
            if (!holdsArea(hidden) || (hidden != piece && area(hidden) * pixelArea < smallestCutPixels))
            {
                left.push_back(piece);
                continue;
            }
            subtract(piece, hidden, left);
            cutHere = true;
        }
        if (left.size() > mostPieces)
            break;
        if (cutHere)
        {
            pieces = std::move(left);
            changed = true;
        }
        if (pieces.empty())
            break;
    }
    if (!changed)
        return false;

    for (const Rect& piece : pieces)
        shown.push_back(partIn(held.quad, piece));
    return true;
}

void Occlusion::release(const Draw& draw)
{
    // From the last quad back, gathering the covers of the quads after each one. Each quad is drawn whole,
    // hidden, or as the parts of `_shown` that `_cuts` gives.
    _cuts.assign(_held.size(), {0, whole});
    _shown.clear();
    _active.clear();
    auto cover = _covers.rbegin();
    for (size_t index = _held.size(); index-- > 0;)
    {
        const Held& held = _held[index];
        for (; cover != _covers.rend() && cover->order > held.order; ++cover)
        {
            // The largest first, since they hide most for the fewest parts; the smallest go when too many.
            const auto larger = [](const Rect& a, const Rect& b) { return area(a) > area(b); };
            _active.insert(std::ranges::upper_bound(_active, cover->box, larger), cover->box);
            if (_active.size() > mostCovers)
                _active.pop_back();
        }
        if (_active.empty())
            continue;
        const Rect bounds = boundsOf(held.quad);
        const size_t first = _shown.size();
        if (std::ranges::any_of(_active, [&](const Rect& each) { return holdsWhole(each, bounds); }))
            _cuts[index] = {first, 0};
        else if (cut(held, _active, _shown))
            _cuts[index] = {first, _shown.size() - first};
    }

    for (size_t index = 0; index < _held.size(); ++index)
    {
        const Held& held = _held[index];
        const auto [first, count] = _cuts[index];
        if (count == whole)
            draw(held.material, held.quad, held.pixelsPerUnit);
        else
            for (size_t part = first; part < first + count; ++part)
                draw(held.material, _shown[part], held.pixelsPerUnit);
    }
    _held.clear();
    _covers.clear();
    _alive.clear();
    _order = 0;
}

} // namespace engine
