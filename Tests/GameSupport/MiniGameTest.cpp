/*
 * Puts a small test game through the same frame as the real mini-games, inside the launched game.
 * The test game runs a countdown, then a clock that refreshes its labels and shows the game-over
 * panel at the end. The fixture swaps it into the shared table of makers after the launch and
 * gives the real makers back in `TearDown`. Tests reach it through the list or put it straight on
 * the stage, and find nodes by name.
 */
#include "Tests/GameSupport/MiniGameTest.h"

#include "Classes/Minigames/Common/MiniCountdown.h"
#include "Classes/Minigames/MiniGTools.h"
#include "Classes/Minigames/MiniGameData.h"
#include "Classes/Minigames/MiniGameMakers.h"
#include "Classes/Minigames/MiniScreen.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Files.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"

#include <filesystem>

namespace fs = std::filesystem;
using namespace engine;

namespace tests
{

int TestMiniGame::alive = 0;

TestMiniGame::TestMiniGame()
{
    // The same row whose maker `MiniGameTest::SetUp` replaces.
    _gameIndex = MINI_GAME_FINDCAT;
    ++alive;
}

TestMiniGame::~TestMiniGame()
{
    --alive;
}

bool TestMiniGame::init()
{
    if (!MiniBaseLayer::init())
        return false;
    const Size window = director().windowSize();
    _pauseButton = create<Button>(Picture("Minigames/Common/mini_button_pause.png"));
    _pauseButton->setName("Button_Pause");
    _pauseButton->setPosition({window.width - 50, window.height - 55});
    addChild(_pauseButton);
    // Taken after the button is placed and added, since its world point depends on both.
    _pauseButtonWorldPos = MiniGTools::getInstance()->toWorldPoint(_pauseButton);
    minigames::onButtonRelease(_pauseButton, [this] { showPausePanel(); });

    Picture digits("Minigames/Common/digits_time.png");
    _scoreLabel = create<AtlasLabel>("0", digits, Size{30, 44}, '+');
    _scoreLabel->setPosition({120, window.height - 55});
    _timeLabel = create<AtlasLabel>("2:00", digits, Size{30, 44}, '+');
    _timeLabel->setPosition({320, window.height - 55});
    addChild(_scoreLabel);
    addChild(_timeLabel);

    // The clock starts only in `onDone`, so the countdown uses up none of the playing time.
    minigames::runCountdown(*this, {.music = EFFECT_MUSIC_CATBG, .onStep = {}, .onDone = [this] {
                                        _countdownDone = true;
                                        _clock.start(
                                            *this, [this] { refresh(); }, [this] { showGameOverPanel(); });
                                    }});
    return true;
}

void TestMiniGame::restartGame()
{
    MiniBaseLayer::restartGame();
    // Restarting builds a new object with its own score and countdown, so a test must not go on
    // using its pointer to the old game.
    director().replaceScene(minigames::sceneWith(create<TestMiniGame>()));
}

// `setScore` only stores the number; the label shows it from the next refresh.
void TestMiniGame::refresh()
{
    _scoreLabel->setText(std::to_string(_score));
    _timeLabel->setText(_clock.text());
}

void MiniGameTest::SetUp()
{
    // A stand-in for each of the games' pictures that the assets lack.
    const std::string standIn = *readFile(fs::path(LUMI_ASSETS) / "Minigames/Common/mini_loading.png");
    // This must come before `launch`, because the first `replaceAsset` moves `setting.assets` to
    // the private tree. When no picture is missing, the game runs on the shared assets.
    for (const _MiniGameData& row : miniGameDatas)
        for (const std::string& picture : {row.icon, row.nameTitle, row.preview})
            if (!fs::exists(fs::path(LUMI_ASSETS) / picture))
                replaceAsset(picture, standIn);
    launch();
    SceneManager::instance()->onStatusChanged(ESceneID_Home);
    game->wait(0.1);
    game->host().takeCalls();
    game->sounds().takeStarted();
    // The table outlives the game, so the real makers are copied before one is overwritten;
    // otherwise the test game would stay in place for later tests.
    _realMakers = miniGameMakers();
    miniGameMakers()[MINI_GAME_FINDCAT] = [] { return create<TestMiniGame>(); };
}

void MiniGameTest::TearDown()
{
    miniGameMakers() = _realMakers;
    GameTest::TearDown();
}

void MiniGameTest::enterList()
{
    SceneManager::instance()->gotoMinigame();
    // Comes after `gotoMinigame`, so that a callback set on the way in is wrapped and not written
    // over.
    recordResults();
    game->wait(3.2);
}

void MiniGameTest::recordResults()
{
    MiniGTools& seam = *MiniGTools::getInstance();
    // The capture copies the present callback before the new one replaces it, so the host still
    // hears each result. Calling this twice wraps the recorder in itself, and one result is then
    // pushed twice.
    seam.SetResultCallback([this, host = seam._resultCallback](int result) {
        results.push_back(result);
        if (host)
            host(result);
    });
}

TestMiniGame* MiniGameTest::startTestGame()
{
    auto* testGame = create<TestMiniGame>();
    director().replaceScene(minigames::sceneWith(testGame));
    game->step();
    return testGame;
}

Node* MiniGameTest::find(const std::string& name) const
{
    // The panels stand in front of the game, so the last found is the front-most.
    Node* found = nullptr;
    // A `std::function`, so that the lambda can call itself. A hidden node is passed over with all
    // below it, and a match inside another match wins, since it is found later.
    std::function<void(Node&)> look = [&](Node& node) {
        for (const Ptr<Node>& child : node.children())
        {
            if (!child->isShown())
                continue;
            if (child->name() == name)
                found = child.get();
            look(*child);
        }
    };
    if (Scene* scene = director().runningScene())
        look(*scene);
    return found;
}

void MiniGameTest::tap(const std::string& name)
{
    Node* node = find(name);
    // The assertion leaves only this helper; the calling test is marked as failed but runs on.
    ASSERT_NE(node, nullptr) << name;
    game->tap(node->worldBox().center());
}

} // namespace tests
