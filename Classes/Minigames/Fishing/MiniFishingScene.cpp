#include "Classes/Minigames/Fishing/MiniFishingScene.h"

#include "Classes/Minigames/Common/MiniCountdown.h"
#include "Classes/Minigames/Fishing/FishingLook.h"
#include "Classes/Minigames/MiniGTools.h"
#include "Classes/Minigames/MiniGameData.h"
#include "Classes/Minigames/MiniScreen.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/ParticleBatch.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Core/Director.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Layout.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

using namespace engine;
using namespace fishing;

namespace
{

constexpr const char* layoutFile = "Minigames/Mini_Game_Fishing.json";
constexpr const char* bubblesFile = "Minigames/Fishing/effect_diaoyu_paopao.plist";
constexpr const char* ropePicture = "Minigames/Fishing/fishrope.png";
constexpr const char* boatFrame = "fishing_ani_chuang.png";
constexpr const char* tickKey = "tick";
constexpr const char* waveKey = "createWaveFish";
constexpr float waveSeconds = 2.0f;
constexpr int bubbleCapacity = 500;
// The sky reaches this far down behind the top of the sea.
constexpr float skyOverlap = 40;
// The clouds hang under the bar where the sky is as tall as its picture; where it is stretched taller, each
// drifts down by its share of the extra height, so that the sky between the bar and the sea is not left
// empty. The sun keeps to the bar.
constexpr std::pair<const char*, float> cloudDrifts[] = {{"Image_Cloud_1", 0.45f}, {"Image_Cloud_2", 0.85f}};
// The rope is stretched along its middle; black, and drawn pixel for pixel so that it stays a fine line.
const Rect ropeMiddle(1, 0, 6, 2);
constexpr float swingSeconds = 2.5f;
// The time fish's clocks take their frames 01, 02, ... up to the first missing, below this number.
constexpr int clockFrameBound = 99;

} // namespace

MiniFishingScene::MiniFishingScene()
{
    _gameIndex = MINI_GAME_FISHING;
    preLoadResource();
}

MiniFishingScene::~MiniFishingScene()
{
    unloadResource();
}

MiniFishingScene* MiniFishingScene::create()
{
    return engine::create<MiniFishingScene>();
}

Scene* MiniFishingScene::createScene()
{
    return minigames::sceneWith(create());
}

void MiniFishingScene::preLoadResource()
{
    holdSpriteSheet(sheetFile);
    MiniGTools::addAnimation("fish_ani_zengyi_", plusTimeAnimation, clockFrameBound);
    MiniGTools::addAnimation("fish_ani_jianyi_", minusTimeAnimation, clockFrameBound);
}

bool MiniFishingScene::init()
{
    if (!MiniBaseLayer::init())
        return false;
    createUI();
    return true;
}

void MiniFishingScene::createUI()
{
    const Size window = director().windowSize();
    Node* root = loadLayout(layoutFile);
    addChild(root, 0);

    placeTopBar(root->below("Panel_Top"), root->below("Img_Bar_Bg"), root->below<Button>("Button_Pause"));

    Node* sea = root->below("Image_Sea");
    sea->setScaleX(window.width / sea->size().width);
    const float seaHeight = sea->size().height;
    Node* sky = root->below("Image_Sky");
    const float skyHeight = window.height - seaHeight + skyOverlap;
    sky->setScale({window.width / sky->size().width, skyHeight / sky->size().height});
    sky->setY(window.height);
    const float extraSky = std::max(0.0f, skyHeight - sky->size().height);
    for (const auto& [name, share] : cloudDrifts)
    {
        Node* cloud = root->below(name);
        cloud->setY(cloud->position().y - extraSky * share);
    }

    _boat = engine::create<Sprite>(spriteFrame(boatFrame));
    _boat->setAnchor({0, 0});
    _boat->setPosition({window.width / 2, boatFoot});
    root->addChild(_boat, boatZOrder);

    _labelTime = root->below<AtlasLabel>("Label_Time");
    _labelCoin = root->below<AtlasLabel>("Label_Coin");
    root->below<AtlasLabel>("Label_Target")
        ->setText(fmt::format("{}", miniGameDatas[MINI_GAME_FISHING].target));

    addTouchListener({.onBegan = [this](const Touch& touch) { return onTouchBegan(touch); }});

    auto* bubbles = engine::create<ParticleSystem>(bubblesFile);
    auto* batch = engine::create<ParticleBatch>(bubbles->texture(), bubbleCapacity);
    batch->addChild(bubbles);
    bubbles->setPosition({window.width * 0.5f, 0});
    root->addChild(batch, bubblesZOrder);

    createLine();
    timers().every(tickKey, 0, [this](float seconds) { tick(seconds); });
    startGame();
}

