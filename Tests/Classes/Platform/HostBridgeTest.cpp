/*
 * Checks KivSDK as the bridge to the host: which host methods its calls reach, with which
 * arguments, and how it uses the answers. The host here is a recording one whose methods can be
 * given an answer or removed. takeCalls empties the record as it reads it, so a test calls it once
 * more to throw away calls it did not cause itself. The later tests check the waiting times that
 * KivSDK keeps for ads, videos and red dots.
 */
#include "Classes/Platform/KivSDK.h"
#include "Classes/SceneManager.h"
#include "Tests/GameSupport/GameTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

class HostBridge : public LaunchedGameTest
{
protected:
    static KivSDK& sdk() { return *KivSDK::instance(); }
    std::vector<std::string> takeCalls() { return game->host().takeCalls(); }
};

} // namespace

TEST_F(HostBridge, CommandsCallTheirMethods)
{
    // More and showOffer send a census event before their own call, so these twelve commands make
    // fourteen entries. Host names can differ from the method's: ClickDevAd reaches devAdClick.
    for (const auto command :
         {&KivSDK::More, &KivSDK::showOffer, &KivSDK::share, &KivSDK::comment, &KivSDK::showParentsMail,
          &KivSDK::showfacebook, &KivSDK::ClickDevAd, &KivSDK::hideOptAD, &KivSDK::playVideo,
          &KivSDK::showFullAD, &KivSDK::gamePause, &KivSDK::gameAgain})
        (sdk().*command)();
    sdk().FlushCapturePicture("/a.png");
    sdk().shareToEmail("/a.png");

    EXPECT_THAT(takeCalls(),
                ElementsAreArray({"censusEventTimes(MORE_UM)", "More", "censusEventTimes(OFFER_UM)",
                                  "showOffer", "share", "comment", "showParentsMail", "showfacebook",
                                  "devAdClick", "hideOptAD", "playRewardVideo", "showFullAD", "gamePause",
                                  "gameAgain", "flushCameraEnviroment(/a.png)", "sendEmail(/a.png)"}));
}

TEST_F(HostBridge, QuestionsPassOnTheAnswerAndHaveOneOfTheirOwnForAMissingMethod)
{
    const std::pair<bool (KivSDK::*)(), std::string> questions[] = {
        {&KivSDK::getfacebooktype, "getfacebooktype"},
        {&KivSDK::HaveNativeAd, "isNativeLoaded"},
        {&KivSDK::IsNativeWithPop, "isNativeWithPop"},
        {&KivSDK::HaveDevAd, "isDevAdSwitch"},
        {&KivSDK::CanShowOptAD, "canShowOptAD"},
        {&KivSDK::canPlayVideo, "canPlayVideo"},
        {&KivSDK::CanVideoGift, "canPlayVideoGift"},
        {&KivSDK::palywang, "palywang"},
        {&KivSDK::gettype, "giftype"},
        {&KivSDK::getgift, "getlift"},
        {&KivSDK::isFindGooglePlay, "checkPlayServices"}};
    // Asked three times: no while the host has no yes to give, yes once it answers so, and then
    // with the method gone. In that last case canPlayVideoGift alone counts as yes.
    for (const auto& [question, method] : questions)
    {
        SCOPED_TRACE(method);
        EXPECT_FALSE((sdk().*question)());
        game->host().answer(method, true);
        EXPECT_TRUE((sdk().*question)());
        game->host().remove(method);
        EXPECT_EQ((sdk().*question)(), method == "canPlayVideoGift");
    }

    EXPECT_EQ(sdk().getCaptureImgPath(), "");
    game->host().answer("getCaptureImgPath", std::string("/pictures/"));
    EXPECT_EQ(sdk().getCaptureImgPath(), "/pictures/");
}

