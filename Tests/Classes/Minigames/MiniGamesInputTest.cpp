#include "Classes/Minigames/MiniGTools.h"
#include "Classes/Minigames/MiniGame.h"
#include "Classes/Minigames/MiniGameData.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Cache.h"
#include "Engine/Core/Director.h"
#include "Engine/Render/Picture.h"
#include "Tests/GameSupport/MiniGameTest.h"

// What every game must bear: a child's wild taps and keys at every moment of a game, and one visit after
// another. Each test runs over every game that the list can start.

using namespace engine;
using namespace testing;

namespace tests
{

namespace
{

// The score of any game, set as its own code sets it.
struct ScoreOf : MiniBaseLayer
{
    static constexpr int MiniBaseLayer::*score = &ScoreOf::_score;
};

// The volumes that the host has, which no way through a game may change.
constexpr float hostMusic = 0.6f;
constexpr float hostEffects = 0.8f;
// Long enough for a panel's buttons to have popped in.
constexpr double panelShown = 1.2;

class MiniGamesInput : public MiniGameTest, public WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        // These tests play the real games, not the frame's test game.
        const auto realGames = miniGameMakers();
        MiniGameTest::SetUp();
        miniGameMakers() = realGames;
        if (!miniGameMakers()[size_t(GetParam())])
            GTEST_SKIP() << "no game in this row yet";
    }

    // The game in play, or null on any other screen.
    MiniBaseLayer* running() const
    {
        const Scene* scene = director().runningScene();
        return scene && !scene->children().empty()
                   ? dynamic_cast<MiniBaseLayer*>(scene->children().front().get())
                   : nullptr;
    }
    bool listShown() const
    {
        const Scene* scene = director().runningScene();
        return scene && !scene->children().empty() &&
               dynamic_cast<MiniGame*>(scene->children().front().get());
    }
    bool atHost() const { return director().runningScene() == SceneManager::instance()->getCurrScene(); }

    // From the list, by the game's cell and Start.
    MiniBaseLayer* startGame()
    {
        tap("Item_" + std::to_string(GetParam() + 1));
        game->step();
        tap("Button_Start");
        game->step();
        EXPECT_NE(running(), nullptr);
        return running();
    }

    // Ends the game as it would be ended for good: the panel's score decides.
    void endGame(bool won)
    {
        MiniBaseLayer* playing = running();
        ASSERT_NE(playing, nullptr);
        playing->*ScoreOf::score = won ? miniGameDatas[size_t(GetParam())].target : 0;
        playing->showGameOverPanel();
    }

    // Whatever is up, leaves the mini-games the plain way: quit, then the list's back key.
    void leave()
    {
        for (int step = 0; step < 6 && !atHost(); ++step)
        {
            if (MiniBaseLayer* playing = running())
            {
                if (playing->getPanelState() == MINI_PANEL_NONE)
                    game->press(Key::Back);
                game->wait(panelShown);
                tap("Button_Quit");
                game->wait(0.5);
            }
            else if (listShown())
            {
                game->press(Key::Back);
                game->step();
            }
            else
            {
                game->wait(3.2);
            }
        }
        ASSERT_TRUE(atHost());
    }
};

} // namespace

