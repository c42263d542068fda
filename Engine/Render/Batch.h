#pragma once

#include "Engine/Render/Material.h"

#include <vector>

namespace engine
{

/// Quads of one material that wait to be drawn in one call. Only the renderer uses it.
class Batch
{
public:
    Batch();
    Batch(const Batch&) = delete;
    ~Batch();

    bool isEmpty() const { return _quads.empty(); }
    size_t size() const { return _quads.size(); }
    /// Whether a quad of that material can join.
    bool accepts(const Material& material) const;
    /// `pixelsPerUnit` is the density of the target.
    void add(const Material& material, const Quad& quad, float pixelsPerUnit);
    /// The program that its quads ask for, or null.
    Program* program() const { return _material.program; }
    /// Draws the quads with the program that is in use, and empties the batch.
    void draw();

private:
    void bindMaterial();

    Material _material;
    // A sprite may be destroyed between being drawn and the draw call.
    std::array<Ptr<Ref>, 3> _held;
    Ptr<Texture> _plainWhite;
    std::vector<Quad> _quads;
    bool _shrunk = false;
    bool _opaque = true;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
};

} // namespace engine
