/*
 * Runs a test game through its pause and game-over panels and the ways out of them, and checks
 * what is left behind: panel states, volumes, gold, reported results and requests for ads. The
 * fixture opens the list and starts a game. The tests then press keys, tap positions or buttons,
 * or call the game directly, and let frames pass before they look, since pop-ins and scene changes
 * take time. Results pile up across the games of one test, so loops that check them round by round
 * clear them first.
 */
#include "Classes/Minigames/MiniGTools.h"
#include "Classes/Minigames/MiniLoadingLayer.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Director.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Layout.h"
#include "Tests/GameSupport/MiniGameTest.h"

#include <functional>
#include <vector>

using namespace engine;
using namespace testing;

namespace tests
{

namespace
{

// Holds one running game per test. A test that leaves or restarts the game must assign testGame
// again before using it.
class MiniBase : public MiniGameTest
{
protected:
    // The list is entered before the game starts, so that a game that ends has a list to lead back
    // to.
    void SetUp() override
    {
        MiniGameTest::SetUp();
        enterList();
        testGame = startTestGame();
    }

    // Goes by the type of the running scene's first child. No scene, or one without children,
    // counts as not shown, which also keeps front() off an empty list.
    bool loadingShown() const
    {
        const Scene* scene = director().runningScene();
        return scene && !scene->children().empty() &&
               dynamic_cast<MiniLoadingLayer*>(scene->children().front().get());
    }

    // Not owned. It dangles once the scene that holds the game has gone, so lifetime checks use a
    // Weak instead.
    TestMiniGame* testGame = nullptr;
};

} // namespace

// One key does three things, depending on what is open: with no panel it pauses, on the pause
// panel it resumes, and on the game-over panel it leaves.
TEST_F(MiniBase, TheBackKeyPausesResumesAndLeavesAFinishedGame)
{
    game->press(Key::Back);
    EXPECT_EQ(testGame->getPanelState(), MINI_PANEL_PAUSE);
    EXPECT_TRUE(testGame->isPaused());
    EXPECT_NE(find("Button_Restart"), nullptr);

    game->press(Key::Back);
    EXPECT_EQ(testGame->getPanelState(), MINI_PANEL_NONE);
    EXPECT_FALSE(testGame->isPaused());
    EXPECT_EQ(find("Panel_Board"), nullptr);

    testGame->showGameOverPanel();
    EXPECT_EQ(testGame->getGameState(), MINI_STATE_GAMEOVER);
    game->press(Key::Back);
    game->step();
    EXPECT_TRUE(loadingShown());
    // No score was set, so the target was not reached, and a game left that way reports no result.
    EXPECT_THAT(results, IsEmpty());
}

// The pause panel's buttons pop in one after the other: each takes a tap from the moment it begins to show,
// and none before.
TEST_F(MiniBase, APausePanelButtonTakesATapFromTheMomentItShows)
{
    // Both taps go to fixed points, one on each side of the moment the button appears: 0.7 s is
    // too early for Close and 0.85 s is enough. For Restart the bounds are 0.5 s and 0.65 s.
    const Vec2 pause = testGame->pauseButton()->worldBox().center();
    game->tap(pause);
    const Vec2 close = find("Button_Close")->worldBox().center();
    game->wait(0.7);
    game->tap(close);
    EXPECT_EQ(testGame->getPanelState(), MINI_PANEL_PAUSE);
    game->wait(0.15);
    game->tap(close);
    EXPECT_EQ(testGame->getPanelState(), MINI_PANEL_NONE);

    game->tap(pause);
    const Vec2 restart = find("Button_Restart")->worldBox().center();
    // Tells whether the first game still exists: it must outlive the early tap and be destroyed by
    // the late one.
    const Weak<TestMiniGame> first(testGame);
    game->wait(0.5);
    game->tap(restart);
    game->step();
    EXPECT_TRUE(first);
    game->wait(0.15);
    game->tap(restart);
    game->step();
    EXPECT_FALSE(first);
}

TEST_F(MiniBase, APauseMutesAndEveryWayOnGivesTheVolumesBack)
{
    // The lambdas read testGame when they are called, so each acts on the game its own round
    // started, not on the one from SetUp.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"close", [&] { tap("Button_Close"); }},
        {"restart", [&] { tap("Button_Restart"); }},
        {"quit", [&] { tap("Button_Quit"); }},
        // The pause button behind the panel takes no second pause.
        {"pause again, then close",
         [&] {
             game->tap(testGame->pauseButton()->worldBox().center());
             // By now both volumes are 0. A second pause that stored them again would store
             // silence, and closing the panel would give that back.
             testGame->showPausePanel();
             game->wait(1.2);
             tap("Button_Close");
         }},
    };
    for (const auto& [way, goOn] : ways)
    {
        SCOPED_TRACE(way);
        testGame = startTestGame();
        // Two different values, neither of them full volume, show up a mix-up of the two or a
        // plain reset to 1.
        audio().setMusicVolume(0.6f);
        audio().setEffectsVolume(0.8f);
        game->tap(testGame->pauseButton()->worldBox().center());
        EXPECT_EQ(audio().musicVolume(), 0);
        EXPECT_EQ(audio().effectsVolume(), 0);
        game->wait(1.2);
        goOn();
        game->step();
        EXPECT_FLOAT_EQ(audio().musicVolume(), 0.6f);
        EXPECT_FLOAT_EQ(audio().effectsVolume(), 0.8f);
    }

