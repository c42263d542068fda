/*
 * Shows a loading screen for three seconds and then replaces the running scene with the one from
 * MiniGame. The first entry builds the screen from a layout file and starts two clocks: an action
 * that ends the screen, and a keyed timer that steps the dots. Ending the screen stops the dots,
 * hides the native ad and only then changes the scene.
 */
#include "Classes/Minigames/MiniLoadingLayer.h"

#include "Classes/Minigames/MiniGTools.h"
#include "Classes/Minigames/MiniGame.h"
#include "Classes/Minigames/MiniScreen.h"
#include "Engine/Action/Actions.h"
#include "Engine/Core/Director.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Layout.h"

#include <fmt/format.h>

using namespace engine;

namespace
{

constexpr const char* loadingLayout = "Minigames/Mini_UI_Loading.json";
constexpr const char* dotsKey = "dots";
constexpr int dotCount = 3;
constexpr float dotSeconds = 0.2f;
constexpr float loadingSeconds = 3.0f;

} // namespace

Scene* MiniLoadingLayer::createScene()
{
    return minigames::sceneWith(create());
}

MiniLoadingLayer* MiniLoadingLayer::create()
{
    return engine::create<MiniLoadingLayer>();
}

void MiniLoadingLayer::onEnter()
{
    Layer::onEnter();
    // Built once: a second entry must not stack a second screen and a second timer on the first.
    if (!_built)
        build();
}

void MiniLoadingLayer::build()
{
    // Set before the building starts and not cleared on exit, so build() runs at most once for
    // each layer.
    _built = true;
    Node* root = loadLayout(loadingLayout);
    addChild(root);
    const Size window = director().windowSize();

    minigames::fillWindow(root->below("Image_Bg"));
    Node* picture = root->below("Image_Loading");
    // A native ad takes the lower half of the screen.
    if (MiniGTools::getInstance()->isNativeAdLoaded())
    {
        picture->setPosition({window.width / 2, window.height / 4});
        MiniGTools::getInstance()->showLoadingNativeAd();
    }
    else
    {
        picture->setPosition({window.width / 2, window.height / 2});
    }

    for (int dot = 1; dot <= dotCount; ++dot)
    {
        Node* image = root->below<Image>(fmt::format("Image_Loading_Dot{}", dot));
        image->setVisible(false);
        _dots.push_back(image);
    }

    run(sequence(delay(loadingSeconds), call([this] { onFinishLoadingCallbakc(); })));
    timers().every(dotsKey, dotSeconds, [this](float seconds) { tick(seconds); });
}

void MiniLoadingLayer::onExit()
{
    Layer::onExit();
    // The list holds plain pointers to images in the layout. Once it is empty, a tick changes no
    // image.
    _dots.clear();
}

void MiniLoadingLayer::tick(float)
{
    // Four steps make a round: a count of 6 gives 6 % 4 = 2, which shows dots 0 and 1 and hides
    // dot 2.
    const int shown = _tickCount % (dotCount + 1);
    for (int dot = 0; dot < int(_dots.size()); ++dot)
        _dots[dot]->setVisible(shown - 1 >= dot);
    ++_tickCount;
}

void MiniLoadingLayer::onFinishLoadingCallbakc()
{
    timers().cancel(dotsKey);
    MiniGTools::getInstance()->hideNativeAd();
    director().replaceScene(MiniGame::createScene());
}
