/*
 * Checks that promised gold reaches the player's total once and in full, whatever cuts the payout
 * short. A promise raises the stored "OwedGold", a credit moves part of it into "TotalGoldSum" in
 * one flush, and settling or destroying the promise moves the rest. A launch pays what an earlier
 * run still owed.
 */
#include "Classes/Platform/Save.h"
#include "Tests/GameSupport/GameTest.h"

#include <climits>

using namespace engine;
using namespace testing;
using namespace tests;

using OwedGold = LaunchedGameTest;

TEST_F(OwedGold, SharesAFlushWithItsClaimAndMovesIntoTheCoinsStepByStep)
{
    GoldPromise promise;
    {
        const SaveBatch batch;
        player().saveIsGetSignInDays(1, true);
        promise = player().promiseGold(1000);
    }
    promise.credit(971);
    // Neither this nor settle() writes anything, and the 500 is cut to the 29 left: 300 + 971 =
    // 1271, then 1300.
    promise.credit(-5);
    promise.credit(500);
    promise.settle();

    EXPECT_THAT(takeFlushes(), ElementsAre(StoredValues{{"IsGetSigninDays1", true}, {"OwedGold", 1000}},
                                           StoredValues{{"TotalGoldSum", 1271}, {"OwedGold", 29}},
                                           StoredValues{{"TotalGoldSum", 1300}, {"OwedGold", 0}}));
}

TEST_F(OwedGold, AShowerCutShortSettlesOnlyItsOwn)
{
    GoldPromise lasting = player().promiseGold(100);
    {
        GoldPromise brief = player().promiseGold(40);
        EXPECT_EQ(savedInt("OwedGold"), 140);
        brief.credit(10);
    }
    EXPECT_EQ(player().getCurrGold(), 340);
    EXPECT_EQ(savedInt("OwedGold"), 100);

    // The new promise exists before the assignment settles the old one, so the open 100 is paid
    // and 7 stays owed.
    lasting = player().promiseGold(7);
    EXPECT_EQ(player().getCurrGold(), 440);
    EXPECT_EQ(lasting.remaining(), 7);
    EXPECT_EQ(player().promiseGold(-3).remaining(), 0);
    EXPECT_EQ(savedInt("OwedGold"), 7);
}

TEST_F(OwedGold, WhatAKillLeavesIsPaidOnce)
{
    GoldPromise promise = player().promiseGold(100);
    promise.credit(30);
    for (int launches = 0; launches < 2; ++launches)
    {
        launch();
        // The launch has already paid the 70 left open, so a promise from the earlier run must add
        // nothing.
        promise.settle();
        EXPECT_EQ(player().getCurrGold(), 400);
        EXPECT_EQ(savedInt("TotalGoldSum"), 400);
        EXPECT_EQ(savedInt("OwedGold"), 0);
    }
}

TEST_F(OwedGold, AbsurdValuesDoNoHarm)
{
    const struct
    {
        // A negative number counts as 0, and a sum too large for an int stops at INT_MAX.
        int gold, owed, expected;
    } saves[] = {{50, INT_MIN, 50}, {50, INT_MAX, INT_MAX}, {INT_MIN, 20, 20}, {-9, 0, 0}};
    for (const auto& [gold, owed, expected] : saves)
    {
        save["TotalGoldSum"] = gold;
        save["OwedGold"] = owed;
        launch();
        EXPECT_EQ(player().getCurrGold(), expected);
        EXPECT_EQ(savedInt("OwedGold"), 0);
        // What no game could have saved is mended, and said.
        EXPECT_EQ(errors.take().size(), size_t(owed < 0) + size_t(gold < 0));
    }

    {
        const GoldPromise first = player().promiseGold(INT_MAX);
        const GoldPromise second = player().promiseGold(INT_MAX);
    }
    EXPECT_EQ(player().getCurrGold(), INT_MAX);
    EXPECT_EQ(savedInt("OwedGold"), 0);
}
