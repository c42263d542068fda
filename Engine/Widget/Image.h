#pragma once

#include "Engine/Render/Picture.h"
#include "Engine/Widget/Widget.h"

namespace engine
{

/// A picture that can be touched, anchored at its middle. It has the size of its picture until it is given
/// another.
class Image : public Widget
{
public:
    explicit Image(Picture picture = {});

    const Picture& picture() const { return _picture; }
    void setPicture(Picture picture);
    /// From now on every picture is stretched to this size.
    void setSize(Size size) override;
    /// Stretches only this part of the picture, measured from its top left corner.
    void setStretchedMiddle(Rect middle) { _middle = middle; }

protected:
    /// Draws a picture over the box, as the image's own would be.
    void drawInBox(Renderer& renderer, const DrawState& state, const Picture& picture) const;
    void draw(Renderer& renderer, const DrawState& state) override { drawInBox(renderer, state, _picture); }
    Ptr<Node> copyAlone() const override { return make<Image>(*this); }

private:
    Picture _picture;
    Rect _middle;
    bool _sizeIsFixed = false;
};

} // namespace engine
