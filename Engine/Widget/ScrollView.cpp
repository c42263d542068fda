/*
 * Moves the children's offset within limits, driven by a small state machine. Touches turn a rest
 * into a drag and a drag into a glide; `update` measures the drag's speed, slows the glide and
 * advances timed scrolls. Scrolling goes through `moveContent`, which clamps and tells the
 * handler, while changes of size go through `keepingTop`, which does not call it.
 */
#include "Engine/Widget/ScrollView.h"

#include "Engine/Input/TouchDispatcher.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cmath>

namespace engine
{

namespace
{

// A small finger wobbles this far, in design units, while it means a tap.
constexpr float dragBeginsAfter = 14;
// The speed at the lift is that of about the last so many seconds.
constexpr float speedMemory = 0.05f;
// A glide loses about two thirds of its speed in so many seconds, and ends below so many units a second.
constexpr float glideTime = 0.3f;
constexpr float slowestGlide = 20;

} // namespace

ScrollView::ScrollView(ScrollDirection direction) : Panel(WatchingChildren()), _direction(direction)
{
    setTouchable(true);
    setClipsChildren(true);
    enableUpdates();
}

Size ScrollView::innerSize() const
{
    return {std::max(_innerSize.width, size().width), std::max(_innerSize.height, size().height)};
}

void ScrollView::setInnerSize(Size size)
{
    keepingTop([&] { _innerSize = size; });
}

void ScrollView::setSize(Size size)
{
    keepingTop([&] { Panel::setSize(size); });
}

void ScrollView::keepingTop(const std::function<void()>& resize)
{
    // At the top, an area 500 high in a view of 200 has offset -300; grown to 600, it gets -400
    // and still shows its top.
    const float fromTop = offset().y - lowestOffset().y;
    resize();
    setChildOffset(glm::clamp(Vec2(offset().x, lowestOffset().y + fromTop), lowestOffset(), Vec2()));
}

Vec2 ScrollView::axis() const
{
    return _direction == ScrollDirection::Vertical ? Vec2(0, 1) : Vec2(1, 0);
}

Vec2 ScrollView::lowestOffset() const
{
    return size().extent() - innerSize().extent();
}

Vec2 ScrollView::offsetAt(ScrollEdge edge) const
{
    if (edge == ScrollEdge::Top || edge == ScrollEdge::Bottom)
        return {offset().x, edge == ScrollEdge::Top ? lowestOffset().y : 0};
    return {edge == ScrollEdge::Right ? lowestOffset().x : 0, offset().y};
}

void ScrollView::jumpTo(ScrollEdge edge)
{
    _motion = Motion::Resting;
    moveContent(offsetAt(edge), ScrollEvent::Jumped);
}

void ScrollView::scrollTo(ScrollEdge edge, float seconds)
{
    _motion = Motion::Timed;
    _goal = edge;
    _secondsToGoal = seconds;
}

bool ScrollView::moveContent(Vec2 wanted, ScrollEvent event)
{
    const Vec2 reached = glm::clamp(wanted, lowestOffset(), Vec2());
    // At the edge nothing moves and no event is sent; a glide takes the false as its end.
    if (reached == offset())
        return false;
    setChildOffset(reached);

    // The handler may drop the last other hold on the view, or replace itself, so both are held
    // here until it returns.
    const Ptr<Node> held = this;
    if (const ScrollHandler handler = _scrollHandler)
        handler(event);
    return true;
}

// A touch without a drag leaves a timed scroll running, but stops a glide.
void ScrollView::handleTouch(TouchPhase phase)
{
    if (phase == TouchPhase::Moved)
        drag();
    else if (_motion != Motion::Timed)
        _motion =
            phase != TouchPhase::Began && _motion == Motion::Dragged ? Motion::Gliding : Motion::Resting;
    Panel::handleTouch(phase);
}

void ScrollView::drag()
{
    // The first step counts from where the finger came down, so the content catches up with it
    // once the drag begins.
    const Vec2 from = _motion == Motion::Dragged ? touch().previous : touch().start;
    const Vec2 step = (fromWorld(touch().location) - fromWorld(from)) * axis();
    if (_motion != Motion::Dragged)
    {
        // With nothing to scroll, a sloppy tap is still a tap.
        if (glm::length(step) < dragBeginsAfter || lowestOffset() * axis() == Vec2())
            return;
        _motion = Motion::Dragged;
        _velocity = {};
        _draggedThisFrame = {};
        touches().cancelBelow(*this);
    }
    _draggedThisFrame += (fromWorld(touch().location) - fromWorld(touch().previous)) * axis();
    moveContent(offset() + step, ScrollEvent::Scrolling);
}

void ScrollView::update(float seconds)
{
    if (seconds <= 0)
        return;

    if (_motion == Motion::Dragged)
    {
        // A frame may bring several moves or none; a finger held still gives 0 here, which wears
        // the speed down before the lift.
        const Vec2 speed = std::exchange(_draggedThisFrame, {}) / seconds;
        _velocity = glm::mix(speed, _velocity, std::exp(-seconds / speedMemory));
    }
    else if (_motion == Motion::Gliding)
    {
        _velocity *= std::exp(-seconds / glideTime);
        if (glm::length(_velocity) < slowestGlide ||
            !moveContent(offset() + _velocity * seconds, ScrollEvent::Scrolling))
            _motion = Motion::Resting;
    }
    else if (_motion == Motion::Timed)
    {
        const bool arrives = _secondsToGoal - seconds <= timeTolerance;
        // With 1 second left, a frame of 0.25 covers a quarter of the way; with 0.75 left, a third
        // of the rest, which is the same distance.
        const float share = arrives ? 1 : seconds / _secondsToGoal;
        _secondsToGoal -= seconds;
        // Set before the move, as the handler called there may start another scroll.
        if (arrives)
            _motion = Motion::Resting;
        moveContent(glm::mix(offset(), offsetAt(_goal), share), ScrollEvent::Scrolling);
    }
}

} // namespace engine
