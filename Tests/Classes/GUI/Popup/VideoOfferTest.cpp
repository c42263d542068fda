/*
 * Drives the video popup through its item video, gift video and rating modes with real touches.
 * Each test opens an offer, taps one of its buttons or presses a key, and then compares what the
 * outside saw: host calls, notifications, the player's reward source and the forms still open. The
 * player, the store and KivSDK are reached through global accessors, so the tests set the values
 * they depend on before opening the offer.
 */
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Popup/VideoForm.h"
#include "Classes/Platform/KivSDK.h"
#include "Engine/Input/Key.h"
#include "Engine/Storage/Store.h"
#include "Engine/Widget/Button.h"
#include "SharedPopupTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

using Texts = std::vector<std::string>;

class VideoOffer : public SharedPopupTest
{
protected:
    void SetUp() override
    {
        SharedPopupTest::SetUp();
        // The names whose arrival takeHeard() is checked for; an empty result means that none of
        // these was sent.
        listenTo({"SHOW_FREE", "HIDEBAOXIANG", "SELECTBAO"});
    }

    VideoForm* openOffer(int mode, int id = 185)
    {
        VideoForm* offer = open(UIFactory::instance()->showVideoForm(mode, id));
        // Drops the host calls made while opening, so that a later takeHostCalls() holds only what
        // the test's own touches caused.
        takeHostCalls();
        return offer;
    }
};

// Indexed by mode: for mode 1 only Panel_video_bao may be visible.
const char* const bodies[] = {"Panel_video", "Panel_video_bao", "Panel_rate"};

} // namespace

TEST_F(VideoOffer, ShowsTheBodyOfItsMode)
{
    for (const int mode : {0, 1, 2})
    {
        SCOPED_TRACE(mode);
        VideoForm* offer = openOffer(mode);
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(offer->findBelow<Node>(bodies[other])->isVisible(), other == mode) << bodies[other];
        EXPECT_EQ(offer->findBelow<Node>(bodies[mode])->findChild("biaoti_guang_1")->zOrder(), -1);
        // A second offer is refused whatever mode is open, here also when the open one has another
        // mode than the one asked for.
        EXPECT_EQ(UIFactory::instance()->showVideoForm(1, 0), nullptr);
        offer->removeFromParent();
    }
    EXPECT_THAT(takeSounds(), Not(Contains(HasSubstr("effect_kuangtanchu"))));
}

// With no video ready the popup closes all the same, and the reward stays with whoever asked.
TEST_F(VideoOffer, TheItemVideoPlaysWhenTheHostHasOne)
{
    player().setimNotification(ERewardSource_SubMenu);
    for (const bool ready : {true, false})
    {
        SCOPED_TRACE(ready);
        game->host().answer("canPlayVideo", ready);
        openOffer(VideoForm::itemVideo);
        tap(WINDOW_ID_VIDEO, "Button_video");
        EXPECT_FALSE(isOpen(WINDOW_ID_VIDEO));
        EXPECT_EQ(isOpen(WINDOW_ID_DIALOG), !ready);
        // The host is asked in both passes, but playback is requested only after a yes; after a no
        // a dialog opens instead.
        EXPECT_EQ(takeHostCalls(),
                  (ready ? Texts{"canPlayVideo", "playRewardVideo"} : Texts{"canPlayVideo"}));
        EXPECT_EQ(player().getimNotification(), ERewardSource_SubMenu);
        if (Form* box = UIManager::instance()->findForm(WINDOW_ID_DIALOG))
            box->removeFromParent();
    }
}

TEST_F(VideoOffer, TheGiftVideoIsRefusedDuringTheCooldown)
{
    const struct
    {
        ESceneID scene;
        bool cooling;
        Texts heard;
    } cases[] = {
        {ESceneID_Game, false, {"HIDEBAOXIANG"}},
        {ESceneID_Select, false, {"SELECTBAO"}},
        {ESceneID_Select, true, {}},
    };
    for (const auto& gift : cases)
    {
        SCOPED_TRACE(gift.scene);
        pretendScene(gift.scene);
        game->host().answer("canPlayVideoGift", true);
        KivSDK::instance()->videoCooldown = gift.cooling;
        openOffer(VideoForm::giftVideo, 0);
        tap(WINDOW_ID_VIDEO, "Button_video");
        EXPECT_FALSE(isOpen(WINDOW_ID_VIDEO));
        EXPECT_EQ(takeHeard(), gift.heard);
        EXPECT_EQ(isOpen(WINDOW_ID_DIALOG), gift.cooling);
        // An accepted gift turns the cooldown on and a refused one leaves it on, which is why each
        // case sets the flag afresh.
        EXPECT_EQ(KivSDK::instance()->videoCooldown, true);
        if (Form* box = UIManager::instance()->findForm(WINDOW_ID_DIALOG))
            box->removeFromParent();
        // The hub answers a gift video with the lucky draw, a moment later.
        game->wait(0.2);
        if (Form* draw = UIManager::instance()->findForm(WINDOW_ID_LUCKY))
            draw->removeFromParent();
    }
}

