#pragma once

#include "Classes/Minigames/Common/MiniClock.h"
#include "Classes/Minigames/HitMouse/Mouse.h"
#include "Classes/Minigames/MiniBaseLayer.h"

#include <array>
#include <vector>

namespace engine
{
class AtlasLabel;
class ParticleBatch;
class Scene;
struct Touch;
} // namespace engine

/// The states of hit the mouse, beside the base's `MINI_STATE_GAMEOVER`. They only decide whether a star
/// that arrives still counts; taps are answered in every state.
enum HITMOUSE_STATE : int
{
    /// From the start until GO.
    HITMOUSE_STATE_COUNTDOWN = 0,
    /// From GO until the time is up.
    HITMOUSE_STATE_PLAYING = 2,
};

/// Hit the mouse: mice run up the four lanes of a board, and a tap on a lane brings the hammer down on its
/// hit zone. Each mouse hit there pays stars by its kind; one that gets to the end of its run takes seconds
/// off the two-minute clock. A wave of mice comes every four seconds.
class MiniHitMouseScene : public MiniBaseLayer
{
public:
    static constexpr int laneCount = 4;
    /// The hit zone of every lane, in the game panel.
    static constexpr float zoneBottom = 540;
    static constexpr float zoneHeight = 100;
    /// The z-orders on the layer, and of the mice in the game panel.
    static constexpr int hammerZOrder = 8;
    static constexpr int burstZOrder = 9;
    static constexpr int mouseZOrder = 3;

    MiniHitMouseScene();
    ~MiniHitMouseScene() override;

    static MiniHitMouseScene* create();
    /// A new scene with a new game in it.
    static engine::Scene* createScene();

    bool init() override;
    bool onTouchBegan(const engine::Touch& touch);
    void restartGame() override;
    void refresh() override;
    /// The frame's own: it holds the layer and the mice, and the game has nothing more of its own to hold.
    void pauseMiniGame() override;
    void resumeMiniGame() override;

    /// The clock's tick, after it has taken its second: at 0:00 the waves stop and the game is over.
    void tick(float seconds);
    /// One wave of mice, one or at times two, each in a lane of its own.
    void createMouseWave(float seconds);
    /// A mouse got to the end of its run unhit: it takes its seconds off the clock and goes.
    void onMouseFinishAction(engine::Ref* ref);
    /// Brings the hammer down on the lane last tapped, and hits every running mouse in its zone.
    void hitCheck();
    void removeMouse(engine::Ref* ref);
    /// Takes a fallen mouse away at the end of its fall.
    void movementCallback(Mouse& armature, MouseMovement movement, const std::string& name);

    // For what only the screen shows: the tests and the player.
    minigames::Clock& clock() { return _time; }
    int getHitLane() const { return _hitLane; }
    int getWaveCount() const { return _waveCount; }
    const std::array<float, laneCount + 1>& laneEdges() const { return _laneX; }
    const std::array<engine::Rect, laneCount>& laneZones() const { return _laneRects; }
    engine::Armature* hammer() const { return _hammer; }

private:
    /// The mice's sheet and rig. The way out of the mini-games drops them again.
    void preLoadResource();
    void unloadResource();
    void createUI();
    void startGame();
    void countdownStep(int step);
    void startWaves();
    void stopWaves();
    /// Sends a mouse up a lane, after a delay, on its kind's run.
    void launchMouse(Mouse* mouse, int lane, float startDelay);
    engine::Action runOf(const Mouse& mouse, int lane) const;
    void strike(Mouse& mouse);
    void flyStars(const Mouse& mouse);
    /// A point of the game panel, on the layer.
    engine::Vec2 onLayer(engine::Vec2 inPanel) const;

    engine::AtlasLabel* _labelTime = nullptr;
    engine::AtlasLabel* _labelCoin = nullptr;
    float _groundHeight = 0;
    float _laneWidth = 0;
    std::array<float, laneCount + 1> _laneX{};
    std::array<float, laneCount> _laneCenterX{};
    std::array<engine::Rect, laneCount> _laneRects{};
    int _waveCount = 0;
    int _countdownStep = 0;
    int _hitLane = -1;
    minigames::Clock _time;
    /// The lanes already taken in the present wave.
    std::vector<int> _waveLanes;
    engine::Armature* _hammer = nullptr;
    engine::ParticleBatch* _boomBatch = nullptr;
    engine::ParticleBatch* _starBatch = nullptr;
};
