#pragma once

namespace engine
{

/// The bits of each pixel of the view.
struct SurfaceFormat
{
    int red = 8;
    int green = 8;
    int blue = 8;
    int alpha = 8;
    int depth = 0;
    int stencil = 8;
};

} // namespace engine
