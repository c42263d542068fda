/*
 * Builds a touchable panel of the window's size and returns it without a parent; the caller adds
 * it to the scene and removes it.
 */
#include "Classes/GUI/Form/Common/TouchMask.h"

#include "Engine/Core/Director.h"
#include "Engine/Widget/Panel.h"

using namespace engine;

Node* createTouchMask()
{
    auto* mask = create<Panel>();
    mask->setSize(director().windowSize());
    mask->setTouchable(true);
    return mask;
}
