/*
 * Paints an artwork in three steps: it settles the canvas, derives the scale and the view, and
 * draws the markup, which is then laid on the backing if there is one. The canvas comes from a
 * guide element, from a fixed box, or from the ink itself, which is found by drawing and looking
 * at the pixels. Lengths pass through three measures: units of the drawing, design units after
 * scaling, and pixels after multiplying by the density.
 */
#include "Tools/Bake/Art/Artwork.h"

#include "Engine/Core/ContentError.h"
#include "Tools/Bake/Art/Svg.h"

#include <fmt/core.h>
#include <glm/common.hpp>

namespace bake
{

using namespace engine;

namespace
{

const char* const emptyPicture = "the picture comes out empty";

// The first look for the ink: how many pixels it takes along the longer side, and how often it is widened.
constexpr float sketchPixels = 192;
constexpr int mostSketches = 6;

float longerSide(const Rect& box)
{
    return std::max(box.size.width, box.size.height);
}

void requireDrawable(Vec2 extent)
{
    // The negated test also refuses a maximum that is not a number, which a plain "greater than"
    // would let pass.
    if (!(std::max(extent.x, extent.y) <= longestSide))
    {
        throw ContentError(fmt::format("the picture would be {:.0f} x {:.0f}; no side may be longer than {}",
                                       extent.x, extent.y, longestSide));
    }
}

// The box of the pixels that get ink when `area` is drawn with a pixel's corner at the origin.
Rect inkWithin(const std::string& markup, const Rect& area, float pixelsPerUnit)
{
    // Widens the area to whole pixels, so that ink counted in pixels can be turned back into
    // units. At 2 pixels to a unit, 0.3 to 10.2 becomes the pixels 0 to 21, and ink 4 pixels wide
    // at pixel 3 answers 1.5 to 3.5.
    const Vec2 low = glm::floor(area.origin * pixelsPerUnit);
    const Vec2 high = glm::ceil((area.origin + area.size.extent()) * pixelsPerUnit);
    const Rect view = Rect::between(low / pixelsPerUnit, high / pixelsPerUnit);
    const PixelBox ink = drawSvg(markup, view, int(high.x - low.x), int(high.y - low.y)).ink();
    if (ink.isEmpty())
        throw ContentError(emptyPicture);
    const Vec2 corner = low + Vec2(ink.x, ink.y);
    return Rect::between(corner / pixelsPerUnit, (corner + Vec2(ink.width, ink.height)) / pixelsPerUnit);
}

// A box a little larger than the ink. Shadows add to the shapes and masks take away, so only pixels can tell.
Rect sketchInk(const std::string& markup)
{
    Rect area = measureSvg(markup).withStrokes;
    if (area.size.isEmpty())
        throw ContentError(emptyPicture);
    for (int sketch = 0; sketch < mostSketches; ++sketch)
    {
        // Ink that comes within two pixels of the edge may have been cut off, so the next round
        // looks at a larger area. An area 384 units long is drawn with pixels of 2 units, and its
        // ink is grown by 4.
        area = grown(area, longerSide(area) / 4);
        const float pixel = longerSide(area) / sketchPixels;
        Rect ink = grown(inkWithin(markup, area, 1 / pixel), 2 * pixel);
        if (area.contains(ink.origin) && area.contains({ink.maxX(), ink.maxY()}))
            return ink;
    }
    throw ContentError("the ink has no edge, so the picture needs a canvas");
}

float scaleFor(const Rect& canvas, const Framing& framing, float margin)
{
    if (!framing.size)
        return framing.scale;
    // The tighter direction decides. A size of 100 x 60 with a margin of 2 leaves 96 x 56; a
    // canvas of 48 x 14 would allow 2 and 4, so the scale is 2.
    const Vec2 scales = (framing.size->extent() - 2 * margin) / canvas.size.extent();
    if (scales.x <= 0 || scales.y <= 0)
        throw ContentError("the margin leaves no room in the size");
    return std::min(scales.x, scales.y);
}

// Measures twice: the sketch bounds the ink coarsely, and a finer drawing finds its edges. Without
// a size, one pixel of the second is one design unit, so the canvas spans whole design units.
Rect tightCanvas(const std::string& markup, const Framing& framing)
{
    const Rect sketch = sketchInk(markup);
    const float scale = scaleFor(sketch, framing, float(framing.margin));
    requireDrawable(sketch.size.extent() * scale);
    // Ink that is fitted into a size is enlarged with the error of its measure, so that has to be finer.
    return inkWithin(markup, sketch, framing.size ? 2 * density * scale : scale);
}

std::optional<Rect> fixedCanvas(const Artwork& artwork)
{
    // A guide takes precedence over a box, and its strokes don't count. No value means a tight
    // canvas.
    if (artwork.guide.empty())
        return artwork.framing.box;
    const Rect box = measureSvg(artwork.guide).shapes;
    if (box.size.isEmpty())
        throw ContentError("the element that gives the canvas has no area");
    return box;
}

Raster paintWithoutBacking(const Artwork& artwork)
{
    const Framing& framing = artwork.framing;
    const std::optional<Rect> fixed = fixedCanvas(artwork);
    const Rect canvas = fixed ? *fixed : tightCanvas(artwork.markup, framing);
    const float margin = fixed ? 0 : float(framing.margin);
    const float scale = scaleFor(canvas, framing, margin);
    const Vec2 wanted = framing.size ? framing.size->extent() : canvas.size.extent() * scale + 2 * margin;
    const Vec2 extent = glm::max(glm::round(wanted), 1.0f);
    requireDrawable(extent);

    // The view is worked back from the rounded extent, so rounding trims or pads the edges and
    // never stretches the drawing. An extent of 100 x 60 at scale 2 shows 50 x 30 units around the
    // canvas's middle.
    const Vec2 reach = extent / scale / 2.0f;
    const Rect view = Rect::between(canvas.center() - reach, canvas.center() + reach);
    Raster raster = drawSvg(artwork.markup, view, int(extent.x) * density, int(extent.y) * density);
    if (!artwork.markup.empty() && raster.ink().isEmpty())
        throw ContentError(emptyPicture);
    return raster;
}

} // namespace

std::string Artwork::describe() const
{
    // Recipes are described by this text, so a new field that affects the painting has to be added
    // here too.
    const Rect box = framing.box.value_or(Rect());
    const Size size = framing.size.value_or(Size());
    return fmt::format("[{}|{}|{} {} {} {}|{} {}|{} {}|{} {}|{}]", markup, guide, box.minX(), box.minY(),
                       box.size.width, box.size.height, framing.margin, framing.scale, size.width,
                       size.height, framing.offset.x, framing.offset.y, backing ? backing->describe() : "");
}

Raster Artwork::paint() const
{
    Raster picture = paintWithoutBacking(*this);
    if (!backing)
        return picture;

    Raster whole = backing->paint();
    const Vec2 room(whole.width() - picture.width(), whole.height() - picture.height());
    // Half the spare room centres the picture: 100 x 50 spare pixels put its corner at 50, 25
    // before the offset is added.
    const Vec2 corner = glm::round(room / 2.0f + framing.offset * float(density));
    if (!Rect::between({}, room).contains(corner) || room.x < 0 || room.y < 0)
    {
        throw ContentError(fmt::format("the picture, {} x {}, sticks out of its backing, {} x {}",
                                       picture.width() / density, picture.height() / density,
                                       whole.width() / density, whole.height() / density));
    }
    whole.lay(picture, int(corner.x), int(corner.y));
    return whole;
}

} // namespace bake
