#pragma once

#include "Engine/Input/Key.h"
#include "Engine/Input/Touch.h"

#include <variant>
#include <vector>

namespace engine
{

/// The finger coming down, moving or lifting, in design units.
struct TouchEvent
{
    TouchPhase phase;
    Vec2 location;
};

using InputEvent = std::variant<TouchEvent, KeyEvent>;

/// What the host has seen since the last frame.
class InputQueue
{
public:
    /// Moves are merged into one a frame: swipes are judged by the size of one step, and a mouse reports far
    /// more often than a touch screen.
    void addTouch(TouchPhase phase, Vec2 location);
    void addKey(Key key, bool pressed) { _events.emplace_back(KeyEvent{key, pressed}); }
    /// Empties the queue. The director calls it.
    std::vector<InputEvent> take();

private:
    std::vector<InputEvent> _events;
};

/// The running engine's input queue.
InputQueue& input();

} // namespace engine
