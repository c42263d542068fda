/*
 * Calls the functions that the host uses to report a finished video or a granted gift, and checks
 * what the player gets: the messages sent, the values saved and the number of flushes. The scene
 * decides how coins are paid, so several tests run over one table of scenes. A flag on the player
 * tells a video asked for by the store from any other.
 */
#include "Classes/GUI/Form/Form.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/Platform/HostCallbacks.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Director.h"
#include "Tests/GameSupport/GameTest.h"

#include <climits>

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

using Texts = std::vector<std::string>;

class Rewards : public LaunchedGameTest
{
protected:
    // A new player in that scene, with both of the hub's screens marked as open. Only the id is switched.
    void startIn(ESceneID scene)
    {
        // The save is emptied before the launch, so that no gold, count or gift mark from an
        // earlier scene is carried over.
        save.clear();
        launch();
        SceneManager::instance()->onStatusChanged(scene);
        game->step();
        player().setAchieveis(true);
        player().setHomeis(true);
        listenTo({"GAME_ZHONG_GLOB", "Glob_lucky", "TANGCHU_GLOB", "REMOVE_UIAchievement", "REMOVE_HOME",
                  "REMOVE_STORY", "ENotify_Finish_WatchVideo", "UPDATE_FACEIM", "TOTAL_GLOB",
                  "FACEBOOK_jib"});
        // Drops the flushes made on the way in, so a test counts just its own.
        takeFlushes();
    }
};

// What a payment of 100 does in each scene. At home it is added to the saved total, 300 + 100 =
// 400. In the hub and the room the amount travels in a message and the saved total stays, and on
// the logo nothing is paid.
const struct
{
    ESceneID scene;
    Texts heard;
    int gold;
    std::string music;
} payoutsOf100[] = {
    {ESceneID_Logo, {}, 300, ""},
    {ESceneID_Home, {"TANGCHU_GLOB"}, 400, "music_logo.ogg"},
    {ESceneID_Select, {"Glob_lucky(100)", "REMOVE_UIAchievement", "REMOVE_HOME"}, 300, "music_game.ogg"},
    {ESceneID_Game, {"GAME_ZHONG_GLOB(100)"}, 300, "music_game.ogg"},
};

} // namespace

TEST_F(Rewards, AStoreVideoPaysByTheSceneAndIsCountedInTheSameFlush)
{
    for (const auto& payout : payoutsOf100)
    {
        SCOPED_TRACE(payout.scene);
        startIn(payout.scene);
        player().setStoreis(true);
        onRewardVideoFinished();

        EXPECT_EQ(takeHeard(), payout.heard);
        EXPECT_THAT(takeFlushes(), SizeIs(1));
        // No saved total means that it was never changed, which counts as the 300 a new player
        // has.
        EXPECT_EQ(savedInt("TotalGoldSum").value_or(300), payout.gold);
        EXPECT_EQ(savedInt("UNVIDEO_NUM"), 9);
        // The store's flag is used up by the payment, so it stays set on the logo, where none is
        // made.
        EXPECT_EQ(player().getStoreis(), payout.scene == ESceneID_Logo);
        EXPECT_EQ(player().getAchieveis() || player().getHomeis(), payout.scene != ESceneID_Select);
    }
}

TEST_F(Rewards, TheStoresVideosStopAtZero)
{
    // Zero must not go below itself, and INT_MIN less one would overflow. Both end at 0, but just
    // the broken value is reported as an error.
    for (const int left : {0, INT_MIN})
    {
        store().setInt("UNVIDEO_NUM", left);
        player().setStoreis(true);
        onRewardVideoFinished();
        EXPECT_EQ(savedInt("UNVIDEO_NUM"), 0);
    }
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("\"UNVIDEO_NUM\" holds -2147483648")));
}

TEST_F(Rewards, AnyOtherVideoIsLeftToTheScreenThatAskedForIt)
{
    startIn(ESceneID_Home);
    onRewardVideoFinished();
    EXPECT_THAT(takeHeard(), ElementsAre("ENotify_Finish_WatchVideo"));
    EXPECT_THAT(takeFlushes(), IsEmpty());
}

