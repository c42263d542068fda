/*
 * Builds the quads that nodes draw and hands them to the renderer. `fillBox` and `drawPicture`
 * make at most one each through `quadOf`, which applies the node's transform and premultiplies its
 * tint; `drawNineSlice` cuts picture and box with `Cuts` and calls `drawPicture` for each of the
 * nine parts. Pictures are measured from their top and boxes from their bottom, so y is turned
 * over on the way.
 */
#include "Engine/Render/Shapes.h"

#include "Engine/Render/Renderer.h"

#include <algorithm>

namespace engine
{

namespace
{

// `low` and `high` are the texture coordinates of the box's bottom left and top right corners.
Quad quadOf(const DrawState& state, const Rect& box, Vec2 low, Vec2 high)
{
    const Color color = state.tint.premultiplied();
    return {{{state.transform.apply(Vec2(box.minX(), box.minY())), low, color},
             {state.transform.apply(Vec2(box.maxX(), box.minY())), {high.x, low.y}, color},
             {state.transform.apply(Vec2(box.minX(), box.maxY())), {low.x, high.y}, color},
             {state.transform.apply(Vec2(box.maxX(), box.maxY())), high, color}}};
}

// The four cuts along one axis, in the picture and in the box.
struct Cuts
{
    // A middle from 10 to 20 of a picture 30 long gives the targets 0, 10, 90, 100 in a box of
    // 100. In a box of 10 the caps halve and the targets are 0, 5, 5, 10, which leaves no middle.
    // Clamping keeps the cuts in order even when the middle reaches past the picture.
    Cuts(float middleStart, float middleEnd, float pictureLength, float boxLength)
    {
        const float start = std::clamp(middleStart, 0.0f, pictureLength);
        const float end = std::clamp(middleEnd, start, pictureLength);
        const float caps = start + pictureLength - end;
        // In a box too small for both caps, they shrink together.
        const float squeeze = caps > boxLength ? boxLength / caps : 1;
        source = {0, start, end, pictureLength};
        target = {0, start * squeeze, boxLength - (pictureLength - end) * squeeze, boxLength};
    }

    std::array<float, 4> source;
    std::array<float, 4> target;
};

} // namespace

void fillBox(Renderer& renderer, const DrawState& state, const Rect& box)
{
    if (state.tint.a > 0)
        renderer.draw({}, quadOf(state, box, {}, {}));
}

void drawPicture(Renderer& renderer, const DrawState& state, const Picture& picture, const Rect& box,
                 const PictureStyle& style)
{
    if (!picture || picture.size().isEmpty() || box.size.isEmpty())
        return;

    const Rect& area = picture.area();
    const Vec2 whole = picture.texture()->size().extent();
    // The bottom of the box takes the area's lower edge, which has the larger y: an area from 0 to
    // 50 in a height of 200 gives 0.25 at the bottom and 0 at the top.
    Vec2 low = Vec2(area.minX(), area.maxY()) / whole;
    Vec2 high = Vec2(area.maxX(), area.minY()) / whole;
    if (style.flipX)
        std::swap(low.x, high.x);
    if (style.flipY)
        std::swap(low.y, high.y);
    renderer.draw({picture.texture(), style.blend, style.program.get(), style.secondTexture.get()},
                  quadOf(state, box, low, high));
}

void drawNineSlice(Renderer& renderer, const DrawState& state, const Picture& picture, const Rect& middle,
                   Size size)
{
    if (middle.size.isEmpty() || size.isEmpty())
        return drawPicture(renderer, state, picture, Rect({}, size));

    const Cuts across(middle.minX(), middle.maxX(), picture.size().width, size.width);
    const Cuts down(middle.minY(), middle.maxY(), picture.size().height, size.height);
    for (size_t row = 0; row < 3; ++row)
    {
        for (size_t column = 0; column < 3; ++column)
        {
            const Rect source = Rect::between({across.source[column], down.source[row]},
                                              {across.source[column + 1], down.source[row + 1]});
            // Row 0 is the picture's top: with a cap of 10 in a height of 100 it fills 90 to 100.
            const Rect target = Rect::between({across.target[column], size.height - down.target[row + 1]},
                                              {across.target[column + 1], size.height - down.target[row]});
            // A part without width or height is skipped by `drawPicture`.
            drawPicture(renderer, state, picture.part(source), target);
        }
    }
}

} // namespace engine
