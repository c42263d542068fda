/*
 * Builds the curves as plain functions of time. A rate yields a closure that holds its own copy of
 * it, while the others are free functions without state. The back and exponential out forms are
 * their in forms turned round, 1 - f(1 - time), so a change to backIn or exponentialIn also
 * changes its mirror, and elasticOut takes its fading swing from exponentialIn.
 */
#include "Engine/Action/Easing.h"

#include <cmath>
#include <numbers>

namespace engine::ease
{

Easing in(float rate)
{
    return [rate](float time) { return std::pow(time, rate); };
}

Easing out(float rate)
{
    return [rate](float time) { return 1 - std::pow(1 - time, rate); };
}

Easing inOut(float rate)
{
    return [rate](float time) {
        return time < 0.5f ? std::pow(2 * time, rate) / 2 : 1 - std::pow(2 - 2 * time, rate) / 2;
    };
}

float backIn(float time)
{
    // With this value the curve dips to about -0.1 near time 0.42 before it rises.
    constexpr float tenPerCentBack = 1.70158f;
    return time * time * ((tenPerCentBack + 1) * time - tenPerCentBack);
}

float backOut(float time)
{
    return 1 - backIn(1 - time);
}

float exponentialIn(float time)
{
    constexpr float doublings = 10;
    return (std::exp2(doublings * time) - 1) / (std::exp2(doublings) - 1);
}

float exponentialOut(float time)
{
    return 1 - exponentialIn(1 - time);
}

float bounceOut(float time)
{
    // A ball falls for one unit of time, then hops three times, each hop half as long as the one before.
    constexpr float wholeTime = 1 + 1 + 0.5f + 0.25f;
    // Starting at 1 puts time 0 at the top of a hop of length 2: 1 - 1 * (2 - 1) = 0. At time 1
    // this is 3.75, and taking off 2, 1 and 0.5 leaves 0.25, the end of the last hop, which gives
    // 1.
    float sinceLanding = time * wholeTime + 1;
    float hopTime = 2;
    while (sinceLanding > hopTime && hopTime > 0.25f)
    {
        sinceLanding -= hopTime;
        hopTime /= 2;
    }
    return 1 - sinceLanding * (hopTime - sinceLanding);
}

float elasticOut(float time)
{
    constexpr float period = 0.3f;
    return 1 - exponentialIn(1 - time) * std::cos(2 * std::numbers::pi_v<float> * time / period);
}

} // namespace engine::ease