TEST_F(Rewards, TheGiftVideoPaysBeforeItPlaysAndIsNotCounted)
{
    startIn(ESceneID_Home);
    Texts heardBeforeVideo;
    // The handler runs at the moment the host is told to play, so it catches the messages sent
    // before that.
    game->host().answerWith("playVideoGift", [&] { return heardBeforeVideo = takeHeard(), HostValue(); });

    player().setStoreis(true);
    KivSDK::instance()->playVideoGift();
    EXPECT_THAT(heardBeforeVideo, ElementsAre("TANGCHU_GLOB"));
    KivSDK::instance()->playVideoGift();
    EXPECT_THAT(heardBeforeVideo, ElementsAre("ENotify_Finish_WatchVideo"));
    // A single flush for both calls, holding the gold alone: the store's video count is not in it.
    EXPECT_THAT(takeFlushes(), ElementsAre(StoredValues{{"TotalGoldSum", 400}}));
}

TEST_F(Rewards, AWonMiniGameClosesTheStoreAndPaysByTheScene)
{
    for (const auto& payout : payoutsOf100)
    {
        SCOPED_TRACE(payout.scene);
        startIn(payout.scene);
        player().jiesuan();

        Texts expected = payout.heard;
        // The store is closed before the payment, so its message comes ahead of the scene's own.
        expected.insert(expected.begin(), "REMOVE_STORY");
        EXPECT_EQ(takeHeard(), expected);
        EXPECT_EQ(savedInt("TotalGoldSum").value_or(300), payout.gold);
        EXPECT_EQ(savedInt("Daoju_fan"), 0);
        EXPECT_EQ(game->sounds().music(), payout.music);
    }
}

TEST_F(Rewards, AGiftOfCoinsPaysItsAmountAndClosesNothing)
{
    startIn(ESceneID_Select);
    game->host().answer("giftype", true);
    onGiftGranted(50);
    EXPECT_THAT(takeHeard(), ElementsAre("Glob_lucky(50)"));

    startIn(ESceneID_Home);
    game->host().answer("giftype", true);
    // Zero and negative amounts are ignored: of the three calls the first one pays, 300 + 50 =
    // 350, and one message is sent.
    for (const int amount : {50, 0, -70})
        onGiftGranted(amount);
    EXPECT_THAT(takeHeard(), ElementsAre("TANGCHU_GLOB"));
    EXPECT_EQ(player().getisglob(), 50);
    EXPECT_EQ(savedInt("TotalGoldSum"), 350);
    // 350 + INT_MAX does not fit into an int, so the total stops at INT_MAX.
    onGiftGranted(INT_MAX);
    EXPECT_EQ(savedInt("TotalGoldSum"), INT_MAX);
}

TEST_F(Rewards, TheSocialGiftIsPaidOnceInOneFlushAndAnnouncedLater)
{
    const std::pair<ESceneID, Texts> scenes[] = {{ESceneID_Home, {"UPDATE_FACEIM"}},
                                                 {ESceneID_Game, {"UPDATE_FACEIM", "TOTAL_GLOB(800)"}}};
    for (const auto& [scene, heard] : scenes)
    {
        startIn(scene);
        onGiftGranted(0);
        EXPECT_THAT(takeFlushes(), IsEmpty());

        // The total goes from 300 to 800, so the amount passed in is not what is added. The second
        // call finds the gift already given and adds neither coins nor a flush.
        onGiftGranted(300);
        onGiftGranted(300);
        EXPECT_THAT(takeFlushes(), ElementsAre(StoredValues{{"TotalGoldSum", 800},
                                                            {"SubmenuItem185", true},
                                                            {"SubmenuItem195", true},
                                                            {"FACEBOOK_GIFT", true}}));
        EXPECT_EQ(takeHeard(), heard);
        // The congratulation and its message come a little after the payment, so they are looked
        // for after a short wait.
        game->wait(0.2);
        EXPECT_THAT(takeHeard(), ElementsAre("FACEBOOK_jib"));
        const Form* congratulation = UIManager::instance()->findForm(WINDOW_ID_CONGRATULATION);
        ASSERT_NE(congratulation, nullptr);
        EXPECT_EQ(congratulation->parent(), director().runningScene());
        EXPECT_EQ(congratulation->zOrder(), 10);
    }
}

TEST_F(Rewards, CallbacksWithoutAPlayerDoNothing)
{
    EntityMgr::instance()->clearPlayer();
    takeFlushes();
    onRewardVideoFinished();
    onGiftGranted(50);

    // The same two callbacks once more, now with the game itself gone and not just its player.
    kill();
    onRewardVideoFinished();
    onGiftGranted(50);
    EXPECT_THAT(takeFlushes(), IsEmpty());
}
