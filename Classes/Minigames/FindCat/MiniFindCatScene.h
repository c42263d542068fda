#pragma once

#include "Classes/Minigames/MiniBaseLayer.h"

namespace engine
{
class AtlasLabel;
class ColorLayer;
struct Touch;
} // namespace engine

class Box;

/// What find the cat is doing, beside the base's game over.
enum FINDCAT_STATE : int
{
    /// The countdown, a level's start, the swaps, or the two seconds after a pick: taps do nothing.
    FINDCAT_STATE_BUSY = 1,
    /// A tap on a box picks it.
    FINDCAT_STATE_PICKING = 2,
};

/// Find the cat, a shell game: the cat hops into one of the boxes, the boxes swap places ever faster, and
/// the child taps the box she is in. Each level found pays its stars; the first wrong box ends the game.
class MiniFindCatScene : public MiniBaseLayer
{
public:
    MiniFindCatScene();
    ~MiniFindCatScene() override;

    static MiniFindCatScene* create();
    /// A scene with a fresh game, from the countdown on.
    static engine::Scene* createScene();

    bool init() override;
    /// A tap while picking; claims it whether or not it finds a box.
    bool onTouchBegan(const engine::Touch& touch);
    void restartGame() override;
    /// The level and the stars on the top bar.
    void refresh() override;
    void pauseMiniGame() override;
    void resumeMiniGame() override;

    /// The box that stands on a slot, or is on its way there; null when none is.
    Box* getBoxByIndex(int slot) const;

protected:
    void preLoadResource();
    void unloadResource();
    void createUI();
    void startGame();
    /// Builds the next level: its boxes, the cat in one of them, and the first swap two seconds later.
    void createBoxWave();
    /// One swap of two boxes; the first of a level always moves the cat.
    void randomSwapeBox();
    void afterSwap();
    void pick(Box& picked);
    void flyStars(const Box& from, int stars);
    void showCountdownBoxes();

    engine::AtlasLabel* _labelRound = nullptr;
    engine::AtlasLabel* _labelCoin = nullptr;
    int _countdownStep = 0;
    /// One more than the number of the level being played, once it is built.
    int _level = 1;
    int _boxCount = 2;
    float _swapTime = 1.0f;
    int _BOX_SWAP_COUNT = 1;
    int _cSwapeCount = 0;
    bool _isCatFound = false;
    int _catSlot = 0;
    engine::ColorLayer* _boxLayer = nullptr;
};
