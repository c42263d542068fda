/*
 * Chooses a button's look at each draw: the ordinary picture, a special one, or the ordinary one
 * tinted darker.
 */
#include "Engine/Widget/Button.h"

namespace engine
{

namespace
{

constexpr Color pressedShade{235, 225, 235};
constexpr Color greyedShade{150, 150, 150};

} // namespace

Button::Button(Picture picture) : Image(std::move(picture))
{
    setTouchable(true);
}

void Button::draw(Renderer& renderer, const DrawState& state)
{
    // When a button is both greyed and pressed, the greyed look wins.
    if (!_greyed && !isPressed())
        Image::draw(renderer, state);
    else if (const Picture& special = _greyed ? _greyedPicture : _pressedPicture)
        drawInBox(renderer, state, special);
    else
        Image::draw(renderer, {state.transform, state.tint * (_greyed ? greyedShade : pressedShade)});
}

} // namespace engine
