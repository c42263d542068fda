#include "Engine/Render/Batch.h"

#include <GLES3/gl3.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cstddef>
#include <limits>

namespace engine
{

namespace
{

// As many as 16-bit indices can reach.
constexpr size_t mostQuads = 16384;
constexpr std::array<GLushort, 6> twoTriangles{0, 1, 2, 2, 1, 3};

void describeAttribute(Program::Attribute attribute, int count, GLenum type, size_t offset)
{
    glEnableVertexAttribArray(attribute);
    // GL takes the offset into the bound buffer in the place of a pointer.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<void*>(offset)); // NOLINT(performance-no-int-to-ptr)
}

void applyBlend(Blend blend)
{
    switch (blend)
    {
    case Blend::Normal:
        return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Add:
        return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    case Blend::Erase:
        return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::Keep:
        return glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
    }
}

} // namespace

Batch::Batch() : _plainWhite(make<Texture>(Bitmap(1, 1, white)))
{
    _plainWhite->setSmooth(false);

    std::vector<GLushort> indices;
    for (size_t quad = 0; quad < mostQuads; ++quad)
    {
        for (const GLushort corner : twoTriangles)
            indices.push_back(GLushort(quad * Quad().size() + corner));
    }

    // Bound once and for all: nothing else in the engine draws.
    glGenVertexArrays(1, &_vertexArray);
    glBindVertexArray(_vertexArray);
    glGenBuffers(1, &_indexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(GLushort)), indices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &_vertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    describeAttribute(Program::Position, 2, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(Program::TexCoord, 2, GL_FLOAT, offsetof(Vertex, texCoord));
    describeAttribute(Program::VertexColor, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

Batch::~Batch()
{
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

bool Batch::isShrunk(const Quad& quad, const Texture& texture, float pixelsPerUnit)
{
    // Down to about half its size a picture looks crisper without mipmaps than with them. A mipmap is chosen
    // by the more shrunk axis and so blurs the other one too: a card squashed along one axis alone keeps its
    // texels until that axis is so shrunk that it would shimmer.
    constexpr float mipmapsBelowScale = 0.55f;
    constexpr float mipmapsBelowOneAxisScale = 0.3f;

    const Vec2 texels(texture.pixelWidth(), texture.pixelHeight());
    // The squared scale along the edge from the first corner to `corner`; a texture edge of no length is
    // never shrunk.
    const auto squaredScaleTowards = [&](const Vertex& corner) {
        const Vec2 onScreen = (corner.position - quad[0].position) * pixelsPerUnit;
        const Vec2 inTexture = (corner.texCoord - quad[0].texCoord) * texels;
        const float squaredTexels = glm::dot(inTexture, inTexture);
        return squaredTexels > 0 ? glm::dot(onScreen, onScreen) / squaredTexels
                                 : std::numeric_limits<float>::infinity();
    };
    const float across = squaredScaleTowards(quad[1]);
    const float up = squaredScaleTowards(quad[2]);
    const auto below = [](float squared, float scale) { return squared < scale * scale; };
    return (below(across, mipmapsBelowScale) && below(up, mipmapsBelowScale)) ||
           below(across, mipmapsBelowOneAxisScale) || below(up, mipmapsBelowOneAxisScale);
}

bool Batch::Run::overlaps(const Rect& box) const
{
    if (!bounds.intersects(box))
        return false;
    return std::ranges::any_of(boxes, [&](const Rect& each) { return each.intersects(box); });
}

Batch::Run& Batch::runFor(const Material& material, const Rect& box)
{
    for (auto run = _runs.rbegin(); run != _runs.rend(); ++run)
    {
        if (run->material == material && run->quads.size() < mostQuads)
            return *run;
        if (run->overlaps(box))
            break;
    }

    Run& fresh = _runs.emplace_back();
    if (!_spare.empty())
    {
        fresh = std::move(_spare.back());
        _spare.pop_back();
    }
    fresh.material = material;
    fresh.held = {material.texture, material.program, material.secondTexture};
    fresh.bounds = box;
    fresh.shrunk = false;
    fresh.opaque = material.blend == Blend::Normal && !material.program &&
                   (!material.texture || material.texture->isOpaque());
    return fresh;
}

void Batch::add(const Material& material, const Quad& quad, float pixelsPerUnit)
{
    Rect box = Rect::between(quad[0].position, quad[0].position);
    for (const Vertex& corner : quad)
        box = box.united(Rect::between(corner.position, corner.position));

    Run& run = runFor(material, box);
    run.shrunk = run.shrunk || (material.texture && isShrunk(quad, *material.texture, pixelsPerUnit));
    for (const Vertex& corner : quad)
        run.opaque = run.opaque && corner.color.a == fullOpacity;
    run.quads.push_back(quad);
    run.boxes.push_back(box);
    run.bounds = run.bounds.united(box);
}

void Batch::bindMaterial(const Run& run)
{
    const Material& material = run.material;
    if (material.program)
    {
        glActiveTexture(GL_TEXTURE1);
        (material.secondTexture ? material.secondTexture : _plainWhite.get())->bind(false);
        glActiveTexture(GL_TEXTURE0);
    }
    (material.texture ? material.texture : _plainWhite.get())->bind(run.shrunk);

    // Backgrounds are most of what is filled, and need not be blended.
    (run.opaque ? glDisable : glEnable)(GL_BLEND);
    applyBlend(material.blend);
}

void Batch::draw()
{
    Run& run = _runs.front();
    bindMaterial(run);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(run.quads.size() * sizeof(Quad)), run.quads.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, GLsizei(run.quads.size() * twoTriangles.size()), GL_UNSIGNED_SHORT, nullptr);

    run.quads.clear();
    run.boxes.clear();
    run.held = {};
    run.material = {};
    _spare.push_back(std::move(run));
    _runs.erase(_runs.begin());
}

} // namespace engine
