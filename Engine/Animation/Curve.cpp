/*
 * Turns easing names into functions and blends the values between two keys. Curve::at works out a
 * share of time, passes it through the easing and hands the result to between. That result may
 * leave 0 to 1, as with backIn or elasticOut.
 */
#include "Engine/Animation/Curve.h"

#include <cmath>

namespace engine
{

Easing parseEasing(const Json& name)
{
    constexpr float gentle = 2;
    // "step" stays at 0 until the share reaches 1, so a value holds and then jumps at its key.
    return name.asOneOf<Easing>({
        {"linear", std::identity()},
        {"step", [](float time) { return std::floor(time); }},
        {"smooth", ease::inOut(gentle)},
        {"in", ease::in(gentle)},
        {"out", ease::out(gentle)},
        {"backIn", ease::backIn},
        {"backOut", ease::backOut},
        {"exponentialIn", ease::exponentialIn},
        {"exponentialOut", ease::exponentialOut},
        {"bounceOut", ease::bounceOut},
        {"elasticOut", ease::elasticOut},
    });
}

float between(float from, float to, float share)
{
    // std::lerp goes on past both ends, so an easing that overshoots carries the number beyond its
    // keys.
    return std::lerp(from, to, share);
}

Vec2 between(Vec2 from, Vec2 to, float share)
{
    return {between(from.x, to.x, share), between(from.y, to.y, share)};
}

Color between(Color from, Color to, float share)
{
    const auto channel = [share](float a, float b) { return Color::channel(between(a, b, share)); };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

} // namespace engine