TEST_F(HostBridge, TheBannerMakesWayForANativeAdExceptInTheHub)
{
    // Without the host's showPopAD, KivSDK turns to the banner, but asks first whether a native ad
    // is loaded.
    game->host().remove("showPopAD");
    sdk().showPopAD();
    EXPECT_THAT(takeCalls(), ElementsAre("isNativeLoaded", "showBannerAD"));

    game->host().answer("isNativeLoaded", true);
    sdk().ShowNativeAd();
    EXPECT_THAT(takeCalls(), ElementsAre("showNativeAd", "isNativeLoaded", "hideBannerAD"));

    SceneManager::instance()->onStatusChanged(ESceneID_Select);
    // Drops whatever the change of scene itself sent to the host.
    takeCalls();
    sdk().ShowNativeAd();
    EXPECT_THAT(takeCalls(), ElementsAre("showNativeAd"));
}

TEST_F(HostBridge, BoxesGoToTheHostInPixels)
{
    // The launch below picks up the new size. The expected numbers fit a factor of 1.6875 with the
    // fraction cut off: 100 becomes 168.75 and then 168, and 200 becomes 337.5 and then 337.
    setting.size = {1080, 1920};
    launch();
    takeCalls();
    sdk().showOptAD(100, 200, 50, 60);
    sdk().showNativeWithRect({100, 200, 50, 60}, 2);
    EXPECT_THAT(takeCalls(),
                ElementsAre("showOptAD(168, 337, 84, 101)", "showNativeAdWithRect(168, 337, 84, 101, 2)"));
}

TEST_F(HostBridge, PopAdsKeepHalfAMinuteApart)
{
    sdk().ResetPopAdLimit();
    game->wait(29.5);
    EXPECT_FALSE(sdk().CheckPopAdShow());
    game->wait(1);
    EXPECT_TRUE(sdk().CheckPopAdShow());

    // Showing an ad starts the half minute again. CanPopAdShow repeats the stored answer, while
    // CheckPopAdShow works out a new one.
    sdk().showPopAD();
    EXPECT_TRUE(sdk().CanPopAdShow()) << "the last answer stands until the next check";
    EXPECT_FALSE(sdk().CheckPopAdShow());
}

TEST_F(HostBridge, TheCooldownEndsTwoMinutesAfterTheFirstVideo)
{
    listenTo({"UPDATE_FREE"});
    sdk().playVideo();
    game->wait(60);
    sdk().playVideoGift();
    // This is 119.5 seconds after the first video and 59.5 after the second, which must not
    // prolong the cooldown.
    game->wait(59.5);
    EXPECT_TRUE(sdk().videoCooldown);
    EXPECT_THAT(takeHeard(), SizeIs(2));

    game->wait(1);
    EXPECT_FALSE(sdk().videoCooldown);
    // Runs past 180 seconds, where a cooldown counted from the second video would end. The single
    // message shows that there is no second end.
    game->wait(130);
    EXPECT_THAT(takeHeard(), SizeIs(1));
}

TEST_F(HostBridge, EachRedDotComesBackOnceFiveMinutesAfterItsFirstPress)
{
    listenTo({"NOT_MORE_DOT_VISIT", "NOT_COINS_DOT_VISIT"});
    sdk().updateMoredot();
    EXPECT_TRUE(sdk().moreDotTiming && !sdk().coinsDotTiming);
    game->wait(100);
    // A second press at 100 seconds must not restart the first dot's time, while the coins dot
    // starts its own here. At 300.5 seconds neither is back; a second later the first one is.
    sdk().updateMoredot();
    sdk().updatecoinsdot();
    game->wait(200.5);
    EXPECT_THAT(takeHeard(), IsEmpty());

    game->wait(1);
    EXPECT_THAT(takeHeard(), ElementsAre("NOT_MORE_DOT_VISIT"));
    EXPECT_TRUE(!sdk().moreDotTiming && sdk().coinsDotTiming);
    game->wait(400);
    EXPECT_THAT(takeHeard(), ElementsAre("NOT_COINS_DOT_VISIT"));
}
