/*
 * Stacks the rows of a scroll view, anew on each update, and fits the scrolled area to their total
 * height.
 */
#include "Engine/Widget/ListView.h"

namespace engine
{

void ListView::append(Node* row)
{
    addChild(row);
    arrange();
}

void ListView::onEnter()
{
    arrange();
    ScrollView::onEnter();
}

// Rows come, go and change their size without telling the list.
void ListView::update(float seconds)
{
    arrange();
    ScrollView::update(seconds);
}

void ListView::arrange()
{
    float height = 0;
    for (const Ptr<Node>& row : children())
        height += row->size().height;
    // The width 0 grows to the view's own, as `innerSize()` is never below it.
    if (const Size needed{size().width, std::max(height, size().height)}; needed != innerSize())
        setInnerSize({0, height});

    // With rows 100 and 50 high in an area of 300, the bottoms stand at 200 and 150.
    float top = innerSize().height;
    for (const Ptr<Node>& row : children())
    {
        top -= row->size().height;
        row->setPosition(Vec2(0, top) + row->anchor() * row->size().extent());
    }
}

} // namespace engine
