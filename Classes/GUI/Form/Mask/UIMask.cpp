/*
 * Puts one swallowing touch listener on a clear layer. Claiming a touch at its start also brings
 * the layer that touch's moves and end, which are dropped.
 */
#include "Classes/GUI/Form/Mask/UIMask.h"

using namespace engine;

UIMask* UIMask::create(int unused)
{
    // The local pointer is the only owner until keepForFrame, so a failed init frees the mask on
    // return.
    const Ptr<UIMask> mask = make<UIMask>();
    if (!mask->init(unused))
        return nullptr;
    keepForFrame(mask);
    return mask.get();
}

UIMask::UIMask() : ColorLayer(transparent) {}

bool UIMask::init(int)
{
    if (!ColorLayer::init())
        return false;
    creatinit();
    return true;
}

void UIMask::creatinit()
{
    addTouchListener({
        .onBegan = [this](const Touch& touch) { return TouchBegan(touch); },
        .onMoved = [this](const Touch& touch) { TouchMoved(touch); },
        .onEnded = [this](const Touch& touch) { TouchEnded(touch); },
        .swallows = true,
    });
}

bool UIMask::TouchBegan(const Touch&)
{
    return true;
}

void UIMask::TouchMoved(const Touch&) {}

void UIMask::TouchEnded(const Touch&) {}

void UIMask::cols(Node* mask)
{
    if (mask)
        mask->removeFromParent();
}
