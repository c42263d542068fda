#pragma once

#include "Engine/Core/Geometry.h"
#include "Tools/Bake/Art/Raster.h"

#include <memory>
#include <optional>

namespace bake
{

/// Which part of a drawing a picture shows, and how large.
struct Framing
{
    /// A fixed canvas, in the drawing's space.
    std::optional<engine::Rect> box;
    /// Design units that are left around a tight canvas.
    int margin = 2;
    /// Design units to a unit of the drawing, unless there is a size.
    float scale = 1;
    /// The picture's size. The canvas is fitted into its middle.
    std::optional<engine::Size> size;
    /// From the middle of the backing, in design units with y down.
    engine::Vec2 offset;
};

/// One picture, with all that it takes to paint it.
struct Artwork
{
    /// Empty for a picture that is blank on purpose.
    std::string markup;
    /// The markup of the element whose box is the canvas. With neither this nor a box the canvas is tight.
    std::string guide;
    Framing framing;
    /// The picture that this one is laid on.
    std::shared_ptr<const Artwork> backing;

    /// A text that differs whenever the picture may.
    std::string describe() const;
    /// Paints it with `density` pixels to a design unit. Throws `ContentError`.
    Raster paint() const;
};

} // namespace bake
