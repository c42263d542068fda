/*
 * Shows the mini-games as a grid of icons and leads from there to a game's preview or back to the
 * host. The grid is cloned from one pattern row, and each cell's tag carries its game's row in the
 * data table to the touch handler. Whether a game was started is kept in the store, because the
 * screens replace one another: entering from the host clears the flag, the preview's Start button
 * sets it, and leaving from here turns it into the result.
 */
#include "Classes/Minigames/MiniGame.h"

#include "Classes/Minigames/MiniGTools.h"
#include "Classes/Minigames/MiniGameData.h"
#include "Classes/Minigames/MiniGamePreview.h"
#include "Classes/Minigames/MiniLoadingLayer.h"
#include "Classes/Minigames/MiniScreen.h"
#include "Engine/Core/Director.h"
#include "Engine/Storage/Store.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/ListView.h"
#include "Engine/Widget/Panel.h"

#include <fmt/format.h>

using namespace engine;

namespace
{

constexpr const char* listLayout = "Minigames/Mini_UI_List.json";
constexpr int rows = 3;
constexpr int columns = 3;
// Cell positions as fractions of the window's width, one for each column.
constexpr float columnX[columns] = {0.2f, 0.5f, 0.8f};
constexpr float closeMargin = 10;
constexpr float pressedScale = 1.1f;

} // namespace

Scene* MiniGame::loadMiniGame(bool fromHost)
{
    // Only a new visit clears the flag. Coming back from a game must keep it, or leaving would
    // report that none was played.
    if (fromHost)
    {
        store().setBool(MINI_KEY_HAS_RUN, false);
        store().flush();
    }
    return MiniLoadingLayer::createScene();
}

Scene* MiniGame::createScene()
{
    return minigames::sceneWith(create());
}

MiniGame* MiniGame::create()
{
    return engine::create<MiniGame>();
}

bool MiniGame::init()
{
    if (!Layer::init())
        return false;
    createUI();
    MiniGTools::getInstance()->showNormalPopAd();
    // The banner stays until returnGameMainScene hides it.
    MiniGTools::getInstance()->showBannerAd();
    return true;
}

void MiniGame::createUI()
{
    Node* root = loadLayout(listLayout);
    addChild(root);
    const Size window = director().windowSize();

    minigames::fillWindow(root->below("Image_Bg"));
    root->below("Image_CoinBg")->setVisible(false);
    Node* top = root->below("Panel_Top");
    const float topHeight = minigames::pinToTop(top);
    auto* close = top->below<Widget>("Button_Close");
    // Half the width is taken off because the position marks the button's middle: in a window 960
    // wide, a button 60 wide goes to 960 - 30 - 10 = 920.
    close->setX(window.width - close->size().width / 2 - closeMargin);
    close->onTouch([this](Widget& button, TouchPhase phase) { onQuitMiniGameClick(button, phase); });
    top->below("Img_Title")->setX(window.width / 2);
    minigames::stretchAcrossTop(root->below("Image_Bar"));

    auto* list = root->below<ListView>("ListView_Items");
    // The list takes the height that the top panel leaves free.
    list->setSize({window.width, window.height - topHeight});
    // The row in the layout is only the pattern of the rows.
    const Ptr<Node> pattern = list->below("Panel_Row");
    // The pointer still owns the pattern after it has left the list, so it can be cloned below.
    pattern->removeFromParent();
    for (int row = 0; row < rows; ++row)
    {
        Node* line = clone(pattern.get());
        list->append(line);
        for (int column = 0; column < columns; ++column)
        {
            auto* cell = line->below<Image>(fmt::format("Item_{}", column + 1));
            // Games run row by row: row 1, column 2 is game 5. With three games in the table, that
            // cell is past the end and is removed.
            const int game = row * columns + column;
            if (game >= _miniGameDataCounts)
            {
                cell->removeFromParent();
                continue;
            }
            cell->setPicture(minigames::gamePicture(miniGameDatas[game].icon));
            cell->setX(window.width * columnX[column]);
            cell->setTouchable(true);
            // onListItemClick reads the tag back as the preview's index.
            cell->setTag(game);
            cell->onTouch([this](Widget& touched, TouchPhase phase) { onListItemClick(touched, phase); });
        }
    }
}

void MiniGame::onEnter()
{
    Layer::onEnter();
    setKeyboardEnabled(true);
}

void MiniGame::onExit()
{
    Layer::onExit();
    setKeyboardEnabled(false);
}

void MiniGame::onListItemClick(Widget& cell, TouchPhase phase)
{
    switch (phase)
    {
    case TouchPhase::Began:
        cell.setScale(pressedScale);
        return;
    // A move only ends the pressed look; a touch that still finishes as Ended opens the game.
    case TouchPhase::Moved:
    case TouchPhase::Cancelled:
        cell.setScale(1);
        return;
    case TouchPhase::Ended:
        MiniGTools::playEffect(EFFECT_MUSIC_BUTTON);
        cell.setScale(1);
        // The scene is replaced, not pushed, so the single pop in returnGameMainScene uncovers the
        // host's scene.
        director().replaceScene(MiniGamePreview::createScene(cell.tag()));
        return;
    }
}

int MiniGame::visitResult()
{
    // The flag tells only whether a game was started, so a win is never reported from the list.
    return store().getBool(MINI_KEY_HAS_RUN) ? MINI_RESULT_PLAYED : MINI_RESULT_NOT_PLAYED;
}

void MiniGame::onQuitMiniGameClick(Widget& button, TouchPhase phase)
{
    if (phase != TouchPhase::Ended)
        return;
    MiniGTools::playEffect(EFFECT_MUSIC_BUTTON);
    // The back key and the button are both shut off before leaving, so neither starts a second way
    // out while the scene is going.
    setKeyboardEnabled(false);
    MiniGTools::getInstance()->delayEnableWidget(&button);
    MiniGTools::getInstance()->returnGameMainScene(visitResult());
}

void MiniGame::onKeyReleased(Key key)
{
    if (key != Key::Back)
        return;
    setKeyboardEnabled(false);
    MiniGTools::getInstance()->returnGameMainScene(visitResult());
}
