/*
 * Runs the sign-in calendar over chosen days and checks the seven gifts, the two chests and the
 * coins that fly out of them. openOn() launches the game on a day and opens the calendar, and the
 * other helpers reach its nodes through the pointer it keeps. The save carries over from one
 * launch to the next, so a test builds up its days by opening again, or writes the counts into the
 * save before opening. Chest coins are noted as owed until they land, which is followed through a
 * kill and a removed form.
 */
#include "Classes/GUI/Form/Signin/SigninForm.h"

#include "Classes/GUI/Form/Common/CoinShower.h"
#include "Classes/GUI/UIFactory.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/LoadingBar.h"
#include "Engine/Widget/Text.h"
#include "PopupTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

class Signin : public PopupTest
{
protected:
    // Launches on a day, at noon, and opens the calendar.
    SigninForm* openOn(int day)
    {
        launchOn(localTime(2027, 3, day));
        calendar = open(SigninForm::createInst());
        game->wait(0.5);
        return calendar;
    }

    Node* body() { return calendar->getRootNode()->findChild("Image_bg"); }
    Node* board() { return body()->findChild("Image_board"); }
    Button* getButton() { return body()->findChild<Button>("Button_get"); }
    Widget* chest(int n) { return body()->findBelow<Widget>("Image_gold" + std::to_string(n)); }
    // Cells count from 0, so the first day is isDone(0), while the chests count from 1.
    bool isDone(int cell) { return board()->findChild("Image_duihao" + std::to_string(cell))->isVisible(); }
    float barPercent() { return body()->findBelow<LoadingBar>("LoadingBar_1")->percent(); }
    // Any child node counts as the sparkle, which works as long as a plain chest has none.
    bool sparkles(int n) { return !chest(n)->children().empty(); }

    void signIn()
    {
        tap(getButton());
        game->step();
    }

    // Set anew by each openOn(). The helpers above go through it, so they are good only while that
    // calendar is open.
    SigninForm* calendar = nullptr;
};

TEST_F(Signin, GivesOneGiftOnEachOfSevenDaysThatNeedNotFollowEachOther)
{
    // Missed days cost nothing, and a clock set back still counts as another day.
    const int days[] = {1, 2, 5, 6, 20, 9, 30};
    // Since the save is kept between rounds, signed_ is also the number of days already signed
    // when a round opens.
    for (int signed_ = 0; signed_ < 7; ++signed_)
    {
        openOn(days[signed_]);
        EXPECT_TRUE(SigninForm::isSignInDue());
        EXPECT_FALSE(getButton()->isGreyed());
        // Whole-number division, so the bar drops the fraction: with three days signed it stands
        // at 300 / 7 = 42.
        EXPECT_EQ(barPercent(), signed_ * 100 / 7);
        EXPECT_EQ(player().GetSubMenuItemStatusByID(SigninForm::dayGifts[signed_]), false);

        signIn();
        EXPECT_EQ(savedInt("SigninDays"), signed_ + 1);
        EXPECT_TRUE(player().GetSubMenuItemStatusByID(SigninForm::dayGifts[signed_]));
        EXPECT_TRUE(isDone(signed_));
        EXPECT_TRUE(getButton()->isGreyed());
        EXPECT_FALSE(getButton()->isTouchable());
        // The gift is shown off on the calendar.
        const Form* congratulation = UIManager::instance()->findForm(WINDOW_ID_CONGRATULATION);
        ASSERT_NE(congratulation, nullptr);
        // As a child of the calendar's form, not of the scene, it belongs to the calendar.
        EXPECT_EQ(congratulation->parent(), UIManager::instance()->findForm(WINDOW_ID_SIGNIN));

        // A second tap on the same day changes nothing, even in a new opening.
        signIn();
        openOn(days[signed_]);
        EXPECT_FALSE(SigninForm::isSignInDue());
        EXPECT_TRUE(getButton()->isGreyed());
        signIn();
        EXPECT_EQ(savedInt("SigninDays"), signed_ + 1);
    }

    openOn(31);
    // A new day, and yet nothing is due, because all seven gifts have been taken.
    EXPECT_FALSE(SigninForm::isSignInDue());
    for (int cell = 0; cell < 7; ++cell)
        EXPECT_TRUE(isDone(cell));
    EXPECT_EQ(barPercent(), 100);
    EXPECT_TRUE(getButton()->isGreyed());
    shoot("signin_done");
}

