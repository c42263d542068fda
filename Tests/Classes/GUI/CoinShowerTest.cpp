/*
 * Pays amounts of coins through a shower on a bare layer and checks the pictures, the totals
 * shown, the credit to the player and the clean-up of mask and back key. SetUp gives a known
 * balance, pay starts a shower whose callbacks fill shown and finished, and the tests advance the
 * clock and compare these with the saved values.
 */
#include "Classes/GUI/Form/Common/CoinShower.h"

#include "Classes/Platform/Save.h"
#include "Classes/StoredKeys.h"
#include "PopupTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

class Shower : public PopupTest
{
protected:
    void SetUp() override
    {
        // Written before launch, so that the game starts with 10 coins; the expected totals build
        // on this number.
        save["TotalGoldSum"] = 10;
        // Starts at 0, so that a later 1 must have been written during the test.
        save["Daoju_fan"] = 0;
        launch();
        screen = open(create<Layer>());
    }

    CoinShower* pay(int amount, CoinShower::Credit credit)
    {
        return CoinShower::start(screen, {.promise = player().promiseGold(amount),
                                          .start = {200, 600},
                                          .spacing = CoinShower::spreadSpacing(amount),
                                          .target = [] { return Vec2(560, 900); },
                                          .credit = credit,
                                          .maskTag = maskTag,
                                          .showTotal = [this](int total) { shown.push_back(total); },
                                          .finished = [this] { ++finished; }});
    }

    static constexpr int maskTag = 333;
    Layer* screen = nullptr;
    std::vector<int> shown;
    int finished = 0;
};

TEST_F(Shower, ShowsAtMostThirtyCoinsAndCreditsThemAsAsked)
{
    const struct
    {
        int amount;
        CoinShower::Credit credit;
        int pictures;
        // The first total shown if the balance is 10. For 100 coins it is 81: the first picture
        // brings 71, which leaves 29 for the other 29 pictures.
        int firstShown;
    } cases[] = {{100, CoinShower::Credit::EachCoin, 30, 81},
                 {12, CoinShower::Credit::AtEnd, 12, 11},
                 {30, CoinShower::Credit::EachCoin, 30, 11}};
    for (const auto& [amount, credit, pictures, firstShown] : cases)
    {
        const int before = player().getCurrGold();
        shown.clear();
        CoinShower* shower = pay(amount, credit);
        EXPECT_EQ(int(shower->children().size()), pictures);
        EXPECT_NE(screen->findByTag(maskTag), nullptr);
        game->wait(0.8);
        ASSERT_FALSE(shown.empty());
        // Shifts the expectation to the present balance: the second case starts at 110, so its
        // first total is 11 + 110 - 10 = 111.
        EXPECT_EQ(shown.front(), firstShown + before - 10);
        // With AtEnd the total shown runs ahead of the player's gold until the end; with EachCoin
        // the two move together.
        EXPECT_EQ(player().getCurrGold(), credit == CoinShower::Credit::AtEnd ? before : shown.back());

        game->wait(3.5);
        EXPECT_EQ(int(shown.size()), pictures);
        EXPECT_EQ(shown.back(), before + amount);
        EXPECT_EQ(player().getCurrGold(), before + amount);
        EXPECT_EQ(savedInt("OwedGold"), 0);
        EXPECT_EQ(screen->findByTag(maskTag), nullptr);
        EXPECT_EQ(savedInt("Daoju_fan"), 1);
    }
    EXPECT_EQ(finished, 3);
}

TEST_F(Shower, NothingToPayStillEndsTheShowerAndLiftsTheMask)
{
    pay(0, CoinShower::Credit::EachCoin);
    game->step(2);
    EXPECT_EQ(screen->findByTag(maskTag), nullptr);
    EXPECT_EQ(savedInt("Daoju_fan"), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(player().getCurrGold(), 10);
}

TEST_F(Shower, AScreenThatGoesInTheMiddlePaysTheRestAtOnce)
{
    pay(100, CoinShower::Credit::AtEnd);
    game->wait(1);
    screen->removeFromParent();
    EXPECT_EQ(player().getCurrGold(), 110);
    EXPECT_EQ(savedInt("OwedGold"), 0);
    // The credit is made good on removal, but the finished callback is not called.
    EXPECT_EQ(finished, 0);
    // Its mask has gone with it, and so has the block on the back key.
    EXPECT_EQ(savedInt("Daoju_fan"), 1);
}

} // namespace