    // Without a pause the volumes are left alone.
    testGame = startTestGame();
    audio().setMusicVolume(0.5f);
    // Restarting with no pause before it must not write back a stored volume, so 0.5 has to
    // survive.
    testGame->restartGame();
    EXPECT_FLOAT_EQ(audio().musicVolume(), 0.5f);
}

// The first round wins by way of the game-over panel, the second by quitting from the pause panel
// with the target already reached. A score of 20 is just enough.
TEST_F(MiniBase, TheTargetReachedIsAWinThatPaysOnce)
{
    for (const bool fromPause : {false, true})
    {
        SCOPED_TRACE(fromPause);
        player().setCurrGold(0);
        results.clear();
        if (fromPause)
        {
            // The first round's game has been left by now, so the second needs a list and a game
            // of its own.
            enterList();
            testGame = startTestGame();
        }
        testGame->setScore(20);
        if (fromPause)
        {
            testGame->showPausePanel();
        }
        else
        {
            testGame->showGameOverPanel();
            EXPECT_NE(find("Img_Success_Title"), nullptr);
            EXPECT_EQ(find("Img_Fail_Title"), nullptr);
            EXPECT_EQ(find("Button_Retry"), nullptr);
            auto* score = dynamic_cast<AtlasLabel*>(find("Label_Ticket_1"));
            ASSERT_NE(score, nullptr);
            EXPECT_EQ(score->text(), "20");
            EXPECT_EQ(find("Label_Ticket_2"), nullptr);
            EXPECT_FLOAT_EQ(find("Button_Quit")->position().x, find("Panel_Board")->size().width / 2);
        }
        game->wait(1.2);
        // Quit, and quit again and press back before the scene has gone.
        testGame->quitGame();
        testGame->quitGame();
        game->press(Key::Back);
        game->wait(1);
        EXPECT_THAT(results, ElementsAre(MINI_RESULT_SUCCESS));
        // Two quits and a back key still pay 100 once; a second payment would make it 200.
        EXPECT_EQ(player().getCurrGold(), 100);
        EXPECT_EQ(SceneManager::instance()->getCurrScene(), director().runningScene());
    }
}

TEST_F(MiniBase, BelowTheTargetTheGameOverPanelSaysTryAgainAndLeadsToTheList)
{
    // One point short of the target of 20, which the panel shows beside the score.
    testGame->setScore(19);
    testGame->showGameOverPanel();
    game->sounds().takeStarted();
    EXPECT_NE(find("Img_Fail_Title"), nullptr);
    EXPECT_NE(find("Button_Retry"), nullptr);
    EXPECT_EQ(dynamic_cast<AtlasLabel*>(find("Label_Ticket_2"))->text(), "19");
    EXPECT_EQ(dynamic_cast<AtlasLabel*>(find("Label_Ticket_3"))->text(), "20");
    game->wait(1.2);
    tap("Button_Retry");
    game->step();
    // Retry puts a game on the running scene within a frame, with no loading screen between, and
    // two games never stay alive side by side.
    EXPECT_EQ(TestMiniGame::alive, 1);
    EXPECT_NE(dynamic_cast<TestMiniGame*>(director().runningScene()->children().front().get()), nullptr);
}

// Each part that pops in settles at the size its layout gives it, not at the picture's own.
TEST_F(MiniBase, PanelsPopTheirPartsInToTheSizesOfTheirLayouts)
{
    // The order matters: Back closes the pause panel and keeps the game, but on the game-over
    // panel it leaves the game, so that one comes last.
    const struct
    {
        std::function<void()> open;
        const char* layout;
        std::vector<const char*> parts;
    } panels[] = {
        {[&] { testGame->showPausePanel(); },
         "Minigames/Mini_Game_Pause.json",
         {"Img_Title", "Button_Restart", "Button_Quit"}},
        {[&] { testGame->showGameOverPanel(); },
         "Minigames/Mini_Game_GameOver.json",
         {"Img_Fail_Title", "Img_Bonus", "Label_Ticket_2", "Label_Ticket_3", "Button_Retry", "Button_Quit"}},
    };
    for (const auto& panel : panels)
    {
        SCOPED_TRACE(panel.layout);
        panel.open();
        game->wait(2);
        // A second copy of the layout, never put on the scene, gives the expected scales, so the
        // test follows the layout when its sizes change.
        const Ptr<Node> fresh(loadLayout(panel.layout));
        for (const char* part : panel.parts)
            EXPECT_EQ(find(part)->scale(), fresh->below(part)->scale()) << part;
        // The pause panel goes, so that its way out is not taken for the game-over panel's.
        game->press(Key::Back);
    }
}

