/*
 * Works out window sizes that keep a fixed shape. `onResized` starts a wait, and `settle`, called
 * once that is due, gives a size to ask for or nothing. A resize soon after such a request counts
 * as the window manager's answer and is left alone, which keeps the two from correcting each other
 * without end.
 */
#include "Hosts/Desktop/WindowShape.h"

#include <glm/common.hpp>

#include <algorithm>
#include <cmath>

namespace desktop
{

using namespace engine;

namespace
{

constexpr Size gameShape{2, 3};
// The rest is for the title bar, and some air.
constexpr float shareOfRoom = 0.9f;
constexpr float tallestAtFirst = 1440;

constexpr double secondsToSettle = 0.4;
constexpr double secondsToAnswer = 1;

float zoomToFit(Size shape, Size room)
{
    return std::min(room.width / shape.width, room.height / shape.height);
}

} // namespace

Size sizeToFit(Size room)
{
    // A room of 1024x768 gives min(512, 256) * 0.9 = 230.4, floored to 230 and so 460x690: whole
    // pixels in the exact shape.
    const float zoom = std::min(zoomToFit(gameShape, room) * shareOfRoom, tallestAtFirst / gameShape.height);
    return {gameShape.width * std::floor(zoom), gameShape.height * std::floor(zoom)};
}

void WindowShape::onResized(double now)
{
    _isAnswer = now < _awaitsAnswerUntil;
    _due = now + secondsToSettle;
}

std::optional<Size> WindowShape::settle(const State& window, double now)
{
    _due = window.held ? std::optional(now + secondsToSettle) : std::nullopt;
    if (window.held || window.fillsDisplay)
        return std::nullopt;

    // The side that the player has dragged the most leads, and the other follows.
    const Vec2 change = glm::abs(window.size.extent() - _settled.extent()) / _shape.extent();
    const Vec2 zooms = window.size.extent() / _shape.extent();
    // With a shape of 640x960 in a room of 1920x1080, a drag to 800x960 asks for a zoom of 1.25
    // but is held to 1.125, giving 720x1080.
    const float limit = std::max(zoomToFit(_shape, window.room), zoomToFit(_shape, window.size));
    const float zoom = std::min(change.x > change.y ? zooms.x : zooms.y, limit);
    const Size shaped{std::round(_shape.width * zoom), std::round(_shape.height * zoom)};

    _settled = window.size;
    if (_isAnswer || shaped == window.size || shaped.isEmpty())
        return std::nullopt;
    _settled = shaped;
    _awaitsAnswerUntil = now + secondsToAnswer;
    return shaped;
}

} // namespace desktop
