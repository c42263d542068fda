/*
 * Stretches the authored screen to the shape of the window and places nodes on it. `KivLayoutInit`
 * writes the global design size and scale factors, which the other methods read. A factor near 0
 * means that they are not worked out yet, so the getters do that on demand, and `reset` brings
 * this state back.
 */
#include "Classes/Common/Kiv_tpls/KivLayout.h"

#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"

#include <cmath>

namespace kiv
{

using namespace engine;

namespace
{

constexpr float authoredAspect = KIV_AUTHORED_SIZE.width / KIV_AUTHORED_SIZE.height;
constexpr int columns = 3;

// The factor comes in by reference because `KivLayoutInit` changes it: the return then gives the
// new value, where a copy would still hold 0.
float initialised(const float& scale)
{
    constexpr float nearlyZero = 0.01f;
    if (std::abs(scale) <= nearlyZero)
        KivLayout::KivLayoutInit();
    return scale;
}

// In fractions of the window. A value that is none of the nine lies in the middle row.
Vec2 pointOf(KivAlignment alignment)
{
    const bool bottom = alignment >= KivAlignment_BottomLeft && alignment <= KivAlignment_BottomRight;
    const bool top = alignment >= KivAlignment_TopLeft && alignment <= KivAlignment_TopRight;
    // The remainder is the column: `KivAlignment_Right` is 5, and 5 % 3 is 2, which gives x 1 in
    // the middle row.
    return {float(alignment % columns) / 2, bottom ? 0.0f : top ? 1.0f : 0.5f};
}

} // namespace

void KivLayout::KivLayoutInit()
{
    const Size window = director().windowSize();
    // An empty window would lead to a division by zero. The sizes and factors keep their values
    // then.
    if (!check(!window.isEmpty()))
        return;

    // The side that is relatively longer grows. A window of 768 by 1024 is wider than 2:3 and
    // gives 720 by 960 with factors 1.125 and 1; one of 1080 by 1920 keeps 640 and gets a height
    // of about 1138.
    const bool wider = window.width / window.height > authoredAspect;
    KIV_DEFAULT_W = wider ? window.width * KIV_AUTHORED_SIZE.height / window.height : KIV_AUTHORED_SIZE.width;
    KIV_DEFAULT_H = wider ? KIV_AUTHORED_SIZE.height : window.height * KIV_AUTHORED_SIZE.width / window.width;
    KIV_SCALE_X = KIV_DEFAULT_W / KIV_AUTHORED_SIZE.width;
    KIV_SCALE_Y = KIV_DEFAULT_H / KIV_AUTHORED_SIZE.height;
}

void KivLayout::reset()
{
    KIV_DEFAULT_W = KIV_AUTHORED_SIZE.width;
    KIV_DEFAULT_H = KIV_AUTHORED_SIZE.height;
    KIV_SCALE_X = KIV_SCALE_Y = 0;
}

float KivLayout::KivGetScaleX()
{
    return initialised(KIV_SCALE_X);
}

float KivLayout::KivGetScaleY()
{
    return initialised(KIV_SCALE_Y);
}

Vec2 KivLayout::KivGetCenterXY()
{
    return director().windowSize().center();
}

Vec2 KivLayout::KivGetScreenPoint(Vec2 offset, KivAlignment alignment)
{
    // Only the offset is scaled, as the anchor already follows the window: with factors 1.125 and
    // 1, an offset of {10, 20} adds {11.25, 20}.
    const Vec2 result =
        director().windowSize().extent() * pointOf(alignment) + offset * Vec2(KivGetScaleX(), KivGetScaleY());
    logDebug("result.x:{:f},result.y{:f}", result.x, result.y);
    return result;
}

Vec2 KivLayout::KivGetScreenPoint(float x, float y, KivAlignment alignment)
{
    return KivGetScreenPoint({x, y}, alignment);
}

void KivLayout::setRelativePos(Node* node, Vec2 offset, KivAlignment alignment, EKivScale scale)
{
    if (!check(node))
        return;
    // This has to come before the scaling: it goes through the getters, which work out the factors
    // that are read directly below.
    node->setPosition(KivGetScreenPoint(offset, alignment));
    if (scale == EKivScale_X || scale == EKivScale_Both)
        node->setScaleX(KIV_SCALE_X);
    if (scale == EKivScale_Y || scale == EKivScale_Both)
        node->setScaleY(KIV_SCALE_Y);
}

void KivLayout::setRelativePos(Node* node, float x, float y, KivAlignment alignment, EKivScale scale)
{
    setRelativePos(node, {x, y}, alignment, scale);
}

bool KivLayout::isSameDay(std::time_t a, std::time_t b)
{
    std::tm first{};
    std::tm second{};
    // The day of the year repeats, so the year is compared too. A time that cannot be converted
    // matches nothing.
    return a != 0 && localtime_r(&a, &first) && localtime_r(&b, &second) && first.tm_year == second.tm_year &&
           first.tm_yday == second.tm_yday;
}

} // namespace kiv