TEST_F(Signin, MarksTodayWithTheLabelAndTheGlowUntilItIsSigned)
{
    save["SigninDays"] = 6;
    openOn(8);
    auto* label = board()->findChild<Image>("Text_7");
    EXPECT_EQ(label->picture().texture(), Picture("res/signin/signin_today.png").texture());
    EXPECT_NE(board()->findBelow("Particle_2"), nullptr);
    shoot("signin_day7");

    signIn();
    EXPECT_EQ(board()->findBelow("Particle_2"), nullptr);

    // Wipes the save, so the next launch is that of a player who has never signed in.
    save = {};
    openOn(1);
    // The first cell's label is a Text and its words are compared; the seventh's is an Image,
    // compared by texture.
    EXPECT_EQ(board()->findChild<Text>("Text_0")->text(), "Today");
    EXPECT_FALSE(chest(1)->isTouchable());
    EXPECT_FALSE(sparkles(1));
    shoot("signin_first");
}

TEST_F(Signin, TheThirdDayOpensTheFirstChestAtOnce)
{
    // Two days are saved, so the sign-in below is the third, the one that opens the first chest
    // but not the second.
    save["SigninDays"] = 2;
    openOn(3);
    EXPECT_FALSE(chest(1)->isTouchable());
    signIn();
    game->wait(0.1);
    EXPECT_TRUE(chest(1)->isTouchable());
    EXPECT_TRUE(sparkles(1));
    EXPECT_FALSE(chest(2)->isTouchable());
}

TEST_F(Signin, EachChestPaysItsOwnShowerOnce)
{
    save["SigninDays"] = 7;
    // As if the seventh sign-in had been made the day before: nothing is due on day 2, but both
    // chests are still unopened.
    save["SigninDate"] = int(localTime(2027, 3, 1));
    save["TotalGoldSum"] = 50;
    openOn(2);
    ASSERT_TRUE(chest(1)->isTouchable());
    ASSERT_TRUE(chest(2)->isTouchable());

    listenTo({"TOTAL_GLOB"});
    tap(chest(2));
    EXPECT_EQ(save["IsGetSigninDays2"], StoredValue(true));
    // The full 3,000 is noted as owed at the tap, before the coins have landed, and falls to 0
    // once they have: 50 + 3,000 = 3,050.
    EXPECT_EQ(savedInt("OwedGold"), 3000);
    EXPECT_NE(calendar->findByTag(SigninForm::maskTag), nullptr);
    // The mask keeps the other chest shut while the coins fly.
    tap(chest(1));
    EXPECT_FALSE(save.contains("IsGetSigninDays1"));

    game->wait(1.2);
    shoot("signin_shower");
    game->wait(3);
    EXPECT_EQ(calendar->findByTag(SigninForm::maskTag), nullptr);
    EXPECT_EQ(player().getCurrGold(), 3050);
    EXPECT_EQ(savedInt("TotalGoldSum"), 3050);
    EXPECT_EQ(savedInt("OwedGold"), 0);
    EXPECT_EQ(savedInt("Daoju_fan"), 1);
    // Thirty coins, of which the first brings the 2,971 that have no picture.
    const std::vector<std::string> heard = takeHeard();
    // One notice for each coin picture. The first takes the total from 50 to 3,021, and the other
    // 29 add one each, up to 3,050.
    ASSERT_EQ(heard.size(), 30u);
    EXPECT_EQ(heard.front(), "TOTAL_GLOB(3021)");
    EXPECT_EQ(heard.back(), "TOTAL_GLOB(3050)");
    // Shows what the chest paid, not the player's total of 3,050.
    EXPECT_EQ(calendar->getRootNode()->findBelow<AtlasLabel>("AtlasLabel_count")->text(), "3000");

    tap(chest(1));
    game->wait(5);
    // The first chest pays 1,000, and from here on taps on either chest change nothing.
    EXPECT_EQ(player().getCurrGold(), 4050);
    tap(chest(1));
    tap(chest(2));
    game->wait(5);
    EXPECT_EQ(player().getCurrGold(), 4050);
    EXPECT_FALSE(SigninForm::isChestClaimable(1));
    EXPECT_FALSE(SigninForm::isChestClaimable(2));
}

