/*
 * Takes quads through three stages: each is trimmed to its inked parts, held by `_occlusion`, then
 * moved into `_batch`, whose runs are drawn oldest first. Waiting quads are drawn with the target,
 * clip and stencil set at that moment, so a method that changes one of these flushes beforehand.
 * `_passes` keeps the clips and stencil depth of a target, and popping a target puts back those of
 * the one below. Clips, stencils and reading need an open pass, so `beginFrame` or `pushTarget`
 * comes first.
 */
#include "Engine/Render/Renderer.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Trim.h"

#include <GLES3/gl3.h>

#include <cmath>

namespace engine
{

namespace
{

constexpr int stencilBits = 8;

// The colour is flat, so a triangle takes it from one corner alone: all corners of a quad should
// carry the same one.
const Program::Source vertexShader{"the built-in vertex shader", R"(#version 300 es
uniform mat4 u_projection;
in vec4 a_position;
in vec2 a_texCoord;
in vec4 a_color;
out vec2 v_texCoord;
flat out vec4 v_color;
void main()
{
    gl_Position = u_projection * a_position;
    v_texCoord = a_texCoord;
    v_color = a_color;
})"};

// Colour alone, for boxes such as the dim behind a popup: a full screen of it costs far less without a
// texture to sample.
const Program::Source colourShader{"the built-in colour shader", R"(#version 300 es
precision mediump float;
flat in vec4 v_color;
out vec4 color;
void main()
{
    color = v_color;
})"};

Program::Source fragmentShader(std::string_view lastStep)
{
    return {"the built-in fragment shader", fmt::format(R"(#version 300 es
precision highp float;
uniform highp sampler2D u_texture0;
uniform float u_threshold;
in vec2 v_texCoord;
flat in vec4 v_color;
out vec4 color;
void main()
{{
    color = texture(u_texture0, v_texCoord) * v_color;
    {}
}})",
                                                        lastStep)};
}

} // namespace

// A discarded pixel leaves the stencil buffer as it was: with a threshold of 0.5, alpha 0.5 makes
// no mark and 0.6 does.
Renderer::Renderer()
    : _ordinaryProgram(Program::build(vertexShader, fragmentShader(""))),
      _stencilProgram(Program::build(vertexShader, fragmentShader("if (color.a <= u_threshold) discard;"))),
      _colourProgram(Program::build(vertexShader, colourShader))
{
    glDisable(GL_DITHER);
}

void Renderer::beginFrame(const Rect& viewport, Size designSize)
{
    pushTarget({0, viewport, designSize});
    clear(black);
}

void Renderer::endFrame()
{
    popTarget();
}

// The new pass has no clips and no stencils, so those of the target below do not cut what is drawn
// here.
void Renderer::pushTarget(const RenderTarget& target)
{
    flush();
    _passes.push_back({target});
    applyPass();
}

void Renderer::popTarget()
{
    // Must come before the pop, as `drawOldestRun` takes the target's size from the last pass.
    flush();
    if (check(!_passes.empty()))
        _passes.pop_back();
    if (!_passes.empty())
        applyPass();
}

void Renderer::applyPass()
{
    const RenderTarget& target = _passes.back().target;
    const Rect& pixels = target.viewport;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(GLint(pixels.minX()), GLint(pixels.minY()), GLsizei(pixels.size.width),
               GLsizei(pixels.size.height));
    applyClip();
    applyStencil();
}

void Renderer::draw(const Material& material, const Quad& quad)
{
    if (!check(!_passes.empty()))
        return;
    // The scale comes from the heights alone: 1280 pixels that show 640 units make 2.
    const RenderTarget& target = _passes.back().target;
    const float pixelsPerUnit = target.viewport.size.height / target.size.height;
    // The shape of a stencil draws no colour, and so hides nothing.
    const bool mayCover = _occluding && !_stencilThreshold;
    // `trimToInk` adds to the list, so it must start empty. A quad over blank texels alone can
    // come back with no parts, while a false answer means that the whole quad is held.
    _parts.clear();
    if (!mayTrim(material, quad, pixelsPerUnit) || !trimToInk(quad, *material.texture, pixelsPerUnit, _parts))
        return _occlusion.hold(material, quad, pixelsPerUnit, mayCover);
    _occlusion.hold(material, quad, _parts, pixelsPerUnit, mayCover);
}

void Renderer::setOccluding(bool occluding)
{
    flush();
    _occluding = occluding;
}

// Leaving out blank texels changes nothing only where drawing them would have changed nothing: a program of
// its own may draw where the texture is blank unless it says otherwise, a stencil may be marked by it,
// keeping takes away wherever it is blank, and mipmaps blend texels from further than the map looks.
bool Renderer::mayTrim(const Material& material, const Quad& quad, float pixelsPerUnit) const
{
    // At a threshold of -1 a blank texel marks the stencil, since 0 <= -1 is false, so it must
    // stay; from 0 up it would be discarded anyway.
    return material.texture && (!material.program || material.program->drawsOnlyInk()) &&
           material.blend != Blend::Keep && (!_stencilThreshold || *_stencilThreshold >= 0) &&
           !Batch::isShrunk(quad, *material.texture, pixelsPerUnit);
}

