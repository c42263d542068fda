#pragma once

#include "Engine/Render/Program.h"
#include "Engine/Render/Shapes.h"
#include "Engine/Scene/Node.h"

namespace engine
{

/// A picture, anchored at its middle. One whose picture is missing is empty and draws nothing.
class Sprite : public Node
{
public:
    /// A sprite of a picture file, or of `spriteFrame("name.png")`, or of a whole texture.
    explicit Sprite(Picture picture = {});

    const Picture& picture() const { return _picture; }
    /// Shows another picture and takes its size.
    void setPicture(Picture picture);

    /// Turns the picture over inside its box; children stay as they are.
    void setFlippedX(bool flipped) { _style.flipX = flipped; }
    void setFlippedY(bool flipped) { _style.flipY = flipped; }
    Blend blend() const { return _style.blend; }
    void setBlend(Blend blend) { _style.blend = blend; }
    /// Draws it through a shader program, with `secondTexture` as "u_texture1". Null is the ordinary program.
    void setProgram(Program* program, Texture* secondTexture = nullptr);

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    Ptr<Node> copyAlone() const override { return make<Sprite>(*this); }

private:
    Picture _picture;
    PictureStyle _style;
};

/// A picture that takes any size by stretching only its middle.
class NineSliceSprite : public Sprite
{
public:
    /// `middle` is the part of the picture that stretches, measured from its top left corner.
    explicit NineSliceSprite(Picture picture = {}, Rect middle = {});

protected:
    void draw(Renderer& renderer, const DrawState& state) override;
    Ptr<Node> copyAlone() const override { return make<NineSliceSprite>(*this); }

private:
    Rect _middle;
};

} // namespace engine
