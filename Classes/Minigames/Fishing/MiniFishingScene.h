#pragma once

#include "Classes/Minigames/Common/MiniClock.h"
#include "Classes/Minigames/Fishing/FishData.h"
#include "Classes/Minigames/MiniBaseLayer.h"

#include <functional>

namespace engine
{
class AtlasLabel;
class NineSliceSprite;
class Scene;
class Sprite;
} // namespace engine

class Fish;

/// The states of fishing, in `_gameState`, up to the base's game over.
enum FISHING_STATE : int
{
    /// 3, 2, 1, GO: taps are not taken yet.
    FISHING_STATE_COUNTDOWN,
    /// The line swings, and a tap casts it.
    FISHING_STATE_READY,
    /// The hook is out or on its way back.
    FISHING_STATE_CASTING,
};

/// Fishing: a bear in a boat swings a line over the sea; a tap casts the hook along it, and a fish that it
/// meets is reeled into the boat. Fish with stars pay points, fish with a clock give or take seconds. Fish
/// come in waves every two seconds for the two minutes of the clock.
class MiniFishingScene : public MiniBaseLayer
{
public:
    MiniFishingScene();
    ~MiniFishingScene() override;

    static MiniFishingScene* create();
    /// A scene with a new game as its only child.
    static engine::Scene* createScene();

    bool init() override;
    /// Casts, when the line is swinging.
    bool onTouchBegan(const engine::Touch& touch);
    /// A new game from the countdown on.
    void restartGame() override;
    /// The clock and the score on their labels.
    void refresh() override;
    /// Also holds the line's swing and the hook's cast or reel.
    void pauseMiniGame() override;
    void resumeMiniGame() override;

    /// One wave of one to three fish from the sides of the sea.
    void createWaveFish(float elapsed);
    /// A fish that has crossed the sea hides, to be taken away at the next frame.
    void onFishFinishAction(engine::Ref* fish);
    void removePoolFish(engine::Ref* fish);
    /// The end of a catch's landing in the boat.
    void removeFish(engine::Ref* fish);
    /// The rewards, as they arrive at their labels; nothing once the game is over.
    void onAddCoinCallback(engine::Ref* sender);
    void onAddTimeCallback(engine::Ref* sender, int seconds);
    void onSubTimeCallback(engine::Ref* sender, int seconds);

    int getTime() const { return _time.seconds(); }
    engine::NineSliceSprite* rope() const { return _rope; }
    engine::Sprite* hook() const { return _hook; }
    engine::Sprite* boat() const { return _boat; }
    /// The fish on the hook, or null.
    Fish* hookedFish() const;
    /// Where the tip of the hook is on the screen, by the line's angle and length.
    engine::Vec2 hookTip() const;
    int getWaveCount() const { return _waveCount; }

private:
    void preLoadResource();
    void unloadResource() {}
    void createUI();
    void createLine();
    void startGame();
    void tick(float seconds);
    void cunDownTick();

    // The line and the hook: `MiniFishingLine.cpp`.
    void castLine();
    void catchFish(Fish* fish);
    void reelIn(float factor, std::function<void()> end);
    void landFish();
    /// The hook is back at rest: the swing goes on.
    void lineIsIn();
    void flashDamage();
    Fish* fishAtHook() const;

    engine::AtlasLabel* _labelTime = nullptr;
    engine::AtlasLabel* _labelCoin = nullptr;
    /// The seconds left.
    minigames::Clock _time;
    int _countdownStep = 0;
    engine::Sprite* _boat = nullptr;
    engine::NineSliceSprite* _rope = nullptr;
    engine::Sprite* _hook = nullptr;
    engine::Vec2 _ropeOrigin;
    engine::Vec2 _landingPoint;
    int _waveCount = 0;
    /// The reeling line's looping sound, or -1.
    int _soundid = -1;
    /// The height band of the fish placed last, which the next keeps clear of.
    float _lastFishY = 0;
    float _lastFishHalfHeight = 0;
};
