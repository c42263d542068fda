#pragma once

#include "Engine/Render/Material.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace engine
{

/// Holds back the quads that are drawn one after another into one target under one clip and stencil, and
/// hands them on without what later quads hide: filling a pixel that is covered again costs as much as one
/// that shows.
///
/// A quad hides what lies under its covers: where it is upright, normally blended, untinted by alpha and
/// drawn with the ordinary program, and its texture is fully opaque (see `InkMap::solidBoxes`), it leaves
/// nothing of what was there. Each cover keeps a pixel away from its edges, so that the earlier quads never
/// depend on how the rasteriser splits an edge. An earlier quad that is upright is cut around the covers into
/// a few boxes; any other quad is left out only when one cover holds it whole.
class Occlusion
{
public:
    /// Draws a quad in the target that has `pixelsPerUnit`.
    using Draw = std::function<void(const Material&, const Quad&, float pixelsPerUnit)>;

    bool isEmpty() const { return _held.empty(); }
    /// Holds a quad back. `mayCover` says whether it may hide what was held before it.
    void hold(const Material& material, const Quad& quad, float pixelsPerUnit, bool mayCover);
    /// Holds the parts that stand for one quad, whose covers `whole` gives.
    void hold(const Material& material, const Quad& whole, const std::vector<Quad>& parts,
              float pixelsPerUnit, bool mayCover);
    /// Hands on what is held, in its order and less what later quads hide, and forgets it.
    void release(const Draw& draw);

    /// The boxes, in the units of the quad, where it hides all that lies behind.
    static std::vector<Rect> coversOf(const Material& material, const Quad& quad, float pixelsPerUnit);

private:
    struct Held
    {
        Material material;
        Quad quad;
        float pixelsPerUnit = 1;
        int order = 0;
    };
    struct Cover
    {
        Rect box;
        int order = 0;
    };

    void keepAlive(const Material& material);
    void addCovers(const Material& material, const Quad& whole, float pixelsPerUnit);
    // Appends the parts of the quad that the covers leave to `shown`; false when it keeps it whole.
    bool cut(const Held& held, const std::vector<Rect>& covers, std::vector<Quad>& shown) const;

    std::vector<Held> _held;
    std::vector<Cover> _covers;
    // A sprite may be destroyed between being drawn and being handed on.
    std::vector<Ptr<Ref>> _alive;
    int _order = 0;
    // Kept to spare allocations.
    static constexpr size_t whole = SIZE_MAX;
    std::vector<Rect> _active;
    std::vector<std::pair<size_t, size_t>> _cuts;
    std::vector<Quad> _shown;
};

} // namespace engine
