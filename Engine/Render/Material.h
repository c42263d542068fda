#pragma once

#include "Engine/Render/Program.h"
#include "Engine/Render/Texture.h"

#include <array>

namespace engine
{

/// How what is drawn meets what is there.
enum class Blend
{
    /// Covers it, as far as alpha goes.
    Normal,
    /// Adds light to it.
    Add,
    /// Takes away the share of it that alpha gives.
    Erase,
    /// Keeps only the share of it that alpha gives.
    Keep,
};

/// What a quad is drawn with. Quads that follow each other with equal materials are one draw call.
struct Material
{
    /// Null is plain white.
    Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    /// Null is the ordinary program.
    Program* program = nullptr;
    Texture* secondTexture = nullptr;

    bool operator==(const Material&) const = default;
};

/// A corner of a quad.
struct Vertex
{
    /// In the design units of the screen or the render texture.
    Vec2 position;
    /// From 0 to 1; y is 0 at the texture's first row.
    Vec2 texCoord;
    /// Premultiplied.
    Color color;
};

/// Bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

} // namespace engine
