#pragma once

#include "Engine/Render/Material.h"

#include <vector>

namespace engine
{

/// Quads that wait to be drawn, as runs of one material each, in the order in which they will be drawn. Only
/// the renderer uses it.
///
/// A quad joins the latest run of its material when no quad that has come since that run overlaps it: since
/// they share no pixel, drawing it earlier looks the same. So pictures that take turns without touching, such
/// as the frames and the icons of a grid, are a draw call each and not a call a cell.
class Batch
{
public:
    /// The runs that a quad may jump back over, at most; the oldest is drawn when there would be more.
    static constexpr size_t mostRuns = 24;

    Batch();
    Batch(const Batch&) = delete;
    ~Batch();

    bool isEmpty() const { return _runs.empty(); }
    /// Whether the next quad might need a run of its own that there is no room for.
    bool isFull() const { return _runs.size() >= mostRuns; }
    /// Whether a quad shows its texture at so much less than its size that it is drawn from mipmaps: below
    /// about half along both axes, or below about a third along either.
    /// `pixelsPerUnit` is the density of the target.
    static bool isShrunk(const Quad& quad, const Texture& texture, float pixelsPerUnit);

    /// `pixelsPerUnit` is the density of the target.
    void add(const Material& material, const Quad& quad, float pixelsPerUnit);
    /// The program that the oldest run asks for, or null, and how many quads it has.
    Program* program() const { return _runs.front().material.program; }
    size_t size() const { return _runs.front().quads.size(); }
    /// Whether the oldest run is of colour alone, with no texture and no program of its own.
    bool isPlainColour() const { return !_runs.front().material.texture && !program(); }
    /// Draws the oldest run with the program that is in use, and lets go of it.
    void draw();

private:
    struct Run
    {
        Material material;
        // A sprite may be destroyed between being drawn and the draw call.
        std::array<Ptr<Ref>, 3> held;
        std::vector<Quad> quads;
        std::vector<Rect> boxes;
        Rect bounds;
        bool shrunk = false;
        bool opaque = true;

        bool overlaps(const Rect& box) const;
    };

    Run& runFor(const Material& material, const Rect& box);
    void bindMaterial(const Run& run);

    std::vector<Run> _runs;
    // Emptied runs, whose storage the next ones reuse.
    std::vector<Run> _spare;
    Ptr<Texture> _plainWhite;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
};

} // namespace engine
