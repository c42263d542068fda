/*
 * Taps through the coin store's ways in and out: the offers, the mini-games, the rewarded video
 * and the closing picture. The factory builds the store without placing it, so an opener has to
 * add it to a scene, and openStore() does this for most tests. Before an action the recorded host
 * calls or sounds are emptied, so that what is then taken belongs to the action alone. As the
 * factory refuses a second store while one is open, tests that loop remove or reuse the one they
 * have.
 */
#include "Classes/GUI/Form/Store/StoreForm.h"

#include "../Popup/SharedPopupTest.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Popup/BuyTipForm.h"
#include "Classes/GUI/Form/Room/GameForm.h"
#include "Classes/Minigames/MiniGTools.h"
#include "Classes/StoredKeys.h"
#include "Engine/Storage/Store.h"
#include "Engine/Widget/AtlasLabel.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

class StorePopup : public SharedPopupTest
{
protected:
    StoreForm* openStore()
    {
        StoreForm* store = UIFactory::instance()->showStoreForm();
        EXPECT_NE(store, nullptr);
        director().runningScene()->addChild(store, 5);
        game->step();
        return store;
    }

    static StoreForm* openStoreForm()
    {
        // Null when no store is open. The cast relies on this id being used by a StoreForm alone.
        return static_cast<StoreForm*>(UIManager::instance()->findForm(WINDOW_ID_STORE));
    }

    static std::string playCount()
    {
        // Needs an open store, as the result of the search is used unchecked.
        return openStoreForm()->getRootNode()->findBelow<AtlasLabel>("AtlasLabel_playcount")->text();
    }
};

} // namespace

TEST_F(StorePopup, OpensOnceAtFullSizeWithTheVideosLeftToday)
{
    const struct
    {
        int left;
        const char* reads;
    } cases[] = {{10, "10/10"}, {7, "7/10"}, {0, "0/10"}, {-3, "0/10"}};
    for (const auto& day : cases)
    {
        SCOPED_TRACE(day.left);
        store().setInt(std::string(keys::storeVideosLeft), day.left);
        // Leftovers of an earlier reward and price, set on purpose: opening the store has to clear
        // both.
        player().setimNotification(ERewardSource_GiftBox);
        player().setisglob(100);
        takeSounds();

        StoreForm* store = openStore();
        // The label never goes below zero, so a stored -3 reads "0/10".
        EXPECT_EQ(playCount(), day.reads);
        EXPECT_EQ(store->getRootNode()->findChild("Image_bg")->scale(), Vec2(1, 1));
        EXPECT_EQ(player().getimNotification(), ERewardSource_None);
        EXPECT_EQ(player().getisglob(), 0);
        EXPECT_THAT(takeSounds(), Contains("effect_kuangtanchu.ogg"));
        EXPECT_EQ(UIFactory::instance()->showStoreForm(), nullptr);
        // Frees the id, without which the next round could not open its own store.
        store->removeFromParent();
    }
    // One report for the four rounds: of all the counts only -3 is out of range, and the store
    // goes on working with it.
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("\"UNVIDEO_NUM\" holds -3")));
}

// Every opener puts the store on a scene itself, at its own depth.
TEST_F(StorePopup, TheOpenersPutItOnTheSceneAtTheirDepths)
{
    // Gives the depth of the open store and takes it away again, so that the next opener starts
    // without one. Nothing comes back when none is open.
    const auto depthOfStore = []() -> std::optional<int> {
        StoreForm* store = openStoreForm();
        if (!store)
            return {};
        EXPECT_EQ(store->parent(), director().runningScene());
        const int z = store->zOrder();
        store->removeFromParent();
        return z;
    };

    // Yes on the buy tip with too few coins.
    player().setCurrGold(50);
    // With 50 coins the player cannot pay, which is what turns the yes below into a way to the
    // store.
    open(UIFactory::instance()->showBuyTipForm(300, 195));
    tap(WINDOW_ID_BUY_TIP, "Button_yes");
    game->wait(0.6);
    EXPECT_EQ(depthOfStore(), 5);

    // The rooms' box that says the coins are too few: only yes opens it.
    GameForm::showStoreForm(MBCLICK_TYPE_NO, nullptr);
    EXPECT_EQ(depthOfStore(), std::nullopt);
    // Called directly, as the answer of the box would call it, and the store is on the scene by
    // the time it returns.
    GameForm::showStoreForm(MBCLICK_TYPE_OK, nullptr);
    EXPECT_EQ(depthOfStore(), 10);
}