TEST_F(VideoOffer, StaysAfterItsVideoWhenAskedTo)
{
    game->host().answer("canPlayVideo", true);
    // staysOpen goes in the place of the item id. The second tap below can only find its button if
    // the first one left the popup open.
    openOffer(VideoForm::itemVideo, VideoForm::staysOpen);
    tap(WINDOW_ID_VIDEO, "Button_video");
    tap(WINDOW_ID_VIDEO, "Button_video");
    EXPECT_TRUE(isOpen(WINDOW_ID_VIDEO));
    EXPECT_THAT(takeHostCalls(), Contains("playRewardVideo").Times(2));
}

// Closing says so, and ends the reward, in every mode and by every way out; the back key does neither.
TEST_F(VideoOffer, ClosingEndsTheReward)
{
    const struct
    {
        int mode;
        std::string button;
    } cases[] = {{0, "Button_close"}, {1, "Button_close"}, {2, "Button_close"}, {2, "Button_later"}};
    // The reward source is set again in each pass, because closing the previous offer has changed
    // it to ERewardSource_Ended.
    for (const auto& closing : cases)
    {
        SCOPED_TRACE(closing.button + std::to_string(closing.mode));
        player().setimNotification(ERewardSource_GiftBox);
        openOffer(closing.mode);
        tap(WINDOW_ID_VIDEO, closing.button);
        EXPECT_FALSE(isOpen(WINDOW_ID_VIDEO));
        EXPECT_EQ(takeHeard(), Texts{"SHOW_FREE"});
        EXPECT_EQ(player().getimNotification(), ERewardSource_Ended);
    }

    pretendScene(ESceneID_Game);
    store().setInt("Daoju_fan", 1);
    player().setimNotification(ERewardSource_GiftBox);
    openOffer(VideoForm::giftVideo, 0);
    game->press(Key::Back);
    EXPECT_FALSE(isOpen(WINDOW_ID_VIDEO));
    EXPECT_THAT(takeHeard(), IsEmpty());
    EXPECT_EQ(player().getimNotification(), ERewardSource_GiftBox);
}

TEST_F(VideoOffer, TheOptionFlipsTheStoredFlagAndItsTick)
{
    // Written to the save before launch(), so that the game starts with the flag on and the tick
    // is visible at first.
    save["IsIgnoreRate"] = true;
    launch();
    VideoForm* offer = openOffer(VideoForm::rateRequest);
    Node* tick = offer->findBelow<Node>("Image_duihao");
    EXPECT_TRUE(tick->isVisible());
    // Starting from true, three taps give false, true and false, in the store and on the tick
    // alike.
    for (const bool ignore : {false, true, false})
    {
        tap(WINDOW_ID_VIDEO, "Image_option");
        EXPECT_EQ(player().readIsIgnoreRate(), ignore);
        EXPECT_EQ(tick->isVisible(), ignore);
    }
}

// The rating is rewarded with a dress once, whichever way it was given.
TEST_F(VideoOffer, RatingGivesItsGiftOnce)
{
    player().setCurrMoveInHouseSum(4);
    openOffer(VideoForm::rateRequest);
    // Opening the rating request alone resets the sum from 4 to 0; giving the rating then sets it
    // to -1.
    EXPECT_EQ(player().getCurrMoveInHouseSum(), 0);
    tap(WINDOW_ID_VIDEO, "Button_rate");
    EXPECT_FALSE(isOpen(WINDOW_ID_VIDEO));
    EXPECT_EQ(takeHostCalls(), Texts{"comment"});
    EXPECT_EQ(player().getCurrMoveInHouseSum(), -1);
    EXPECT_TRUE(player().GetSubMenuItemStatusByID(144));
    EXPECT_TRUE(player().readLuckyRate());
    EXPECT_TRUE(isOpen(WINDOW_ID_CONGRATULATION));
    // Gives the congratulation time to go: the last check looks for the same window id and would
    // otherwise find the first one.
    game->wait(3);

    openOffer(VideoForm::rateRequest);
    tap(WINDOW_ID_VIDEO, "Button_rate");
    EXPECT_FALSE(isOpen(WINDOW_ID_CONGRATULATION));
}

TEST_F(VideoOffer, NothingUnderItCanBeTouched)
{
    auto* under = create<Button>(Picture("res/items/icon_144.png"));
    under->setPosition({320, 900});
    int presses = 0;
    // The comparison adds 1 for a finished touch and 0 for the other phases, so one full tap would
    // count once.
    under->onTouch([&presses](Widget&, TouchPhase phase) { presses += phase == TouchPhase::Ended; });
    // Order 5 puts the button below the popup, which open() adds at 10. The first tap lands on the
    // button's place and the second near a corner; neither may press it or close the popup.
    director().runningScene()->addChild(under, 5);
    openOffer(VideoForm::giftVideo, 0);
    tapAt({320, 900});
    tapAt({20, 20});
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(isOpen(WINDOW_ID_VIDEO));
}
