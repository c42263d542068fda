#pragma once

#include "Engine/Render/Batch.h"
#include "Engine/Render/Occlusion.h"

#include <functional>
#include <optional>

namespace engine
{

/// Where drawing goes.
struct RenderTarget
{
    /// 0 is the view.
    unsigned framebuffer = 0;
    /// The pixels that are drawn to.
    Rect viewport;
    /// The design units that they show.
    Size size;
};

/// What has been drawn since the renderer was made.
struct RenderCounters
{
    long drawCalls = 0;
    long quads = 0;
    /// The area of those quads, in pixels of their targets.
    double pixelsFilled = 0;
};

/// Draws quads in the order they come, and joins neighbours of one material into one call without being
/// asked. Of a quad of a picture it draws only the parts that show some ink, and leaves out what a later,
/// opaque quad hides (see `Occlusion`).
class Renderer
{
public:
    Renderer();

    /// Clears the view to black and draws into its `viewport` from now on.
    void beginFrame(const Rect& viewport, Size designSize);
    void endFrame();
    /// Draws into another target until `popTarget`.
    void pushTarget(const RenderTarget& target);
    void popTarget();

    void draw(const Material& material, const Quad& quad);
    /// Fills the whole target, whatever is clipped. The colour is not premultiplied.
    void clear(Color color);
    /// The pixels of the target's viewport, the bottom row first and premultiplied.
    Bitmap readPixels();

    /// Cuts off what lies outside a box until `popClip`. Clips nest.
    void pushClip(const Rect& box);
    void popClip();
    /// Cuts off what lies outside, or inside, the shape that `drawShape` draws, until `popStencil`. Stencils
    /// nest.
    void pushStencil(const std::function<void()>& drawShape, float alphaThreshold, bool inverted);
    void popStencil();

    const RenderCounters& counters() const { return _counters; }
    /// Whether what later quads hide is left out; on unless turned off, which only changes the cost.
    void setOccluding(bool occluding);

private:
    struct Pass
    {
        RenderTarget target;
        std::vector<Rect> clips;
        int stencilDepth = 0;
    };

    bool mayTrim(const Material& material, const Quad& quad, float pixelsPerUnit) const;
    void addToBatch(const Material& material, const Quad& quad, float pixelsPerUnit);
    void flush();
    void drawOldestRun();
    void applyPass();
    void applyClip();
    void applyStencil();

    Batch _batch;
    Occlusion _occlusion;
    bool _occluding = true;
    Ptr<Program> _ordinaryProgram;
    Ptr<Program> _stencilProgram;
    Ptr<Program> _colourProgram;
    // Set while the shape of a stencil is drawn.
    std::optional<float> _stencilThreshold;
    std::vector<Pass> _passes;
    // The parts of the quad being drawn, kept to spare allocations.
    std::vector<Quad> _parts;
    RenderCounters _counters;
};

/// The running engine's renderer. A view must be open.
Renderer& renderer();

} // namespace engine