void MiniFishingScene::createLine()
{
    _rope = engine::create<NineSliceSprite>(Picture(ropePicture), ropeMiddle);
    _rope->setSize({restingLine, _rope->size().height});
    _rope->setAnchor({0, 0.5f});
    _rope->setColor({0, 0, 0});
    // Only the line is black: the hook and a fish on it keep their colours.
    _rope->setCascadesColor(false);
    if (Texture* texture = _rope->picture().texture())
        texture->setSmooth(false);
    _ropeOrigin = _boat->position() + rodTip;
    _landingPoint = _boat->position() + bucketMouth;
    _rope->setPosition(_ropeOrigin);
    _rope->setRotation(hangingAngle);
    _rope->run(
        forever(sequence(rotateTo(swingSeconds, leftmostAngle), rotateTo(swingSeconds, rightmostAngle))));
    addChild(_rope, lineZOrder);

    _hook = engine::create<Sprite>(spriteFrame(hookFrame));
    _hook->setAnchor({0.5f, 1});
    _hook->setRotation(-90);
    _hook->setPosition({restingLine, _rope->size().height / 2});
    _rope->addChild(_hook);
}

void MiniFishingScene::startGame()
{
    _time.reset();
    _score = 0;
    _gameState = FISHING_STATE_COUNTDOWN;
    _countdownStep = 0;
    _waveCount = 0;
    refresh();

    minigames::runCountdown(*this, {.music = EFFECT_MUSIC_FISHBG,
                                    .onStep = [this](int step) { _countdownStep = step; },
                                    .onDone =
                                        [this] {
                                            _countdownStep = minigames::countdownGoStep + 1;
                                            _gameState = FISHING_STATE_READY;
                                        }});
    // The fish and the clock start with the countdown; only the line waits for its end.
    timers().cancel(waveKey);
    timers().every(waveKey, waveSeconds, [this](float elapsed) { createWaveFish(elapsed); });
    _time.start(*this, [this] { cunDownTick(); }, {});
}

void MiniFishingScene::cunDownTick()
{
    refresh();
    if (_time.seconds() > 0)
        return;
    // The clock stops itself. The fish on the sea swim out, and a catch on its way in still lands.
    timers().cancel(waveKey);
    showGameOverPanel();
}

void MiniFishingScene::refresh()
{
    if (_labelTime)
        _labelTime->setText(_time.text());
    if (_labelCoin)
        _labelCoin->setText(fmt::format("{}", _score));
}

void MiniFishingScene::restartGame()
{
    MiniBaseLayer::restartGame();
    director().replaceScene(createScene());
}

void MiniFishingScene::pauseMiniGame()
{
    MiniBaseLayer::pauseMiniGame();
    _rope->pause();
    _hook->pause();
}

void MiniFishingScene::resumeMiniGame()
{
    MiniBaseLayer::resumeMiniGame();
    // A cast or a reel holds the swing until the hook is back; a hook with nothing to do is let go too, so
    // that the next cast moves it.
    _hook->resume();
    if (!_hook->hasActions())
        _rope->resume();
}

void MiniFishingScene::onAddCoinCallback(Ref*)
{
    // The one point of a star, with its chime, as every game counts it.
    addStarPoint();
}

void MiniFishingScene::onAddTimeCallback(Ref*, int seconds)
{
    if (_gameState == MINI_STATE_GAMEOVER)
        return;
    _time.add(seconds);
    refresh();
    MiniGTools::playEffect(EFFECT_MUSIC_INCREASETIME);
}

void MiniFishingScene::onSubTimeCallback(Ref*, int seconds)
{
    if (_gameState == MINI_STATE_GAMEOVER)
        return;
    // The game ends at the next tick of the clock, not here.
    _time.take(seconds);
    refresh();
    MiniGTools::playEffect(EFFECT_MUSIC_DECREASETIME);
}