TEST_F(StorePopup, TheMiniGameOfferStaysUnderTheGamesUntilOneIsWon)
{
    // Success has to come last, since it closes the store. The two results before it leave the
    // store open for the next round to use.
    for (const int result : {MINI_RESULT_PLAYED, MINI_RESULT_NOT_PLAYED, MINI_RESULT_SUCCESS})
    {
        SCOPED_TRACE(result);
        if (!openStoreForm())
            openStore();
        takeHostCalls();
        // The games cover the scene that holds the store.
        Scene* covered = director().runningScene();
        tap(WINDOW_ID_STORE, "Image_minigame");
        EXPECT_THAT(takeHostCalls(), AllOf(Contains("censusEventTimes(MINIGAME_UM)"), Contains("hideOptAD")));
        EXPECT_EQ(player().getimNotification(), ERewardSource_Store);
        game->wait(0.2);
        EXPECT_NE(director().runningScene(), covered);
        // Still found although its scene is no longer the running one.
        EXPECT_TRUE(isOpen(WINDOW_ID_STORE));

        // Hands in the result directly, so no game has to be played.
        MiniGTools::getInstance()->returnGameMainScene(result);
        game->wait(0.2);
        // The very same scene returns, so it was kept below the games and not built again.
        EXPECT_EQ(director().runningScene(), covered);
        EXPECT_EQ(isOpen(WINDOW_ID_STORE), result != MINI_RESULT_SUCCESS);
    }
}

TEST_F(StorePopup, TheBagOfCoinsOpensTheOffersAndStays)
{
    openStore();
    takeHostCalls();
    tap(WINDOW_ID_STORE, "Image_coins");
    EXPECT_THAT(takeHostCalls(), ElementsAre("censusEventTimes(OFFER_UM)", "showOffer"));
    game->wait(0.5);
    // Unlike the video, the offers leave the store open.
    EXPECT_TRUE(isOpen(WINDOW_ID_STORE));
    EXPECT_EQ(shown(WINDOW_ID_STORE, "Image_coins")->scale(), Vec2(1, 1));
}

// A tap on the video, and a second one where it was: the first decides, the store is gone by the second.
TEST_F(StorePopup, TheVideoTapStartsOneVideoAtMostAndClosesTheStoreUnlessNoneAreLeft)
{
    // Having none left is looked at first: the store stays and nothing plays. With some left but
    // no video ready, the store closes and a box says so.
    const struct
    {
        bool ready;
        int left;
        bool played;
        bool stays;
        bool noVideoBox;
    } cases[] = {
        {true, 3, true, false, false},
        {true, 0, false, true, false},
        {false, 3, false, false, true},
    };
    for (const auto& offer : cases)
    {
        SCOPED_TRACE(::testing::Message() << "ready " << offer.ready << ", left " << offer.left);
        store().setInt(std::string(keys::storeVideosLeft), offer.left);
        game->host().answer("canPlayVideo", offer.ready);
        player().setStoreis(false);
        openStore();
        takeHostCalls();

        // Kept as a point, because the second tap may come when the picture is gone, and a search
        // by name would then fail.
        const Vec2 video = shown(WINDOW_ID_STORE, "Image_video")->worldBox().center();
        tapAt(video);
        tapAt(video);
        game->wait(0.1);
        // Two taps go out, yet one video at most may start.
        EXPECT_THAT(takeHostCalls(), Contains("playRewardVideo").Times(offer.played ? 1 : 0));
        EXPECT_EQ(player().getStoreis(), offer.played);
        EXPECT_EQ(isOpen(WINDOW_ID_STORE), offer.stays);
        EXPECT_EQ(isOpen(WINDOW_ID_DIALOG), offer.noVideoBox);
        EXPECT_EQ(player().getimNotification(), offer.played ? ERewardSource_Store : ERewardSource_None);
        // Nothing is paid before the host says that the video has been watched.
        EXPECT_EQ(store().getInt(std::string(keys::storeVideosLeft)), offer.left);

        // The cases leave different forms behind, and each would be in the way of the next round.
        if (Form* open = openStoreForm())
            open->removeFromParent();
        if (Form* box = UIManager::instance()->findForm(WINDOW_ID_DIALOG))
            box->removeFromParent();
    }
}

TEST_F(StorePopup, TheClosePictureReactsOnceAndTheCardShrinksAway)
{
    StoreForm* store = openStore();
    Node* card = store->getRootNode()->findChild("Image_bg");
    takeSounds();
    const Vec2 close = shown(WINDOW_ID_STORE, "Image_close")->worldBox().center();
    tapAt(close);
    tapAt(close);
    // One click for two taps shows that the second was ignored, though the card is still there.
    EXPECT_THAT(takeSounds(), ElementsAre("effect_dianji.ogg"));
    game->wait(0.3);
    EXPECT_TRUE(isOpen(WINDOW_ID_STORE));
    // Caught halfway: the form is still open after 0.3 seconds while the card is already smaller,
    // and it is gone after 0.6.
    EXPECT_LT(card->scale().x, 1.0f);
    game->wait(0.3);
    EXPECT_FALSE(isOpen(WINDOW_ID_STORE));
}
