/*
 * Checks the parts that mini games share, inside a running test game: the countdown, the clock,
 * and the stars and clocks that fly to a label. Most checks come in pairs, just before and just
 * after the moment something should happen, so the waits add up and changing one shifts those
 * after it. Taking the started sounds also empties the list, so each expectation covers what was
 * played since the last take.
 */
#include "Classes/Minigames/Common/MiniFlights.h"
#include "Classes/Minigames/MiniGTools.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Tests/GameSupport/MiniGameTest.h"

using namespace engine;
using namespace testing;

namespace tests
{

namespace
{

class MiniCommon : public MiniGameTest
{
protected:
    void SetUp() override
    {
        MiniGameTest::SetUp();
        enterList();
        // Drops the list's sounds, so that the first take in a test holds the game's own.
        game->sounds().takeStarted();
        testGame = startTestGame();
    }

    // The pictures that stand on the game layer itself, in front of the game, and those of them that carry a
    // badge.
    int flying(bool withBadge = false) const
    {
        // Looks at direct children only: a sprite at the flight z-order counts, and a child of
        // that sprite is its badge.
        return int(std::ranges::count_if(testGame->children(), [withBadge](const Ptr<Node>& child) {
            return dynamic_cast<Sprite*>(child.get()) && child->zOrder() == minigames::flightZOrder &&
                   (!withBadge || !child->children().empty());
        }));
    }

    TestMiniGame* testGame = nullptr;
};

} // namespace

TEST_F(MiniCommon, TheCountdownShowsThreeTwoOneGoAndThenStartsTheClock)
{
    game->wait(0.05);
    EXPECT_THAT(game->sounds().takeStarted(), ElementsAre("321.ogg", "catbg.ogg"));
    // At 1.85 s "go" has been heard but the countdown is not over; it ends before 2.45 s.
    game->wait(1.8);
    EXPECT_THAT(game->sounds().takeStarted(), ElementsAre("321.ogg", "321.ogg", "go.ogg"));
    EXPECT_FALSE(testGame->countdownDone());
    game->wait(0.6);
    EXPECT_TRUE(testGame->countdownDone());
    // Each picture is gone 1.5 s after it came.
    game->wait(1.5);
    EXPECT_EQ(flying(), 0);

    // The clock ticks once a second from there.
    game->wait(1.0);
    // 4.95 s have passed since the start. The clock began at about 2.4 s, so it has ticked twice,
    // from 2:00 to 1:58.
    EXPECT_EQ(testGame->timeLabel()->text(), "1:58");
}

TEST_F(MiniCommon, APauseHoldsTheCountdownAndTheClock)
{
    game->wait(1.0);
    testGame->showPausePanel();
    game->wait(5);
    EXPECT_FALSE(testGame->countdownDone());
    testGame->resumeGame();
    // Makes 2.5 s of unpaused time, just past the countdown's end. Had the pause not held it, it
    // would have been over during the 5 s.
    game->wait(1.5);
    EXPECT_TRUE(testGame->countdownDone());
}

TEST_F(MiniCommon, TheClockStaysWithinTwoMinutesAndEndsTheGameAtZero)
{
    minigames::Clock& clock = testGame->clock();
    // The clock is already full at 120 s, so the addition is cut off. Further down, taking 10 from
    // 5 gives 0, not -5.
    clock.add(10);
    EXPECT_EQ(clock.seconds(), 120);
    clock.take(115);
    EXPECT_EQ(clock.text(), "0:05");
    clock.take(10);
    EXPECT_EQ(clock.seconds(), 0);
    // Taking the time to 0 does not end the game: the next tick does.
    game->wait(2.4 + 0.5);
    EXPECT_EQ(testGame->getPanelState(), MINI_PANEL_NONE);
    game->wait(0.6);
    EXPECT_EQ(testGame->getPanelState(), MINI_PANEL_GAMEOVER);
    EXPECT_EQ(testGame->timeLabel()->text(), "0:00");
    game->wait(3);
    EXPECT_EQ(clock.seconds(), 0);
}

TEST_F(MiniCommon, AStarCountsItsPointWhenItArrivesUnlessTheGameIsOver)
{
    // Gets past the countdown, so that its sounds can be cleared before the stars fly.
    game->wait(3);
    game->sounds().takeStarted();
    const Vec2 from{320, 300};
    // A flight takes about 1.1 s. The star without a delay therefore scores first, between 1.05
    // and 1.15 s, and this one at about 1.6 s.
    minigames::flyStar(*testGame, from, testGame->scoreLabel(), {.delay = 0.5f, .chime = true});
    minigames::flyStar(*testGame, from, testGame->scoreLabel());
    game->wait(1.05);
    EXPECT_EQ(testGame->getScore(), 0);
    game->wait(0.1);
    EXPECT_EQ(testGame->getScore(), 1);
    game->wait(0.5);
    EXPECT_EQ(testGame->getScore(), 2);
    EXPECT_EQ(testGame->scoreLabel()->text(), "2");
    // coin2 sounds once, for the star with the chime, and coin1 once for each star.
    EXPECT_THAT(game->sounds().takeStarted(), ElementsAre("coin2.ogg", "coin1.ogg", "coin1.ogg"));

    // A star in flight when the game ends changes nothing.
    minigames::flyStar(*testGame, from, testGame->scoreLabel());
    testGame->setGameState(MINI_STATE_GAMEOVER);
    game->wait(1.5);
    EXPECT_EQ(testGame->getScore(), 2);
}

TEST_F(MiniCommon, AClockFliesToTheTimeWithItsBadge)
{
    int arrived = 0;
    minigames::flyClock(*testGame, {320, 300}, testGame->timeLabel(),
                        Picture("Minigames/Common/ui_minigame_floor_stars.png"), [&] { ++arrived; },
                        {.delay = 0.2f, .anchor = {1, 0.5f}});
    // The picture already stands on the layer during its 0.2 s delay. It arrives at about 1.3 s,
    // delay included, and is gone by 1.45 s.
    game->wait(0.1);
    EXPECT_EQ(flying(true), 1);
    game->wait(1.1);
    EXPECT_EQ(arrived, 0);
    game->wait(0.15);
    EXPECT_EQ(arrived, 1);
    game->wait(0.1);
    EXPECT_EQ(flying(true), 0);
}

} // namespace tests