TEST_F(MiniBase, AnyKeyAtAnyMomentNeverMutesTheSoundNorPaysTwice)
{
    // Back, pause and the panels' buttons at every moment of a game, its countdown and its end included.
    for (const double at : {0.05, 0.7, 1.9, 2.6, 4.0})
    {
        SCOPED_TRACE(at);
        testGame = startTestGame();
        // 0.05, 0.7 and 1.9 s fall within the countdown, 2.6 s after it.
        game->wait(at);
        // The first press pauses and the second resumes. The tap then pauses again, and the next
        // Back, 0.3 s later, has to give the volumes back.
        game->press(Key::Back);
        game->press(Key::Back);
        game->tap(testGame->pauseButton()->worldBox().center());
        game->wait(0.3);
        game->press(Key::Back);
        // The early rounds end with 3 points and report nothing. The round at 2.6 s ends with 20,
        // so the whole test leaves a single success.
        testGame->setScore(at > 2 ? 20 : 3);
        testGame->showGameOverPanel();
        testGame->showGameOverPanel();
        game->press(Key::Back);
        game->press(Key::Back);
        game->wait(0.5);
        EXPECT_FLOAT_EQ(audio().musicVolume(), 1);
        EXPECT_FLOAT_EQ(audio().effectsVolume(), 1);
        if (at > 2)
            break;
        // Back at the list, by way of the loading screen.
        game->wait(3.2);
    }
    EXPECT_THAT(results, ElementsAre(MINI_RESULT_SUCCESS));
}

TEST_F(MiniBase, PanelsAskForAdsAsTheHostAllows)
{
    auto& seam = *MiniGTools::getInstance();
    std::vector<std::string> asked;
    // The comma notes the call and then gives the answer, so asked records the order of the
    // questions as well as the requests.
    seam._isShowRandomPopAvailableFunc = [&] { return asked.push_back("limiter"), false; };
    seam._isRejectPopAndNativeFunc = [&] { return asked.push_back("reject"), false; };
    seam._isNativeAdLoadedFunc = [&] { return asked.push_back("native"), true; };
    seam._showPop1Func = [&] { asked.push_back("pop1"); };
    seam._showNativeAdFunc = [&](const Rect&, int type) { asked.push_back("show " + std::to_string(type)); };

    testGame->showPausePanel();
    game->wait(0.6);
    // The limiter said no, so pop1 is not requested, but the native ad is still shown, with type
    // 1.
    EXPECT_THAT(asked, ElementsAre("limiter", "native", "show 1"));
    // The board's halves part for the ad.
    EXPECT_FLOAT_EQ(find("Panel_Board_Top")->position().y, find("Panel_Board")->size().height);

    asked.clear();
    testGame->showGameOverPanel();
    game->wait(0.6);
    // The game-over panel asks the reject hook instead of the limiter. Its false lets pop1
    // through, and the native ad follows with type 0.
    EXPECT_THAT(asked, ElementsAre("reject", "native", "pop1", "show 0"));
}

} // namespace tests

namespace tests
{

using MiniWin = MiniGameTest;

// The alias gives these tests a suite name without MiniBase's SetUp, because each round must
// choose the scene before it enters the list and starts a game.
TEST_F(MiniWin, AWonGamePaysItsCoinsOnTheTitleInTheHubAndInARoom)
{
    for (const ESceneID scene : {ESceneID_Home, ESceneID_Select, ESceneID_Game})
    {
        SCOPED_TRACE(scene);
        SceneManager::instance()->onStatusChanged(scene);
        game->wait(1);
        // Gold carries over from round to round, so the gain is measured from here: 100 more each
        // time.
        const int before = player().getCurrGold();
        enterList();
        TestMiniGame* won = startTestGame();
        won->setScore(20);
        won->showGameOverPanel();
        game->wait(1.2);
        tap("Button_Quit");
        // Long enough for the way back to the scene and for the coins to land.
        game->wait(8);
        EXPECT_EQ(director().runningScene(), SceneManager::instance()->getCurrScene());
        EXPECT_EQ(player().getCurrGold(), before + 100);
        EXPECT_EQ(savedInt("TotalGoldSum"), before + 100);
        // The back key, shut while the coins fly, is open again.
        EXPECT_TRUE(scene == ESceneID_Home || savedInt("Daoju_fan") == 1);
        EXPECT_THAT(results, ElementsAre(MINI_RESULT_SUCCESS));
        results.clear();
    }
}

} // namespace tests
