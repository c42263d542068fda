/*
 * Buffers input between frames. A move overwrites the last event only if that is a move too, so
 * moves on either side of a key stay apart.
 */
#include "Engine/Input/InputQueue.h"

#include <utility>

namespace engine
{

void InputQueue::addTouch(TouchPhase phase, Vec2 location)
{
    auto* last = _events.empty() ? nullptr : std::get_if<TouchEvent>(&_events.back());
    if (phase == TouchPhase::Moved && last && last->phase == TouchPhase::Moved)
        last->location = location;
    else
        _events.emplace_back(TouchEvent{phase, location});
}

std::vector<InputEvent> InputQueue::take()
{
    return std::exchange(_events, {});
}

} // namespace engine
