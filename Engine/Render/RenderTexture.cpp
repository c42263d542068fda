/*
 * Draws nodes into a texture through a framebuffer with its own stencil buffer, and reads the
 * pixels back. Clearing, drawing and reading push this target on the renderer and pop it
 * afterwards, so the two calls must stay paired. Whatever alters the pixels after construction
 * also marks the texture as changed.
 */
#include "Engine/Render/RenderTexture.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Node.h"

#include <GLES3/gl3.h>

#include <cmath>

namespace engine
{

namespace
{

float wholeUnits(float length)
{
    // 100.7 gives 100, and 0.4 gives 1, so that no side is ever empty.
    return std::max(1.0f, std::floor(length));
}

} // namespace

RenderTexture::RenderTexture(Size size, float density)
    : _texture(make<Texture>(Size{wholeUnits(size.width), wholeUnits(size.height)}, density))
{
    glGenRenderbuffers(1, &_stencilBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, _stencilBuffer);
    // Measured in pixels rather than design units, to match the colour texture at any density.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, _texture->pixelWidth(),
                          _texture->pixelHeight());
    glGenFramebuffers(1, &_framebuffer);

    // The attachments below go to the bound framebuffer, so this one must be the target first.
    becomeTarget();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture->handle(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, _stencilBuffer);
    check(glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE);
    // New storage holds undefined pixels until it is cleared.
    renderer().clear(transparent);
    renderer().popTarget();
}

RenderTexture::~RenderTexture()
{
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(1, &_stencilBuffer);
}

void RenderTexture::becomeTarget() const
{
    const Rect pixels(0, 0, float(_texture->pixelWidth()), float(_texture->pixelHeight()));
    renderer().pushTarget({_framebuffer, pixels, size()});
}

void RenderTexture::clear(Color color)
{
    becomeTarget();
    renderer().clear(color);
    renderer().popTarget();
    _texture->markChanged();
}

void RenderTexture::draw(Node& node)
{
    const Ptr<Node> only = &node;
    draw(std::span(&only, 1));
}

void RenderTexture::draw(std::span<const Ptr<Node>> nodes)
{
    becomeTarget();
    // Later nodes are drawn over earlier ones.
    for (const Ptr<Node>& node : nodes)
        node->render(renderer(), {});
    renderer().popTarget();
    _texture->markChanged();
}

Bitmap RenderTexture::readPremultiplied() const
{
    becomeTarget();
    Bitmap bitmap = renderer().readPixels();
    renderer().popTarget();
    return bitmap;
}

Bitmap RenderTexture::read(bool upright) const
{
    Bitmap bitmap = readPremultiplied();
    // Division by alpha undoes the premultiplied form in which the pixels are read.
    bitmap.unpremultiply();
    if (upright)
        bitmap.flipRows();
    return bitmap;
}

} // namespace engine
