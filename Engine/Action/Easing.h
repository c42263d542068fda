#pragma once

#include <functional>

namespace engine
{

/// Turns the share of the time that has passed into the share of the way: 0 at 0 and 1 at 1.
using Easing = std::function<float(float)>;

/// The curves behind the easing actions of Actions.h, which say how each looks.
namespace ease
{

Easing in(float rate);
Easing out(float rate);
Easing inOut(float rate);
float backIn(float time);
float backOut(float time);
float exponentialIn(float time);
float exponentialOut(float time);
float bounceOut(float time);
float elasticOut(float time);

} // namespace ease

} // namespace engine
