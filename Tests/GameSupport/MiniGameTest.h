#pragma once

#include "Classes/Minigames/Common/MiniClock.h"
#include "Classes/Minigames/MiniBaseLayer.h"
#include "Classes/Minigames/MiniGameMakers.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Director.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Tests/GameSupport/GameTest.h"

namespace tests
{

/// A small game on the mini-games' base layer, for their frame to be tried on: a pause button, a score and a
/// clock, the countdown before it starts and the two-minute clock after. Its score is set by the test.
class TestMiniGame : public MiniBaseLayer
{
public:
    TestMiniGame();
    ~TestMiniGame() override;
    /// How many test games exist.
    static int alive;

    bool init() override;
    void restartGame() override;
    void refresh() override;

    void setScore(int score) { _score = score; }
    void setGameState(int state) { _gameState = state; }
    bool countdownDone() const { return _countdownDone; }
    minigames::Clock& clock() { return _clock; }
    engine::Button* pauseButton() const { return _pauseButton; }
    engine::AtlasLabel* scoreLabel() const { return _scoreLabel; }
    engine::AtlasLabel* timeLabel() const { return _timeLabel; }

private:
    engine::Button* _pauseButton = nullptr;
    engine::AtlasLabel* _scoreLabel = nullptr;
    engine::AtlasLabel* _timeLabel = nullptr;
    minigames::Clock _clock;
    bool _countdownDone = false;
};

/// The real game, launched on the home screen, with the test game standing in the row of find the cat. The
/// games' own pictures that are not in the assets yet are stood in for, so that the list and the preview load
/// whole.
class MiniGameTest : public GameTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// Goes into the mini-games as the host does, and waits for the list.
    void enterList();
    /// Puts a test game up in place of the running mini-game screen, and lets it come on stage.
    TestMiniGame* startTestGame();
    /// The front-most node of that name on the running scene, or null.
    engine::Node* find(const std::string& name) const;
    /// Taps the middle of the named node.
    void tap(const std::string& name);
    /// The result codes that the host has been told, while `recordResults` was on.
    void recordResults();
    std::vector<int> results;

private:
    // The real games, given back after each test.
    std::array<MiniGameMaker, _miniGameDataCounts> _realMakers;
};

} // namespace tests
