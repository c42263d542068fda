// The house change, and the badges around the house.
#include "Engine/Core/Director.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Text.h"
#include "HubTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

// Every burst carries this same tag, so finding one doesn't tell an old burst from a new one; the
// test also counts them and looks at the height.
constexpr int burstTag = 50000;

class HouseAndBadges : public HubTest
{
protected:
    bool dotShows(std::string_view button, const char* dot = "Image_dot") const
    {
        // The dot must be a direct child of the button. The house button's has another name, which
        // is why it can be passed in.
        return node(button)->findChild<Node>(dot)->isVisible();
    }
};

} // namespace

TEST_F(HouseAndBadges, AHouseChangeCrossFadesTheBuildingsUnderOneBurst)
{
    enterHub();
    // The two images take turns: each change fades the new building in on the one that is hidden,
    // and getimhomeim is true while that is Image_room_0.
    auto* first = node<Image>("Image_room");
    auto* second = node<Image>("Image_room_0");
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());

    player().saveCurrHouseID(165);
    notifications().post("ENotify_Refreshbuilding");
    game->step(2);
    EXPECT_TRUE(player().getimhomeim());
    EXPECT_TRUE(shows("Image_room_0", "res/house/building_165.png"));
    EXPECT_EQ(node<Text>("Text_level")->text(), "3");
    ASSERT_NE(hub()->findByTag<Node>(burstTag), nullptr);

    // A second change while the first burst still rises starts a burst of its own.
    game->wait(1);
    player().saveCurrHouseID(169);
    notifications().post("ENotify_Refreshbuilding");
    game->step(2);
    EXPECT_FALSE(player().getimhomeim());
    EXPECT_TRUE(shows("Image_room", "res/house/building_169.png"));
    int bursts = 0;
    for (const Ptr<Node>& child : hub()->children())
        bursts += child->tag() == burstTag;
    EXPECT_EQ(bursts, 1);
    // The new burst starts low again, where the first had risen halfway.
    EXPECT_LT(hub()->findByTag<Node>(burstTag)->position().y, hub()->size().height / 2);

    // Long enough for the second burst and the fade to end, which leaves only Image_room opaque.
    game->wait(3.1);
    EXPECT_EQ(hub()->findByTag<Node>(burstTag), nullptr);
    EXPECT_EQ(first->opacity(), 255);
    EXPECT_EQ(second->opacity(), 0);

    // The next hub shows the house the change ended on.
    kill();
    enterHub();
    EXPECT_TRUE(shows("Image_room", "res/house/building_169.png"));
}

TEST_F(HouseAndBadges, TheSignInBadgeShowsWhileADayIsDue)
{
    // A day is due unless today is signed already or all seven are done, so 3 days give either
    // result depending on the date.
    const struct
    {
        int days;
        bool signedToday;
        bool due;
    } cases[] = {{0, false, true}, {3, false, true}, {3, true, false}, {7, false, false}};
    for (const auto& sample : cases)
    {
        SCOPED_TRACE(sample.days);
        save.clear();
        save["SigninDays"] = sample.days;
        launch();
        // Stored after the launch, because today is taken from the running game's clock.
        if (sample.signedToday)
            store().setInt("SigninDate", int(director().now()));
        enterAgain(true);
        EXPECT_EQ(player().getimsign(), sample.due);
        EXPECT_EQ(dotShows("Button_signin"), sample.due);
        EXPECT_EQ(isOpen(WINDOW_ID_SIGNIN), sample.due);
        kill();
    }
}

TEST_F(HouseAndBadges, SigningTodayHidesTheSignInBadge)
{
    enterHub(true);
    ASSERT_TRUE(dotShows("Button_signin"));
    store().setInt("SigninDays", 1);
    store().setInt("SigninDate", int(director().now()));
    // The hub reads the stored days again on this notification, so the badge changes without the
    // hub being rebuilt.
    notifications().post("DAY_TI");
    EXPECT_FALSE(dotShows("Button_signin"));
}

TEST_F(HouseAndBadges, TheTrophyBadgeCountsTheRewardsWaitingToBeClaimed)
{
    enterHub();
    EXPECT_FALSE(dotShows("Button_cheng"));

    // Reached: 8, and 11 and 17 by one counter, of which 11 is claimed already; 1 and 2 never count.
    store().setInt("Achievement2", 1);
    store().setInt("Achievement9", 5);
    store().setInt("Achievement1", 2);
    store().setInt("Achievement_stute11", 1);
    notifications().post("UPDATE_TIP");
    EXPECT_TRUE(dotShows("Button_cheng"));
    EXPECT_EQ(node("Button_cheng")->findChild<Node>("Image_dot")->tag(), 99999);
    // Three are reached, 8, 11 and 17, and 11 is claimed, which leaves 2.
    EXPECT_EQ(node<AtlasLabel>("AtlasLabel_sum")->text(), "2");
}

TEST_F(HouseAndBadges, APageVisitedHidesItsBadgeUntilTheTimerCallsItBack)
{
    enterHub();
    EXPECT_TRUE(dotShows("Button_more"));
    EXPECT_TRUE(dotShows("Button_coins"));
    // Drops the host calls made on entering, so that the one checked below comes from the tap.
    game->host().takeCalls();
    tap("Button_more");
    EXPECT_FALSE(dotShows("Button_more"));
    EXPECT_THAT(game->host().takeCalls(), Contains(HasSubstr("More")));

    // The quiet time goes on across screens: a hub built again within it leaves the badge hidden.
    game->wait(2);
    enterAgain();
    EXPECT_FALSE(dotShows("Button_more"));
    EXPECT_TRUE(dotShows("Button_coins"));
    // Posted by hand in place of the timer, so the test needn't wait out the quiet time.
    notifications().post("NOT_MORE_DOT_VISIT");
    EXPECT_TRUE(dotShows("Button_more"));
}

TEST_F(HouseAndBadges, TheHouseBadgeFollowsTheStoredTip)
{
    enterHub();
    EXPECT_FALSE(dotShows("Button_houselevel", "Image_dot_0"));
    player().saveHometip(true);
    // Storing the tip changes nothing on screen by itself; the hub reads it again on this
    // notification.
    notifications().post("SHOW_HOMETIP");
    EXPECT_TRUE(dotShows("Button_houselevel", "Image_dot_0"));
}

TEST_F(HouseAndBadges, CoinsWonInTheHubFlyToTheCounterAndOpenTheBackKeyAgain)
{
    enterHub();
    const int before = player().getCurrGold();
    player().jiesuan();
    // 0 keeps the back key shut while the coins fly, and 1 opens it again once they have been
    // counted.
    EXPECT_EQ(store().getInt("Daoju_fan"), 0);
    game->wait(8);
    EXPECT_EQ(player().getCurrGold(), before + 100);
    EXPECT_EQ(savedInt("TotalGoldSum"), before + 100);
    EXPECT_EQ(store().getInt("Daoju_fan"), 1);
}
