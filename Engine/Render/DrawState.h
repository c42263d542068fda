#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"

namespace engine
{

/// Where and in what light something is drawn.
struct DrawState
{
    /// From its own space to that of the screen or the render texture.
    Transform transform;
    /// Its colour and opacity together with those of its ancestors; not premultiplied.
    Color tint;
};

} // namespace engine