void Renderer::addToBatch(const Material& material, const Quad& quad, float pixelsPerUnit)
{
    if (_batch.isFull())
        drawOldestRun();
    _batch.add(material, quad, pixelsPerUnit);
    // The area of a parallelogram from three of its corners: 100 by 50 units at 2 pixels per unit
    // count as 20000 pixels, clipped or not.
    const Vec2 across = quad[1].position - quad[0].position;
    const Vec2 up = quad[2].position - quad[0].position;
    _counters.pixelsFilled += std::abs(across.x * up.y - across.y * up.x) * pixelsPerUnit * pixelsPerUnit;
}

void Renderer::flush()
{
    if (!_occlusion.isEmpty())
        _occlusion.release([this](const Material& material, const Quad& quad, float pixelsPerUnit) {
            addToBatch(material, quad, pixelsPerUnit);
        });
    while (!_batch.isEmpty())
        drawOldestRun();
}

void Renderer::drawOldestRun()
{
    // The shape of a stencil is drawn with the stencil program even when its material has a
    // program of its own.
    Program* program = _stencilThreshold ? _stencilProgram.get() : _batch.program();
    if (!program)
        program = _batch.isPlainColour() ? _colourProgram.get() : _ordinaryProgram.get();
    if (program)
        program->use(_passes.back().target.size);
    if (program && _stencilThreshold)
        program->setUniform("u_threshold", *_stencilThreshold);

    ++_counters.drawCalls;
    _counters.quads += long(_batch.size());
    _batch.draw();
}

void Renderer::clear(Color color)
{
    flush();
    const Color drawn = color.premultiplied();
    // `glClear` obeys the scissor box but not the viewport, so with the test off the whole
    // framebuffer takes the colour. `applyClip` turns the test back on if a clip is open.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(drawn.r / 255.0f, drawn.g / 255.0f, drawn.b / 255.0f, drawn.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    applyClip();
}

Bitmap Renderer::readPixels()
{
    flush();
    const Rect& pixels = _passes.back().target.viewport;
    Bitmap bitmap(int(pixels.size.width), int(pixels.size.height));
    glReadPixels(GLint(pixels.minX()), GLint(pixels.minY()), bitmap.width(), bitmap.height(), GL_RGBA,
                 GL_UNSIGNED_BYTE, bitmap.pixels().data());
    return bitmap;
}

void Renderer::pushClip(const Rect& box)
{
    flush();
    Pass& pass = _passes.back();
    // Each clip is stored already cut by the one around it, so the last alone is enough: 0 to 100
    // and then 50 to 150 leaves 50 to 100.
    pass.clips.push_back(
        box.intersection(pass.clips.empty() ? Rect({}, pass.target.size) : pass.clips.back()));
    applyClip();
}

void Renderer::popClip()
{
    flush();
    _passes.back().clips.pop_back();
    applyClip();
}

void Renderer::applyClip()
{
    const Pass& pass = _passes.back();
    (pass.clips.empty() ? glDisable : glEnable)(GL_SCISSOR_TEST);
    if (pass.clips.empty())
        return;

    const Rect& viewport = pass.target.viewport;
    const Transform toPixels(viewport.origin, 0, viewport.size.extent() / pass.target.size.extent());
    const Rect pixels = toPixels.apply(pass.clips.back());
    // The width comes from the rounded edges, so clips that share an edge meet: 10.4 to 20.6
    // becomes 10 to 21, which is 11 pixels.
    const auto whole = [](float edge) { return GLint(std::lround(edge)); };
    glScissor(whole(pixels.minX()), whole(pixels.minY()), whole(pixels.maxX()) - whole(pixels.minX()),
              whole(pixels.maxY()) - whole(pixels.minY()));
}

// Each level of nesting has one bit of the stencil buffer, which is set where that level lets drawing
// through.
void Renderer::pushStencil(const std::function<void()>& drawShape, float alphaThreshold, bool inverted)
{
    flush();
    // Counted even past the last bit, so that `popStencil` still pairs with it; such a level cuts
    // nothing.
    const int level = _passes.back().stencilDepth++;
    if (!check(level < stencilBits))
        return;

    // Level 2 has bit 4. The mask limits both the clear and the marks to that bit and so spares
    // the levels around it.
    const GLint bit = 1 << level;
    glStencilMask(bit);
    glClearStencil(inverted ? bit : 0);
    glClear(GL_STENCIL_BUFFER_BIT);

    // The test always fails, so the shape marks the stencil buffer and leaves the colours alone.
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NEVER, inverted ? 0 : bit, bit);
    glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP);
    _stencilThreshold = alphaThreshold;
    drawShape();
    // Quads of the shape may still be waiting; after the reset they would be drawn as colour.
    flush();
    _stencilThreshold.reset();
    applyStencil();
}

void Renderer::popStencil()
{
    flush();
    // The bit stays in the buffer, as the next stencil of this level clears it first.
    --_passes.back().stencilDepth;
    applyStencil();
}

void Renderer::applyStencil()
{
    // A depth of 3 gives a mask of 7: a pixel passes only where all three bits are set.
    const int depth = std::min(_passes.back().stencilDepth, stencilBits);
    const GLint everyLevel = (1 << depth) - 1;
    (depth == 0 ? glDisable : glEnable)(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, everyLevel, everyLevel);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
}

} // namespace engine
