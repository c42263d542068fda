#pragma once

// What nodes draw themselves with. Boxes are in the node's own space.
#include "Engine/Render/DrawState.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/Picture.h"

namespace engine
{

class Renderer;

/// The ways in which a picture can be drawn other than plainly.
struct PictureStyle
{
    Blend blend = Blend::Normal;
    bool flipX = false;
    bool flipY = false;
    Ptr<Program> program;
    Ptr<Texture> secondTexture;
};

/// Fills a box with the tint.
void fillBox(Renderer& renderer, const DrawState& state, const Rect& box);

/// Stretches a picture over a box.
void drawPicture(Renderer& renderer, const DrawState& state, const Picture& picture, const Rect& box,
                 const PictureStyle& style = {});

/// Fills a box of `size` with a picture whose corners keep their size. `middle` is the part that stretches,
/// from the picture's top left corner; when it is empty the whole picture does.
void drawNineSlice(Renderer& renderer, const DrawState& state, const Picture& picture, const Rect& middle,
                   Size size);

} // namespace engine
