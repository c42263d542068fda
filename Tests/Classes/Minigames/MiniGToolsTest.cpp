/*
 * Checks MiniGTools, the one shared object between the mini-games and their host, by calling it
 * and reading back what the host, the sounds and the caches recorded. Host actions go through
 * function hooks on that object, so the tests either empty the hooks or put in lambdas that note
 * the call. Work that MiniGTools delays shows after game->wait, so the waits end just before and
 * just after the moment at which something should happen.
 */
#include "Classes/Minigames/MiniGTools.h"

#include "Engine/Animation/FrameAnimation.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Cache.h"
#include "Engine/Core/Director.h"
#include "Engine/Render/Picture.h"
#include "Engine/Widget/Widget.h"
#include "Tests/GameSupport/MiniGameTest.h"

using namespace engine;
using namespace testing;

namespace tests
{

namespace
{

using MiniSeam = MiniGameTest;

// The seam as it is before the host fills it in. The next launch makes a new one.
void emptySeam()
{
    // The hooks live on the shared instance, so emptying them here also empties them for the game
    // code that calls through getInstance later in this launch.
    MiniGTools& seam = *MiniGTools::getInstance();
    seam._isSoundEnabledFunc = nullptr;
    seam._isNativeAdLoadedFunc = nullptr;
    seam._showNativeAdFunc = nullptr;
    seam._hideNativeAdFunc = nullptr;
    seam._showLoadingNativeAdFunc = nullptr;
    seam._isPopAdLoadedFunc = nullptr;
    seam._showPop1Func = nullptr;
    seam._showPop2Func = nullptr;
    seam._popConfirmFunc = nullptr;
    seam._showNormalPopAdFunc = nullptr;
    seam._hidePopAdFunc = nullptr;
    seam._showBannerAdFunc = nullptr;
    seam._hideBannerAdFunc = nullptr;
    seam._isRejectPopAndNativeFunc = nullptr;
    seam._isShowRandomPopAvailableFunc = nullptr;
    seam._resultCallback = nullptr;
}

} // namespace

TEST_F(MiniSeam, EmptyHooksAnswerNoAndDoNothing)
{
    emptySeam();
    MiniGTools& seam = *MiniGTools::getInstance();
    // One expectation covers five questions: an empty hook must count as no, and a single true
    // among them fails the whole chain.
    EXPECT_FALSE(seam.isSoundEnabled() || seam.isNativeAdLoaded() || seam.isPopAdLoaded() ||
                 seam.isRejectPopAndNative() || seam.isShowRandomPopAvailable());
    seam.showNativeAd(director().runningScene(), 1);
    seam.hideNativeAd();
    seam.showLoadingNativeAd();
    seam.showNormalPopAd();
    seam.showPop1();
    seam.showPop2AndConfirm();
    seam.showPopAd(0.5f);
    seam.hidePopAd();
    seam.showBannerAd();
    seam.hideBannerAd();
    // A full second outlasts the half second given to showPopAd, so its delayed part also meets
    // the empty hooks.
    game->wait(1);
    // The title asks for its own icon; nothing else reaches the host.
    EXPECT_THAT(game->host().takeCalls(), Each(Eq("canShowOptAD")));
    // Without the host's sound switch nothing sounds.
    EXPECT_EQ(MiniGTools::playEffect(EFFECT_MUSIC_BUTTON), 0u);
    MiniGTools::playBgMusic(EFFECT_MUSIC_CATBG);
    EXPECT_THAT(game->sounds().takeStarted(), IsEmpty());
}

TEST_F(MiniSeam, HooksAreCalledInTheirOrder)
{
    MiniGTools& seam = *MiniGTools::getInstance();
    std::vector<std::string> calls;
    seam._showPop1Func = [&] { calls.push_back("pop1"); };
    seam._showPop2Func = [&] { calls.push_back("pop2"); };
    seam._popConfirmFunc = [&] { calls.push_back("confirm"); };
    seam._showNativeAdFunc = [&](const Rect& box, int type) {
        calls.push_back(fmt::format("native {} {} {} {} {}", box.origin.x, box.origin.y, box.size.width,
                                    box.size.height, type));
    };

    // showPop2AndConfirm calls its two hooks at once. showPopAd calls pop1 at once and pop2 after
    // the given 0.5 seconds, so after 0.4 seconds pop1 is still the last entry and after 0.6 it is
    // pop2.
    seam.showPop2AndConfirm();
    seam.showPopAd(0.5f);
    game->wait(0.4);
    EXPECT_THAT(calls, ElementsAre("pop2", "confirm", "pop1"));
    game->wait(0.2);
    EXPECT_EQ(calls.back(), "pop2");

    // The box of a node, on the screen: its parent's place and scale count.
    auto* parent = create<Node>();
    // The place goes through the parent: 100 + 2 * 10 = 120 and 50 + 2 * 10 = 70. The size does
    // not: the hook gets the node's own 30 by 20, not doubled.
    parent->setPosition({100, 50});
    parent->setScale(2);
    auto* node = create<Node>();
    node->setSize({30, 20});
    node->setPosition({10, 10});
    parent->addChild(node);
    director().runningScene()->addChild(parent);
    seam.showNativeAd(node, 1);
    EXPECT_EQ(calls.back(), "native 120 70 30 20 1");
    EXPECT_EQ(seam.toWorldPoint(node), Vec2(120, 70));
}

TEST_F(MiniSeam, TheWayOutStopsTheSoundTellsTheResultOnceAndGoesBack)
{
    Scene* home = director().runningScene();
    const int gold = player().getCurrGold();
    enterList();
    MiniGTools::playBgMusic(EFFECT_MUSIC_CATBG);
    // The true makes the effect loop, so it stays in loops() until something stops it. A handle of
    // 0 would mean that nothing was started.
    const unsigned rope = MiniGTools::playEffect(EFFECT_MUSIC_ROPE, true);
    EXPECT_NE(rope, 0u);
    EXPECT_THAT(game->sounds().loops(), ElementsAre("rope.ogg"));

    // The sound stops and the callback is dropped within the call itself, before the frame is
    // stepped. With the callback gone, the second call below has nobody to tell, so results keeps
    // its single entry.
    MiniGTools::getInstance()->returnGameMainScene(MINI_RESULT_NOT_PLAYED);
    EXPECT_EQ(game->sounds().music(), "");
    EXPECT_THAT(game->sounds().loops(), IsEmpty());
    EXPECT_FALSE(MiniGTools::getInstance()->_resultCallback);
    // A second call in the same frame would leave the title too: it is let go.
    MiniGTools::getInstance()->returnGameMainScene(MINI_RESULT_SUCCESS);
    game->step();
    EXPECT_EQ(director().runningScene(), home);
    EXPECT_THAT(results, ElementsAre(MINI_RESULT_NOT_PLAYED));
    EXPECT_EQ(player().getCurrGold(), gold);
}

TEST_F(MiniSeam, SoundFollowsTheHostsSwitch)
{
    // The order matters: the pass with the sound off expects the title's music to be still
    // playing, and the pass with it on replaces that music with fishbg.ogg.
    for (const bool on : {false, true})
    {
        SCOPED_TRACE(on);
        MiniGTools::getInstance()->_isSoundEnabledFunc = [on] { return on; };
        const unsigned rope = MiniGTools::playEffect(EFFECT_MUSIC_ROPE, true);
        EXPECT_EQ(rope != 0, on);
        EXPECT_EQ(game->sounds().loops().size(), on ? 1u : 0u);
        // In the pass with the sound off, rope is 0, so stopEffect must also bear a handle that
        // belongs to no sound.
        MiniGTools::stopEffect(rope);
        EXPECT_THAT(game->sounds().loops(), IsEmpty());
        MiniGTools::playBgMusic(EFFECT_MUSIC_FISHBG);
        // Off, the title's music goes on.
        EXPECT_EQ(game->sounds().music(), on ? "fishbg.ogg" : "music_logo.ogg");
    }
}

TEST_F(MiniSeam, ClockText)
{
    // Seconds are padded to two digits and minutes are not: 125 is 2 * 60 + 5 and gives "2:05".
    // Hours are dropped, so 3599 gives "59:59" and 3600 starts again at "0:00".
    const std::pair<int, const char*> cases[] = {{0, "0:00"},   {9, "0:09"},     {59, "0:59"},
                                                 {60, "1:00"},  {65, "1:05"},    {120, "2:00"},
                                                 {125, "2:05"}, {3599, "59:59"}, {3600, "0:00"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(MiniGTools::intToTime(seconds), text) << seconds;
}

TEST_F(MiniSeam, AnimationsTakeTheNumberedFramesUpToTheFirstMissing)
{
    // What the frames show does not matter here, so they share one picture. Number 6 is left out
    // to make the gap, and 7 lies beyond it.
    Picture picture("Minigames/Common/mini_loading_dot.png");
    for (int frame : {1, 2, 3, 4, 5, 7})
        cache<SpriteFrame>().add(fmt::format("test_run_{:02}.png", frame),
                                 make<SpriteFrame>(picture.texture(), picture.area()));

    // The names are built from the prefix and a two-digit number from 01 on. The search ends at
    // the missing 06, so five frames are taken and 07 is not, although the bound is 99.
    EXPECT_TRUE(MiniGTools::addAnimation("test_run_", "RUN", 99));
    const FrameAnimation* run = cache<FrameAnimation>().find("RUN");
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(run->frames.size(), 5u);
    EXPECT_FLOAT_EQ(run->frames.size() * run->secondsPerFrame, 0.5f);
    // The bound is not reached.
    EXPECT_TRUE(MiniGTools::addAnimation("test_run_", "SHORT", 3));
    EXPECT_EQ(cache<FrameAnimation>().find("SHORT")->frames.size(), 2u);

    // Without a first frame there is no animation: the answer is false and the cache gets no entry
    // under that name.
    EXPECT_FALSE(MiniGTools::addAnimation("test_none_", "NONE", 99));
    EXPECT_EQ(cache<FrameAnimation>().find("NONE"), nullptr);
    MiniGTools::removeAnimation("RUN");
    EXPECT_EQ(cache<FrameAnimation>().find("RUN"), nullptr);
}

TEST_F(MiniSeam, AWidgetTakesNoTouchForHalfASecond)
{
    auto* widget = create<Widget>();
    director().runningScene()->addChild(widget);
    MiniGTools::getInstance()->delayEnableWidget(widget);
    EXPECT_FALSE(widget->isEnabled());
    // The two waits stand on either side of the half second: 0.45 seconds is too early, and 0.55
    // in all is enough.
    game->wait(0.45);
    EXPECT_FALSE(widget->isEnabled());
    game->wait(0.1);
    EXPECT_TRUE(widget->isEnabled());
}

} // namespace tests
