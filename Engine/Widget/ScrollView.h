#pragma once

#include "Engine/Widget/Panel.h"

namespace engine
{

enum class ScrollDirection
{
    Vertical,
    Horizontal,
};

enum class ScrollEdge
{
    Top,
    Bottom,
    Left,
    Right,
};

/// Why a scroll view's content has moved.
enum class ScrollEvent
{
    /// By the finger, by the glide after it, or by a timed scroll.
    Scrolling,
    /// By `jumpTo`.
    Jumped,
};

/// A window on a larger area, in which its children stand. It starts at the top left, follows the finger,
/// takes over a drag that began on a child, and glides on after the lift. It stops dead at the edges.
class ScrollView : public Panel
{
public:
    using ScrollHandler = std::function<void(ScrollEvent)>;

    explicit ScrollView(ScrollDirection direction = ScrollDirection::Vertical);

    /// The area that scrolls; never smaller than the view. A change keeps what is seen as far from the top as
    /// it was.
    Size innerSize() const;
    void setInnerSize(Size size);
    void setSize(Size size) override;
    /// Where the lower left corner of the area stands in the view: 0 or less on both axes.
    Vec2 offset() const { return childOffset(); }

    /// Shows an edge at once.
    void jumpTo(ScrollEdge edge);
    /// Goes to an edge at an even pace. A drag ends that.
    void scrollTo(ScrollEdge edge, float seconds);
    /// Replaces the handler, which is called after each move of the content.
    void onScroll(ScrollHandler handler) { _scrollHandler = std::move(handler); }

protected:
    void handleTouch(TouchPhase phase) override;
    void update(float seconds) override;
    Ptr<Node> copyAlone() const override { return make<ScrollView>(*this); }

private:
    enum class Motion
    {
        Resting,
        Dragged,
        Gliding,
        Timed,
    };

    Vec2 axis() const;
    Vec2 lowestOffset() const;
    Vec2 offsetAt(ScrollEdge edge) const;
    void keepingTop(const std::function<void()>& resize);
    void drag();
    bool moveContent(Vec2 wanted, ScrollEvent event);

    ScrollDirection _direction;
    Size _innerSize;
    ScrollHandler _scrollHandler;
    Motion _motion = Motion::Resting;
    Vec2 _velocity;
    Vec2 _draggedThisFrame;
    ScrollEdge _goal = ScrollEdge::Top;
    float _secondsToGoal = 0;
};

} // namespace engine
