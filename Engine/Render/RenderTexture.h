#pragma once

#include "Engine/Render/Texture.h"

#include <span>

namespace engine
{

class Node;

/// A texture that nodes are drawn into, at once and at any time. It starts transparent. It is stored bottom
/// row first, so a sprite of it shows upright only when flipped in y.
class RenderTexture : public Ref
{
public:
    /// Each side is cut down to whole design units. A picture meant for the eye takes `pictureDensity()`.
    explicit RenderTexture(Size size, float density = 1);
    RenderTexture(const RenderTexture&) = delete;
    ~RenderTexture() override;

    Texture* texture() const { return _texture.get(); }
    Size size() const { return _texture->size(); }

    /// Fills it with one colour.
    void clear(Color color = transparent);
    /// Draws a node and its children as if the texture were its parent.
    void draw(Node& node);
    /// Draws several nodes; sprites that share a texture are one draw call.
    void draw(std::span<const Ptr<Node>> nodes);

    /// Its pixels. Upright gives the top row first, as a picture file has it; otherwise they come as stored.
    Bitmap read(bool upright = true) const;
    /// Its pixels as stored, with alpha still multiplied in: quicker, for a reader that wants only alpha.
    Bitmap readPremultiplied() const;
    /// Saves it upright, whole or not at all, and answers whether it did.
    [[nodiscard]] bool savePng(const std::filesystem::path& path) const { return read().savePng(path); }

private:
    void becomeTarget() const;

    Ptr<Texture> _texture;
    unsigned _framebuffer = 0;
    unsigned _stencilBuffer = 0;
};

} // namespace engine
