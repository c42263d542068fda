#pragma once

#include "Engine/Scene/Node.h"

namespace engine
{

/// A node that can take touches inside its box, and keeps them from all that is behind it. It takes none
/// while it or an ancestor is hidden or disabled, nor where it is clipped.
class Widget : public Node
{
public:
    /// Hears `Ended` when the finger lifts inside the widget, and `Cancelled` when the touch ends any other
    /// way.
    using TouchHandler = std::function<void(Widget&, TouchPhase)>;

    Widget();
    /// A copy has the same handler.
    Widget(const Widget& other);

    /// Whether it takes touches. At first only buttons and scroll views do.
    bool isTouchable() const { return _touchable; }
    void setTouchable(bool touchable) { _touchable = touchable; }
    /// Switches off the touches of the widget and of all below it.
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    /// Replaces the handler. It does not make the widget touchable.
    void onTouch(TouchHandler handler) { _handler = std::move(handler); }

    /// The latest touch that it took, on the screen.
    const Touch& touch() const { return _touch; }
    /// Whether a finger that came down on it is still on it.
    bool isPressed() const { return _pressed; }
    /// Whether it would take a touch at that point of the screen, if nothing were in front of it.
    bool takesTouchAt(Vec2 worldPoint) const;

protected:
    /// For a widget that must hear of the touches that its children take.
    struct WatchingChildren
    {
    };
    explicit Widget(WatchingChildren);

    /// Passes an event of a touch that it has taken on to the handler.
    virtual void handleTouch(TouchPhase phase);
    Ptr<Node> copyAlone() const override { return make<Widget>(*this); }

private:
    void listen();
    void follow(const Touch& touch, TouchPhase phase);

    TouchHandler _handler;
    Touch _touch;
    bool _watchesChildren = false;
    bool _touchable = false;
    bool _enabled = true;
    bool _pressed = false;
};

} // namespace engine
