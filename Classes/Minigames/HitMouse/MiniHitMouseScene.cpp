/*
 * Sets up the game's screen and runs it from the countdown to the end of its time. createUI()
 * measures the lanes from the loaded layout, and both the taps here and the mouse waves work from
 * those numbers. It then calls startGame(), whose countdown ends in startWaves(): from there the
 * clock drives tick() and a timer brings the waves, until tick() finds the time used up, stops
 * both and shows the game-over panel. A tap becomes a lane number in _hitLane, which hitCheck()
 * reads, so the lane has to be stored before that call.
 */
#include "Classes/Minigames/HitMouse/MiniHitMouseScene.h"

#include "Classes/Minigames/Common/MiniCountdown.h"
#include "Classes/Minigames/MiniGTools.h"
#include "Classes/Minigames/MiniGameData.h"
#include "Classes/Minigames/MiniScreen.h"
#include "Engine/Animation/ParticleBatch.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Core/Director.h"
#include "Engine/Input/Touch.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Widget.h"

#include <fmt/format.h>

using namespace engine;

namespace
{

constexpr const char* layoutFile = "Minigames/Mini_Game_HitMouse.json";
constexpr const char* sheetFile = "Minigames/HitMouse/hitmouse.plist";
constexpr const char* rigFile = "Minigames/HitMouse/HitMouseAni.json";
constexpr const char* rigName = "HitMouseAni";
constexpr const char* boomFile = "Minigames/HitMouse/effect_dalaoshu_bao_add.plist";
constexpr const char* starFile = "Minigames/HitMouse/effect_dalaoshu_star.plist";
constexpr const char* wavesKey = "waves";
constexpr float waveSeconds = 4.0f;
constexpr float hammerLift = 10;
constexpr int hammerAtRest = 1;
constexpr int burstCapacity = 500;

// A batch for the bursts of one file: its systems share the texture, and so are drawn together.
ParticleBatch* burstBatch(const char* file)
{
    // Made for its texture alone and not added to any node; burst() makes the systems that are
    // shown.
    auto* sample = engine::create<ParticleSystem>(file);
    return create<ParticleBatch>(sample->texture(), burstCapacity);
}

} // namespace

MiniHitMouseScene::MiniHitMouseScene()
{
    // The rig has to be loaded before createUI() makes the hammer from it.
    preLoadResource();
    // Picks the row of miniGameDatas whose target hasReachedTarget() compares with the score.
    _gameIndex = MINI_GAME_HITMOUSE;
}

MiniHitMouseScene::~MiniHitMouseScene()
{
    unloadResource();
    MiniGTools::stopAllSound();
}

MiniHitMouseScene* MiniHitMouseScene::create()
{
    return engine::create<MiniHitMouseScene>();
}

Scene* MiniHitMouseScene::createScene()
{
    return minigames::sceneWith(create());
}

void MiniHitMouseScene::preLoadResource()
{
    holdSpriteSheet(sheetFile);
    addArmatureFile(rigFile);
}

void MiniHitMouseScene::unloadResource()
{
    // Kept for a new go; the seam drops both when the mini-games are left.
}

bool MiniHitMouseScene::init()
{
    if (!MiniBaseLayer::init())
        return false;
    createUI();
    return true;
}

