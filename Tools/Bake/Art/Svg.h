#pragma once

#include "Engine/Core/Geometry.h"
#include "Tools/Bake/Art/Raster.h"

namespace bake
{

// `markup` is what stands inside an <svg> element. Boxes are in its space, in which y points down.
// Markup that cannot be drawn throws `ContentError`.

/// Draws the part `view` so that it fills a raster of that size.
Raster drawSvg(const std::string& markup, const engine::Rect& view, int width, int height);

/// How far some markup reaches. Both boxes are blind to shadows and masks.
struct SvgExtent
{
    engine::Rect shapes;
    engine::Rect withStrokes;
};

/// Measures markup without drawing it.
SvgExtent measureSvg(const std::string& markup);

/// A box with a margin on every side.
engine::Rect grown(const engine::Rect& box, float margin);

/// Changes when the libraries that draw do.
std::string svgLibraryVersions();

} // namespace bake
