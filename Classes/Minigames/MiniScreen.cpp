/*
 * Holds small layout and input helpers for the mini-game screens. Heights are counted up from the
 * bottom of the window, so a node is put at the top by taking its own height from the window's.
 */
#include "Classes/Minigames/MiniScreen.h"

#include "Classes/Minigames/MiniGTools.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Widget/Widget.h"

using namespace engine;

namespace minigames
{

void fillWindow(Node* background)
{
    const Size window = director().windowSize();
    const Size own = background->size();
    background->setAnchor({0, 0});
    background->setPosition({0, 0});
    // A background without a size keeps its scale, which avoids a division by zero. The axes scale
    // apart: a picture 480 wide in a window 960 wide gets an x scale of 2, whatever its y scale
    // is.
    if (own.width > 0 && own.height > 0)
        background->setScale({window.width / own.width, window.height / own.height});
}

float pinToTop(Node* node)
{
    const float height = node->size().height;
    node->setY(director().windowSize().height - height);
    return height;
}

void stretchAcrossTop(Node* bar)
{
    const Size window = director().windowSize();
    bar->setAnchor({0, 0});
    bar->setPosition({0, window.height - bar->size().height});
    if (bar->size().width > 0)
        bar->setScaleX(window.width / bar->size().width);
}

void onButtonRelease(Widget* button, std::function<void()> action)
{
    button->onTouch([action = std::move(action)](Widget&, TouchPhase phase) {
        // A press or a move gives neither sound nor action.
        if (phase != TouchPhase::Ended)
            return;
        MiniGTools::playEffect(EFFECT_MUSIC_BUTTON);
        action();
    });
}

Picture gamePicture(const std::string& file)
{
    if (files().find(file))
        return Picture{file};
    logDebug("{} is not among the assets", file);
    return {};
}

Scene* sceneWith(Node* layer)
{
    auto* scene = create<Scene>();
    scene->addChild(layer);
    return scene;
}

} // namespace minigames
