#pragma once

#include "Engine/Core/Geometry.h"

#include <optional>

namespace desktop
{

/// The first size of a window of the game's own shape, on a display with that much room.
engine::Size sizeToFit(engine::Size room);

/// Decides when to bring a resized window back to its shape. It waits for the player to let go and asks once:
/// whatever the window manager makes of that stands, and the view fills what is over with bars.
class WindowShape
{
public:
    /// The window as it is now.
    struct State
    {
        engine::Size size;
        /// The usable part of its display.
        engine::Size room;
        /// It is maximised or full screen.
        bool fillsDisplay = false;
        /// A mouse button is down, perhaps on its edge.
        bool held = false;
    };

    /// The shape is that of the window's first size.
    explicit WindowShape(engine::Size size) : _shape(size), _settled(size) {}

    /// Notes that the window's size has changed. Times are in seconds on any one clock.
    void onResized(double now);
    /// Whether the size has been still for long enough that `settle` should be called.
    bool isDue(double now) const { return _due && now >= *_due; }
    /// The size to ask the window manager for, if any.
    std::optional<engine::Size> settle(const State& window, double now);

private:
    engine::Size _shape;
    engine::Size _settled;
    std::optional<double> _due;
    double _awaitsAnswerUntil = 0;
    bool _isAnswer = false;
};

} // namespace desktop