TEST_P(MiniGamesInput, WildInputAtAnyMomentNeverMutesTheSoundNorPaysTwice)
{
    struct Case
    {
        const char* moment;
        std::function<void()> input;
        bool won;
    };
    const auto pause = [&] { tap("Button_Pause"); };
    const Case cases[] = {
        {"countdown: back twice, then pause and a double tap on close",
         [&] {
             game->wait(0.5);
             game->press(Key::Back);
             game->press(Key::Back);
             pause();
             game->wait(panelShown);
             // The second lands on the game's pause button, which lies under the close button.
             const Vec2 close = find("Button_Close")->worldBox().center();
             game->tap(close);
             game->tap(close);
         },
         false},
        {"countdown: a double tap on restart",
         [&] {
             game->wait(0.3);
             pause();
             game->wait(panelShown);
             const Vec2 restart = find("Button_Restart")->worldBox().center();
             game->tap(restart);
             game->tap(restart);
         },
         false},
        {"the back key over and over across the countdown's end",
         [&] {
             for (int press = 0; press < 14; ++press)
             {
                 game->press(Key::Back);
                 game->wait(0.3);
             }
         },
         false},
        {"in play: pause, back, back, then a double tap on quit",
         [&] {
             game->wait(4);
             pause();
             game->press(Key::Back);
             game->press(Key::Back);
             game->wait(panelShown);
             const Vec2 quit = find("Button_Quit")->worldBox().center();
             game->tap(quit);
             game->tap(quit);
         },
         false},
        {"the pause panel up: restart and at once back",
         [&] {
             game->wait(4);
             pause();
             game->wait(panelShown);
             tap("Button_Restart");
             game->press(Key::Back);
             game->wait(0.2);
         },
         false},
        {"won on the pause panel: quit and back",
         [&] {
             game->wait(4);
             pause();
             running()->*ScoreOf::score = miniGameDatas[size_t(GetParam())].target;
             game->wait(panelShown);
             tap("Button_Quit");
             game->press(Key::Back);
         },
         true},
        {"the game-over panel opening: back twice",
         [&] {
             game->wait(4);
             endGame(false);
             game->wait(0.1);
             game->press(Key::Back);
             game->press(Key::Back);
         },
         false},
        {"the game-over panel of a win, open: a double tap on quit and back",
         [&] {
             game->wait(4);
             endGame(true);
             game->wait(panelShown + 0.3);
             const Vec2 quit = find("Button_Quit")->worldBox().center();
             game->tap(quit);
             game->tap(quit);
             game->press(Key::Back);
         },
         true},
        {"the game-over panel of a loss, open: a double tap on retry, then pause",
         [&] {
             game->wait(4);
             endGame(false);
             game->wait(panelShown + 0.3);
             const Vec2 retry = find("Button_Retry")->worldBox().center();
             game->tap(retry);
             game->tap(retry);
             game->wait(0.5);
             pause();
         },
         false},
    };
    for (const Case& scenario : cases)
    {
        SCOPED_TRACE(scenario.moment);
        results.clear();
        const int coins = player().getCurrGold();
        audio().setMusicVolume(hostMusic);
        audio().setEffectsVolume(hostEffects);
        enterList();
        startGame();
        scenario.input();
        leave();
        game->wait(1);
        EXPECT_FLOAT_EQ(audio().musicVolume(), hostMusic);
        EXPECT_FLOAT_EQ(audio().effectsVolume(), hostEffects);
        EXPECT_THAT(results, ElementsAre(scenario.won ? MINI_RESULT_SUCCESS : MINI_RESULT_PLAYED));
        EXPECT_EQ(player().getCurrGold(), coins + (scenario.won ? 100 : 0));
    }
}

TEST_P(MiniGamesInput, TenGoesLeaveThePicturesAndTheNodesAsTheyWere)
{
    const auto go = [this] {
        enterList();
        startGame();
        game->wait(4);
        game->press(Key::Back);
        game->wait(panelShown);
        tap("Button_Quit");
        game->wait(3.2);
        tap("Button_Close");
        game->wait(0.5);
    };
    // What the first go loads for good is not counted.
    go();
    const size_t textures = cache<Texture>().size();
    const size_t frames = cache<SpriteFrame>().size();
    const long nodes = Node::liveCount();
    for (int time = 0; time < 10; ++time)
        go();
    EXPECT_EQ(cache<Texture>().size(), textures);
    EXPECT_EQ(cache<SpriteFrame>().size(), frames);
    EXPECT_EQ(Node::liveCount(), nodes);
    EXPECT_EQ(results.size(), 11u);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, MiniGamesInput,
                         Values(MINI_GAME_HITMOUSE, MINI_GAME_FINDCAT, MINI_GAME_FISHING),
                         [](const TestParamInfo<int>& row) { return miniGameDatas[size_t(row.param)].key; });

} // namespace tests
