/*
 * Calls the function hooks held by MiniGTools and checks what they do to the recording test host,
 * the sound setting and the ad limiter. The last test enters a mini-game through SceneManager and
 * leaves through returnGameMainScene, then follows the gold, the host calls and the music. The
 * recorders are drained by their take calls, so each reading covers just what happened since the
 * one before.
 */
#include "Classes/Minigames/MiniGTools.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Tests/GameSupport/GameTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

using MinigameSeam = LaunchedGameTest;

TEST_F(MinigameSeam, HooksReachTheHostAndTheSettings)
{
    MiniGTools& seam = *MiniGTools::getInstance();
    seam._showNativeAdFunc({1, 2, 3, 4}, 5);
    seam._hideNativeAdFunc();
    seam._showLoadingNativeAdFunc();
    seam._showPop1Func();
    seam._showPop2Func();
    seam._showNormalPopAdFunc();
    seam._hidePopAdFunc();
    // ElementsAre fixes both order and number: the seven hooks above produce ten host calls, so a
    // hook may make more than one.
    EXPECT_THAT(game->host().takeCalls(),
                ElementsAre("showNativeAdWithRect(1, 2, 3, 4, 5)", "hideNativeAd", "hideBannerAD",
                            "showNativeAdForLoading", "showPAUSEAdBegin", "showPAUSEAdEnd", "showPopAD",
                            "isNativeLoaded", "showBannerAD", "ExitAD"));

    for (const bool yes : {true, false})
    {
        game->host().answer("isNativeLoaded", yes);
        game->host().answer("isNativeWithPop", yes);
        SoundManage::instance()->setSoundOn(yes);
        EXPECT_EQ(seam._isNativeAdLoadedFunc(), yes);
        // The host's yes keeps a native ad away from a whole-screen one.
        EXPECT_EQ(seam._isRejectPopAndNativeFunc(), yes);
        EXPECT_EQ(seam._isSoundEnabledFunc(), yes);
    }
}

TEST_F(MinigameSeam, ConfirmingResetsTheLimiterOnlyAfterAnAdWasAllowed)
{
    MiniGTools& seam = *MiniGTools::getInstance();
    EXPECT_FALSE(seam._isShowRandomPopAvailableFunc());
    game->wait(31);
    // This confirm comes before any query has said yes, so it leaves the 31 seconds standing and
    // the next query succeeds. The second confirm follows that yes and starts the wait again.
    seam._popConfirmFunc();
    EXPECT_TRUE(seam._isShowRandomPopAvailableFunc());
    seam._popConfirmFunc();
    EXPECT_FALSE(seam._isShowRandomPopAvailableFunc());
}

TEST_F(MinigameSeam, OnlyAWinPaysAndTheMusicAlwaysComesBack)
{
    SceneManager::instance()->onStatusChanged(ESceneID_Home);
    game->wait(0.1);
    for (const int result : {MINI_RESULT_PLAYED, MINI_RESULT_SUCCESS, MINI_RESULT_NOT_PLAYED})
    {
        SCOPED_TRACE(result);
        player().setCurrGold(0);
        // Drained in each round, or the previous result's calls and sounds would be counted in
        // this one.
        game->host().takeCalls();
        game->sounds().takeStarted();
        SceneManager::instance()->gotoMinigame();
        // A second tap in the same frame opens no second visit.
        SceneManager::instance()->gotoMinigame();
        game->wait(0.1);
        EXPECT_EQ(game->sounds().music(), "");
        EXPECT_EQ(std::ranges::count(game->host().takeCalls(), "censusEventTimes(MINIGAME_UM)"), 1);

        MiniGTools::getInstance()->returnGameMainScene(result);
        EXPECT_EQ(player().getCurrGold(), 0);
        // Paid once the title is back on stage.
        game->step(2);
        EXPECT_EQ(player().getCurrGold(), result == MINI_RESULT_SUCCESS ? 100 : 0);
        EXPECT_THAT(game->host().takeCalls(), ElementsAre("hideNativeAd", "hideBannerAD"));

        // A win is announced on the title, with the box's sound, and the title's music comes back.
        game->wait(0.6);
        const std::vector<std::string> started = game->sounds().takeStarted();
        EXPECT_EQ(std::ranges::count(started, "effect_kuangtanchu.ogg"),
                  result == MINI_RESULT_SUCCESS ? 1 : 0);
        // The music has to be the last sound started, after the win's effect if there was one.
        EXPECT_EQ(started.back(), "music_logo.ogg");
    }
}