void MiniHitMouseScene::createUI()
{
    const Size window = director().windowSize();
    Node* root = loadLayout(layoutFile);
    addChild(root, 0);
    _gamePanel = root->below("Panel_Game");

    placeTopBar(root->below("Panel_Top"), _gamePanel->below("Img_Bar_Bg"),
                root->below<Widget>("Button_Pause"));

    Node* ground = root->below("Image_Bg");
    ground->setScaleX(window.width / ground->size().width);
    _groundHeight = ground->size().height;
    // The wall fills the window above the floor.
    Node* house = root->below("Image_House");
    house->setPosition({window.width / 2, window.height});
    house->setScale(
        {window.width / house->size().width, (window.height - _groundHeight) / house->size().height});
    Node* line = root->below("Image_Line");
    line->setX(window.width / 2);
    line->setScaleX(window.width / line->size().width);
    Node* board = root->below("Image_Board");
    board->setX(window.width / 2);

    _hammer = engine::create<Armature>(rigName);
    _hammer->setPosition({window.width / 2, _groundHeight + hammerLift});
    addChild(_hammer, hammerZOrder);
    _hammer->play(hammerAtRest);

    // The board, in the middle of the window, splits into four equal lanes.
    _laneWidth = board->size().width / laneCount;
    // Two lane widths left of the middle is half of the four lanes. A board 640 wide centred on
    // 480 has lanes of 160, edges at 160, 320, 480, 640 and 800, and centres at 240, 400, 560 and
    // 720.
    _laneX[0] = board->position().x - 2 * _laneWidth;
    for (int edge = 1; edge <= laneCount; ++edge)
        _laneX[edge] = _laneX[edge - 1] + _laneWidth;
    for (int lane = 0; lane < laneCount; ++lane)
    {
        _laneCenterX[lane] = _laneX[lane] + _laneWidth / 2;
        _laneRects[lane] = Rect(_laneX[lane], zoneBottom, _laneWidth, zoneHeight);
    }

    _labelTime = root->below<AtlasLabel>("Label_Time");
    _labelCoin = root->below<AtlasLabel>("Label_Coin");
    root->below<AtlasLabel>("Label_Target")
        ->setText(fmt::format("{}", miniGameDatas[MINI_GAME_HITMOUSE].target));

    _boomBatch = burstBatch(boomFile);
    _starBatch = burstBatch(starFile);
    addChild(_boomBatch, burstZOrder);
    addChild(_starBatch, burstZOrder);

    addTouchListener({.onBegan = [this](const Touch& touch) { return onTouchBegan(touch); }});
    startGame();
}

void MiniHitMouseScene::startGame()
{
    // No lane is chosen yet: while this is negative, hitCheck() swings the hammer and looks for no
    // mouse.
    _hitLane = -1;
    _waveCount = 0;
    _time.reset();
    _score = 0;
    _countdownStep = 0;
    refresh();
    _gameState = HITMOUSE_STATE_COUNTDOWN;
    minigames::runCountdown(*this, {.music = EFFECT_MUSIC_MOUSEBG,
                                    .onStep = [this](int step) { countdownStep(step); },
                                    .onDone = [this] { startWaves(); }});
}

void MiniHitMouseScene::countdownStep(int step)
{
    _countdownStep = step;
    if (step == minigames::countdownGoStep)
        _gameState = HITMOUSE_STATE_PLAYING;
}

void MiniHitMouseScene::startWaves()
{
    ++_countdownStep;
    // Clears a clock and a wave timer that may still run, so that a second start does not leave
    // two.
    stopWaves();
    _time.start(*this, [this] { tick(1.0f); }, {});
    timers().every(wavesKey, waveSeconds, [this](float seconds) { createMouseWave(seconds); });
    createMouseWave(0);
}

void MiniHitMouseScene::stopWaves()
{
    _time.stop();
    timers().cancel(wavesKey);
}

void MiniHitMouseScene::tick(float)
{
    // Drawn before the test, so that the label is up to date when the panel opens.
    refresh();
    if (_time.seconds() > 0)
        return;
    // The mice on the board run on; no more come.
    stopWaves();
    showGameOverPanel();
}

void MiniHitMouseScene::refresh()
{
    _labelTime->setText(_time.text());
    _labelCoin->setText(fmt::format("{}", _score));
}

void MiniHitMouseScene::restartGame()
{
    // The volumes are given back first, or a game restarted from the pause panel would begin
    // muted.
    MiniBaseLayer::restartGame();
    director().replaceScene(createScene());
}

void MiniHitMouseScene::pauseMiniGame()
{
    MiniBaseLayer::pauseMiniGame();
}

void MiniHitMouseScene::resumeMiniGame()
{
    MiniBaseLayer::resumeMiniGame();
}

bool MiniHitMouseScene::onTouchBegan(const Touch& touch)
{
    const float x = touch.location.x;
    // A tap beside the board gets the same answer as one on it, but the hammer and _hitLane stay
    // as they were.
    if (x < _laneX[0] || x > _laneX[laneCount])
        return true;
    int lane = 0;
    // An inner edge belongs to the lane on its right: with edges at 160, 320, 480, 640 and 800, x
    // = 320 gives lane 1. The search stops at the last lane, so x = 800 gives lane 3 and not one
    // past the end.
    while (lane < laneCount - 1 && x >= _laneX[lane + 1])
        ++lane;
    _hitLane = lane;
    _hammer->setX(_laneCenterX[lane]);
    hitCheck();
    return true;
}
