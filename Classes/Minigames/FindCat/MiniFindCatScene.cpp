/*
 * Builds the find the cat screen and takes it to its first level. The constructor loads the sprite
 * sheet and rig, init() builds the layout, labels and box layer, and startGame() resets the
 * counters and runs the countdown, whose end hands over to createBoxWave(). From there the swaps
 * and picks drive the game. A restart replaces the whole scene instead of resetting this one.
 */
#include "Classes/Minigames/FindCat/MiniFindCatScene.h"

#include "Classes/Minigames/Common/MiniCountdown.h"
#include "Classes/Minigames/Common/MiniFlights.h"
#include "Classes/Minigames/FindCat/Box.h"
#include "Classes/Minigames/FindCat/FindCatLevels.h"
#include "Classes/Minigames/MiniGTools.h"
#include "Classes/Minigames/MiniGameData.h"
#include "Classes/Minigames/MiniScreen.h"
#include "Engine/Core/Director.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Layout.h"

using namespace engine;

namespace
{

constexpr const char* layoutFile = "Minigames/Mini_Game_FindCat.json";
constexpr const char* sheetFile = "Minigames/FindCat/FindCatAni.plist";
constexpr const char* rigFile = "Minigames/FindCat/FindCatAni.json";
constexpr int layoutZOrder = 0;
constexpr int countdownBoxesZOrder = 9;
constexpr int countdownBoxesTag = 1000;

} // namespace

MiniFindCatScene::MiniFindCatScene()
{
    _gameIndex = MINI_GAME_FINDCAT;
    // Done before init(), since Box::create gives null while the rig is not loaded and the
    // countdown boxes are made from it.
    preLoadResource();
}

MiniFindCatScene::~MiniFindCatScene()
{
    // The base stops the sound.
    unloadResource();
}

MiniFindCatScene* MiniFindCatScene::create()
{
    return engine::create<MiniFindCatScene>();
}

Scene* MiniFindCatScene::createScene()
{
    return minigames::sceneWith(create());
}

void MiniFindCatScene::preLoadResource()
{
    holdSpriteSheet(sheetFile);
    addArmatureFile(rigFile);
}

void MiniFindCatScene::unloadResource()
{
    // Kept for a new go; the seam drops both when the mini-games are left.
}

bool MiniFindCatScene::init()
{
    if (!MiniBaseLayer::init())
        return false;
    createUI();
    return true;
}

void MiniFindCatScene::createUI()
{
    const Size window = director().windowSize();
    Node* root = loadLayout(layoutFile);
    addChild(root, layoutZOrder);
    _gamePanel = root->child("Panel_Game");

    placeTopBar(root->child("Panel_Top"), _gamePanel->below("Img_Bar_Bg"),
                root->below<Button>("Button_Pause"));

    Node* room = root->child("Image_Bg");
    room->setPosition(window.center());
    // Each axis is scaled by itself, so the picture fills the window even if its proportions
    // differ: 640 x 720 in a 1280 x 720 window gets 2 and 1. An empty size would divide by zero.
    if (!room->size().isEmpty())
        room->setScale({window.width / room->size().width, window.height / room->size().height});

    _labelRound = root->below<AtlasLabel>("Label_Round");
    _labelCoin = root->below<AtlasLabel>("Label_Coin");

    _boxLayer = engine::create<ColorLayer>(transparent);
    // Its clear colour must not reach the boxes.
    _boxLayer->setCascadesOpacity(false);
    _boxLayer->setCascadesColor(false);
    addChild(_boxLayer, minigames::flightZOrder);

    root->below<AtlasLabel>("Label_Target")->setText(std::to_string(miniGameDatas[MINI_GAME_FINDCAT].target));

    // Touches may arrive from here on; onTouchBegan() turns them away until the first level's
    // swaps are over and the state is PICKING.
    addTouchListener({.onBegan = [this](const Touch& touch) { return onTouchBegan(touch); }});
    startGame();
}

void MiniFindCatScene::startGame()
{
    _countdownStep = 0;
    // createBoxWave() reads the row of this level and then raises it, so while the first level is
    // played it already holds 2.
    _level = 1;
    _score = 0;
    _gameState = FINDCAT_STATE_BUSY;
    refresh();
    showCountdownBoxes();
    minigames::runCountdown(*this, {.music = EFFECT_MUSIC_CATBG,
                                    .onStep = [this](int step) { _countdownStep = step; },
                                    .onDone =
                                        [this] {
                                            _countdownStep = minigames::countdownGoStep + 1;
                                            // The waiting boxes go before the level's boxes come:
                                            // a destroyed Box stops all sound effects, which could
                                            // otherwise cut off those of the new wave.
                                            removeChildByTag(countdownBoxesTag);
                                            createBoxWave();
                                        }});
}

void MiniFindCatScene::showCountdownBoxes()
{
    // Two shut boxes wait on the rug while the countdown runs; they are not the level's.
    auto* waiting = engine::create<Layer>();
    const Size window = director().windowSize();
    // The two-box slots have scale 1, so this layer needs no scaling to match the first level. In
    // a 1280 x 720 window the left box stands at 380, 288.
    const CatSlots& slots = catSlotsFor(2);
    for (int slot = 0; slot < 2; ++slot)
        if (Box* box = Box::create("FindCatAni", BOXSTATE_EMPTY))
        {
            box->setPosition(slots.points[size_t(slot)] * window.extent());
            waiting->addChild(box);
        }
    // The tag is how the end of the countdown finds this layer to remove it.
    addChild(waiting, countdownBoxesZOrder, countdownBoxesTag);
}

void MiniFindCatScene::refresh()
{
    _labelRound->setText(std::to_string(_level));
    _labelCoin->setText(std::to_string(_score));
}

void MiniFindCatScene::restartGame()
{
    MiniBaseLayer::restartGame();
    director().replaceScene(createScene());
}

void MiniFindCatScene::pauseMiniGame()
{
    MiniBaseLayer::pauseMiniGame();
}

void MiniFindCatScene::resumeMiniGame()
{
    MiniBaseLayer::resumeMiniGame();
}
