/*
 * Shows one game's card and starts that game. The index is set after creation, so the widgets are
 * built only when the layer first enters the stage. Start makes the game's layer, preloads the
 * sounds, records that a game was started and replaces the scene; the back key replaces it with a
 * new list.
 */
#include "Classes/Minigames/MiniGamePreview.h"

#include "Classes/Minigames/MiniBaseLayer.h"
#include "Classes/Minigames/MiniGTools.h"
#include "Classes/Minigames/MiniGame.h"
#include "Classes/Minigames/MiniGameData.h"
#include "Classes/Minigames/MiniGameMakers.h"
#include "Classes/Minigames/MiniScreen.h"
#include "Engine/Core/Director.h"
#include "Engine/Storage/Store.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Layout.h"

using namespace engine;

namespace
{

constexpr const char* previewLayout = "Minigames/Mini_UI_Select.json";
constexpr float startMargin = 10;

} // namespace

Scene* MiniGamePreview::createScene(int index)
{
    MiniGamePreview* preview = create();
    // This must happen before the scene is entered, since build picks the pictures by this index.
    preview->setGameIndex(index);
    return minigames::sceneWith(preview);
}

MiniGamePreview* MiniGamePreview::create()
{
    return engine::create<MiniGamePreview>();
}

void MiniGamePreview::onEnter()
{
    Layer::onEnter();
    // A layer can enter the stage more than once; the flag keeps the layout from being added
    // again.
    if (!_built)
        build();
    setKeyboardEnabled(true);
}

void MiniGamePreview::build()
{
    _built = true;
    Node* root = loadLayout(previewLayout);
    addChild(root);
    const Size window = director().windowSize();

    minigames::fillWindow(root->below("Image_Bg"));
    const float topHeight = minigames::pinToTop(root->below("Panel_Top"));
    auto* start = root->below<Widget>("Button_Start");
    start->setX(window.width - start->size().width / 2 - startMargin);
    start->onTouch([this](Widget& button, TouchPhase phase) { onStartGameClick(button, phase); });
    minigames::stretchAcrossTop(root->below("Image_Bar"));

    // This is the middle of the space under the top panel: with a window 640 high and a panel 80
    // high, y is 320 - 40 = 280.
    root->below("Image_Preview")->setPosition({window.width / 2, window.height / 2 - topHeight / 2});
    // An index outside the table leaves the layout's own pictures in place.
    if (_gameIndex >= 0 && _gameIndex < _miniGameDataCounts)
    {
        root->below<Image>("Image_Game")
            ->setPicture(minigames::gamePicture(miniGameDatas[_gameIndex].preview));
        root->below<Image>("Image_Name_Title")
            ->setPicture(minigames::gamePicture(miniGameDatas[_gameIndex].nameTitle));
    }
}

void MiniGamePreview::onExit()
{
    Layer::onExit();
    setKeyboardEnabled(false);
}

void MiniGamePreview::onKeyReleased(Key key)
{
    if (key != Key::Back)
        return;
    setKeyboardEnabled(false);
    director().replaceScene(MiniGame::createScene());
}

void MiniGamePreview::onStartGameClick(Widget&, TouchPhase phase)
{
    if (phase != TouchPhase::Ended)
        return;
    MiniGTools::playEffect(EFFECT_MUSIC_BUTTON);
    // Only the upper end is checked here; a negative index gets null from createMiniGameLayer and
    // ends the same way.
    if (_gameIndex >= _miniGameDataCounts)
        return;
    // The layer is made before anything is stored, so a game that cannot be made leaves the flag
    // and the scene as they were.
    MiniBaseLayer* game = createMiniGameLayer(_gameIndex);
    if (!game)
        return;
    MiniGTools::preloadAllEffect();
    // MiniGame::visitResult reads this when the list is left.
    store().setBool(MINI_KEY_HAS_RUN, true);
    store().flush();
    director().replaceScene(minigames::sceneWith(game));
}