TEST_F(Signin, CoinsInFlightSurviveAKillAndLeavingTheScreen)
{
    save["SigninDays"] = 3;
    save["TotalGoldSum"] = 100;
    openOn(4);
    tap(chest(1));
    game->wait(1.5);
    const int landed = player().getCurrGold();
    // Both bounds matter: some coins must have landed and some must still be flying, or the kill
    // below would prove nothing.
    EXPECT_GT(landed, 100);
    EXPECT_LT(landed, 1100);

    kill();
    launch();
    // The total comes to 100 + 1,000 however many had landed, so no coin is lost and none is paid
    // twice.
    EXPECT_EQ(player().getCurrGold(), 1100);
    EXPECT_EQ(savedInt("OwedGold"), 0);
    EXPECT_FALSE(SigninForm::isChestClaimable(1));

    // Puts the chest and the total back, to play the same flight again with the form removed
    // instead of the game killed.
    save["IsGetSigninDays1"] = false;
    save["TotalGoldSum"] = 100;
    openOn(5);
    tap(chest(1));
    game->wait(1);
    calendar->removeFromParent();
    // Checked without a frame in between, so the rest has to be paid during the removal itself.
    EXPECT_EQ(player().getCurrGold(), 1100);
    EXPECT_EQ(savedInt("OwedGold"), 0);
}

TEST_F(Signin, ClosingTellsTheHubAndAsksForTheGirlAfterTheStartTap)
{
    for (const bool started : {false, true})
    {
        openOn(1);
        // Set after openOn(), because that launches the game again.
        player().setStaris(started);
        listenTo({"DAY_TI", "SHOW_CHOOSE"});
        tap(body()->findChild<Widget>("Image_close"));
        game->wait(0.4);
        // At 0.4 seconds the form is still closing and nothing may be posted. The notices belong
        // to the end, and the choice of the girl comes before the day's notice.
        EXPECT_THAT(takeHeard(), IsEmpty());
        game->wait(0.2);
        EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_SIGNIN), nullptr);
        if (started)
            EXPECT_THAT(takeHeard(), ElementsAre("SHOW_CHOOSE", "DAY_TI"));
        else
            EXPECT_THAT(takeHeard(), ElementsAre("DAY_TI"));
    }
}

TEST_F(Signin, HoldsOnEveryShapeOfScreen)
{
    save["SigninDays"] = 3;
    for (const Size screen : screenShapes)
    {
        // Must be set before openOn(), whose launch takes up the new size.
        setting.size = screen;
        openOn(4);
        const Rect window({}, director().windowSize());
        for (Node* part : {body(), calendar->getRootNode()->findChild("Panel_count")})
        {
            const Rect box = part->worldBox();
            // Both boxes are upright, so if two opposite corners lie inside the window, the whole
            // part does.
            EXPECT_TRUE(window.contains(box.origin) && window.contains(box.origin + box.size.extent()));
        }
        EXPECT_FALSE(chest(1)->worldBox().intersects(chest(2)->worldBox()));
        tap(chest(1));
        game->wait(2);
        shoot("signin_" + std::to_string(int(screen.width)));
    }
}

TEST_F(Signin, TheFactoryOpensOneCalendarAtATime)
{
    openOn(1);
    // openOn() made its calendar without the factory, and the factory still refuses a second one
    // while it is open.
    EXPECT_EQ(UIFactory::instance()->showSigninForm(), nullptr);
    calendar->removeFromParent();
    EXPECT_NE(UIFactory::instance()->showSigninForm(), nullptr);
}

} // namespace
