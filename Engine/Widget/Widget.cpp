/*
 * Registers a touch listener for each widget and turns its events into `handleTouch` calls.
 * `takesTouchAt` decides whether a touch is taken and later whether the finger is still inside,
 * and `follow` stores the touch and the pressed state before it passes the event on.
 */
#include "Engine/Widget/Widget.h"

namespace engine
{

Widget::Widget()
{
    setAnchor({0.5f, 0.5f});
    listen();
}

Widget::Widget(WatchingChildren) : _watchesChildren(true)
{
    listen();
}

// The listener's lambdas hold `this`, so a copy needs its own; the touch in progress is not
// copied.
Widget::Widget(const Widget& other)
    : Node(other), _handler(other._handler), _watchesChildren(other._watchesChildren),
      _touchable(other._touchable), _enabled(other._enabled)
{
    listen();
}

void Widget::listen()
{
    addTouchListener({
        .onBegan =
            [this](const Touch& touch) {
                if (!takesTouchAt(touch.location))
                    return false;
                follow(touch, TouchPhase::Began);
                return true;
            },
        .onMoved = [this](const Touch& touch) { follow(touch, TouchPhase::Moved); },
        .onEnded =
            [this](const Touch& touch) {
                follow(touch, takesTouchAt(touch.location) ? TouchPhase::Ended : TouchPhase::Cancelled);
            },
        .onCancelled = [this](const Touch& touch) { follow(touch, TouchPhase::Cancelled); },
        .swallows = true,
        .watchesDescendants = _watchesChildren,
    });
}

bool Widget::takesTouchAt(Vec2 worldPoint) const
{
    if (!_touchable || size().isEmpty() || !isShown())
        return false;
    // Starts at the widget itself; ancestors that are not widgets are passed over, but the walk
    // goes on above them.
    for (const Node* node = this; node; node = node->parent())
    {
        if (const auto* widget = dynamic_cast<const Widget*>(node); widget && !widget->isEnabled())
            return false;
    }
    return Rect({}, size()).contains(fromWorld(worldPoint)) && !isClippedAt(worldPoint);
}

void Widget::follow(const Touch& touch, TouchPhase phase)
{
    _touch = touch;
    // A finger that slides off and back presses again; a lift or a cancel clears this.
    _pressed = phase == TouchPhase::Began || (phase == TouchPhase::Moved && takesTouchAt(touch.location));
    handleTouch(phase);
}

void Widget::handleTouch(TouchPhase phase)
{
    // A copy is called, so that the handler may replace itself.
    if (const TouchHandler handler = _handler)
        handler(*this, phase);
}

} // namespace engine
