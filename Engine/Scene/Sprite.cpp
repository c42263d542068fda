/*
 * Gives a node the box of its picture and draws that picture over the box, either whole or cut in
 * nine.
 */
#include "Engine/Scene/Sprite.h"

namespace engine
{

Sprite::Sprite(Picture picture)
{
    setAnchor({0.5f, 0.5f});
    setPicture(std::move(picture));
}

void Sprite::setPicture(Picture picture)
{
    _picture = std::move(picture);
    // Replaces any size set before; naming the class goes past an override in a derived class.
    Node::setSize(_picture.size());
}

void Sprite::setProgram(Program* program, Texture* secondTexture)
{
    _style.program = program;
    _style.secondTexture = secondTexture;
}

void Sprite::draw(Renderer& renderer, const DrawState& state)
{
    drawPicture(renderer, state, _picture, Rect({}, size()), _style);
}

NineSliceSprite::NineSliceSprite(Picture picture, Rect middle) : Sprite(std::move(picture)), _middle(middle)
{}

void NineSliceSprite::draw(Renderer& renderer, const DrawState& state)
{
    drawNineSlice(renderer, state, picture(), _middle, size());
}

} // namespace engine
