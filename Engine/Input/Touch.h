#pragma once

#include "Engine/Core/Geometry.h"

#include <functional>

namespace engine
{

enum class TouchPhase
{
    Began,
    Moved,
    Ended,
    Cancelled,
};

/// The one finger, in design units.
struct Touch
{
    /// Where it came down.
    Vec2 start;
    /// Where it was at the event before this one.
    Vec2 previous;
    Vec2 location;

    /// The step since the event before this one.
    Vec2 delta() const { return location - previous; }
};

/// Hears touches anywhere on the screen while its node is on stage and not paused, even when it is hidden.
struct TouchListener
{
    /// True claims the touch; only a claimed touch reaches the other three.
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    /// The touch was taken away: by a scroll view, a change of scene or the background.
    std::function<void(const Touch&)> onCancelled;
    /// A touch that it claims reaches no listener behind it.
    bool swallows = false;
    /// It is asked even about a touch that a node below its own has swallowed.
    bool watchesDescendants = false;
};

} // namespace engine
