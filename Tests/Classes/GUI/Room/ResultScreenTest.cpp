#include "../Popup/SharedPopupTest.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Room/GameForm.h"
#include "Classes/Platform/HostCallbacks.h"
#include "Classes/Platform/KivSDK.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Storage/Store.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

constexpr int startingGold = 500;

class ResultScreen : public SharedPopupTest
{
protected:
    void SetUp() override
    {
        save["TotalGoldSum"] = startingGold;
        save["Daoju_fan"] = 0;
        SharedPopupTest::SetUp();
        game->host().answer("canPlayVideo", true);
        room = openRoom(WINDOW_ID_SPA);
    }

    static GameForm* openRoom(WINDOW_ID id)
    {
        auto* form = create<GameForm>(id);
        director().runningScene()->addChild(form, 3);
        return form;
    }

    /// The tools of this visit: so many complete, then so many used.
    static void useTools(int complete, int used, bool wishMet)
    {
        player().initUseArr();
        for (int tool = 0; tool < complete + used; ++tool)
            player().setItemUse(tool, tool < complete ? EItemUseType_Complete : EItemUseType_Used);
        player().setisCompleteMission(wishMet);
    }

    std::string counterText() const
    {
        Node* counter = room->findByTag(GameForm::coinCounterTag);
        auto* label = counter ? counter->findBelow<AtlasLabel>("AtlasLabel_count") : nullptr;
        return label ? label->text() : "";
    }

    GameForm* room = nullptr;
};

} // namespace

// The tools' coins, twice over for a met wish; at most thirty coins fly, the first bringing those that have
// no picture, and they fly closer together when there are few.
TEST_F(ResultScreen, PaysTheToolsCoinByCoin)
{
    const Item& first = *player().getItemList()->getItemByID(0);
    ASSERT_EQ(first.getCoin_C(), 10);
    ASSERT_EQ(first.getCoin_DNC(), 4);
    const struct
    {
        int complete, used;
        bool wishMet;
        int reward, coins;
        float spacing;
    } cases[] = {
        {3, 0, true, 60, 30, 0.1f},
        {0, 3, false, 12, 12, 0.06f},
        {10, 0, false, 100, 30, 0.1f},
    };
    for (const auto& visit : cases)
    {
        SCOPED_TRACE(visit.reward);
        room->removeFromParent();
        room = openRoom(WINDOW_ID_SPA);
        useTools(visit.complete, visit.used, visit.wishMet);
        const int before = player().getCurrGold();
        room->ShowJiesuanForm();
        EXPECT_EQ(room->getReward(), visit.reward);
        EXPECT_EQ(room->getCoinCount(), visit.coins);
        EXPECT_EQ(room->findBelow<AtlasLabel>("AtlasLabel_coins")->text(), std::to_string(visit.reward));
        for (int tool = 0; tool < gameItemTypeCount; ++tool)
            EXPECT_EQ(player().getItemUse(tool), EItemUseType_None);

        tap(WINDOW_ID_SPA, "Button_get");
        // The first coin lands three quarters of a second on; then one every `spacing`.
        game->wait(0.76);
        const int rest = visit.reward - visit.coins;
        EXPECT_EQ(counterText(), std::to_string(1 + rest));
        EXPECT_EQ(player().getCurrGold(), before + 1 + rest);
        game->wait(5 * visit.spacing);
        EXPECT_EQ(player().getCurrGold(), before + 6 + rest);
        game->wait(3.5);
        EXPECT_EQ(player().getCurrGold(), before + visit.reward);
        EXPECT_EQ(savedInt("TotalGoldSum"), before + visit.reward);
        EXPECT_EQ(savedInt("OwedGold"), 0);
    }
}

// After the payout every tool's use is back to nothing: a second result pays nothing and offers the photo.
TEST_F(ResultScreen, IsBuiltOnceAndASecondVisitWithoutToolsPaysNothing)
{
    useTools(1, 0, false);
    room->ShowJiesuanForm();
    Node* screen = room->getResultScreen();
    room->ShowJiesuanForm();
    EXPECT_EQ(room->getResultScreen(), screen);
    int screens = 0;
    for (const Ptr<Node>& child : room->children())
        screens += child->tag() == GameForm::resultTag;
    EXPECT_EQ(screens, 1);

    GameForm* next = openRoom(WINDOW_ID_MAKEUP);
    next->ShowJiesuanForm();
    EXPECT_EQ(next->getReward(), 0);
    EXPECT_FALSE(next->findBelow("Image_reward")->isVisible());
    EXPECT_TRUE(next->findBelow("Button_camera")->isVisible());
    EXPECT_EQ(next->findBelow("Panel_1_0"), nullptr);
}

// The double waits for its video; the form goes on hearing videos afterwards, so that the next one still
// pays what it was asked for.
TEST_F(ResultScreen, DoublesAfterTheVideoAndHearsTheNextOne)
{
    useTools(2, 0, true);
    room->ShowJiesuanForm();
    ASSERT_EQ(room->getReward(), 40);
    tap(WINDOW_ID_SPA, "Button_double");
    EXPECT_EQ(room->getReward(), 80);
    EXPECT_EQ(room->getCoinCount(), 30);
    EXPECT_THAT(game->host().takeCalls(), Contains("playRewardVideo"));
    EXPECT_FALSE(room->findBelow<Button>("Button_get")->isTouchable());
    EXPECT_FALSE(room->findBelow<Button>("Button_double")->isTouchable());

    onRewardVideoFinished();
    EXPECT_EQ(room->findBelow<AtlasLabel>("AtlasLabel_coins")->text(), "80");
    EXPECT_FALSE(room->findBelow("Button_get")->isVisible());
    tap(WINDOW_ID_SPA, "Button_con");
    game->wait(5);
    EXPECT_EQ(player().getCurrGold(), startingGold + 80);

    // The next video, once the cool-down is over, for a choice of the sub-menu, still opens that choice.
    KivSDK::instance()->videoCooldown = false;
    store().setBool("UNVIDEO", false);
    player().setimNotification(ERewardSource_SubMenu);
    EXPECT_FALSE(room->JudgeSubmenuItemBuy(159));
    EXPECT_TRUE(isOpen(WINDOW_ID_VIDEO));
    onRewardVideoFinished();
    EXPECT_TRUE(player().GetVideoSubMenuItemStatusByID(159));
}

// A double whose video never reports back keeps the screen locked only while that video's cool-down runs;
// then the single reward can be had, or the double tried again, and a late report pays nothing more.
TEST_F(ResultScreen, ADoubleVideoThatNeverReportsBackUnlocksTheScreenAfterItsCooldown)
{
    useTools(1, 1, false);
    room->ShowJiesuanForm();
    ASSERT_EQ(room->getReward(), 14);
    tap(WINDOW_ID_SPA, "Button_double");
    ASSERT_EQ(room->getReward(), 28);
    game->wait(60);
    EXPECT_FALSE(room->findBelow<Button>("Button_get")->isTouchable());

    game->wait(61);
    EXPECT_EQ(room->getReward(), 14);
    EXPECT_EQ(room->getCoinCount(), 14);
    EXPECT_TRUE(room->findBelow<Button>("Button_get")->isTouchable());
    EXPECT_TRUE(room->findBelow<Button>("Button_double")->isTouchable());
    onRewardVideoFinished();
    EXPECT_TRUE(room->findBelow("Button_get")->isVisible());
    EXPECT_FALSE(room->findBelow("Button_con")->isVisible());
    tap(WINDOW_ID_SPA, "Button_get");
    game->wait(5);
    EXPECT_EQ(player().getCurrGold(), startingGold + 14);
}

// A double whose video did report back is not undone when the cool-down ends before continue is pressed.
TEST_F(ResultScreen, AReportedDoubleOutlastsItsCooldown)
{
    useTools(1, 1, false);
    room->ShowJiesuanForm();
    tap(WINDOW_ID_SPA, "Button_double");
    onRewardVideoFinished();
    game->wait(121);
    EXPECT_EQ(room->getReward(), 28);
    tap(WINDOW_ID_SPA, "Button_con");
    game->wait(5);
    EXPECT_EQ(player().getCurrGold(), startingGold + 28);
}

// Without a video the double says so and the single reward can still be had.
TEST_F(ResultScreen, WithoutAVideoTheDoubleLeavesTheRewardAsItWas)
{
    game->host().answer("canPlayVideo", false);
    useTools(1, 1, false);
    room->ShowJiesuanForm();
    tap(WINDOW_ID_SPA, "Button_double");
    EXPECT_EQ(room->getReward(), 14);
    EXPECT_TRUE(isOpen(WINDOW_ID_DIALOG));
    EXPECT_TRUE(room->findBelow<Button>("Button_get")->isTouchable());
}

// Coins won elsewhere have a shower of their own behind a mask. The reward that the result screen offers
// stays, and so does the screen; the coins are paid once, however many room screens are alive.
TEST_F(ResultScreen, CoinsWonElsewhereArePaidOnceAndLeaveTheRewardAlone)
{
    GameForm* hidden = openRoom(WINDOW_ID_MAKEUP);
    hidden->setVisible(false);
    useTools(3, 0, false);
    room->ShowJiesuanForm();
    notifications().post("GAME_ZHONG_GLOB", 100);
    EXPECT_NE(room->findByTag(GameForm::maskTag), nullptr);
    EXPECT_EQ(hidden->findByTag(GameForm::maskTag), nullptr);
    EXPECT_EQ(savedInt("OwedGold"), 100);
    game->wait(5);
    EXPECT_EQ(player().getCurrGold(), startingGold + 100);
    EXPECT_EQ(room->findByTag(GameForm::maskTag), nullptr);
    EXPECT_EQ(savedInt("Daoju_fan"), 1);
    EXPECT_EQ(room->getReward(), 30);
    EXPECT_TRUE(room->findBelow("Image_reward")->isVisible());
    EXPECT_TRUE(room->findBelow<Button>("Button_get")->isTouchable());

    tap(WINDOW_ID_SPA, "Button_get");
    game->wait(5);
    EXPECT_EQ(player().getCurrGold(), startingGold + 130);
}

// Nothing to pay still ends the shower at once, and lifts its mask.
TEST_F(ResultScreen, NothingWonEndsAtOnce)
{
    notifications().post("GAME_ZHONG_GLOB", 0);
    game->step(3);
    EXPECT_EQ(room->findByTag(GameForm::maskTag), nullptr);
    EXPECT_EQ(savedInt("Daoju_fan"), 1);
    EXPECT_EQ(player().getCurrGold(), startingGold);
}

// A kill in the middle of the shower loses no coin and pays none twice.
TEST_F(ResultScreen, AKillMidShowerPaysEachCoinOnce)
{
    useTools(5, 0, false);
    room->ShowJiesuanForm();
    tap(WINDOW_ID_SPA, "Button_get");
    game->wait(1.2);
    const int landed = player().getCurrGold() - startingGold;
    EXPECT_GT(landed, 20);
    EXPECT_LT(landed, 50);
    kill();
    launch();
    EXPECT_EQ(player().getCurrGold(), startingGold + 50);
    EXPECT_EQ(savedInt("OwedGold").value_or(0), 0);
}

// The reporter comes up for a met wish, flashes, and goes down again.
TEST_F(ResultScreen, TheReporterComesForAMetWish)
{
    useTools(0, 0, true);
    room->ShowJiesuanForm();
    Node* reporter = room->findBelow("Image_reporter");
    ASSERT_TRUE(reporter->isVisible());
    const float away = reporter->position().y;
    game->wait(1.1);
    EXPECT_GT(reporter->position().y, away);
    EXPECT_TRUE(reporter->findByTag(0)->isVisible());
    game->wait(4);
    EXPECT_LT(reporter->position().y, 0);
}

// However the screen is shaped, she keeps her own and comes up to stand on it.
TEST_F(ResultScreen, TheReporterKeepsHerShapeOnEveryScreen)
{
    for (const Size screen : screenShapes)
    {
        SCOPED_TRACE(shapeName(screen));
        setting.size = screen;
        launch();
        room = openRoom(WINDOW_ID_SPA);
        useTools(0, 0, true);
        room->ShowJiesuanForm();
        game->wait(1.1);
        Node* reporter = room->findBelow("Image_reporter");
        EXPECT_FLOAT_EQ(reporter->scale().x, reporter->scale().y);
        const Rect box = reporter->worldBox();
        EXPECT_GE(box.minX(), 0);
        EXPECT_LE(box.maxX(), director().windowSize().width);
        EXPECT_LT(box.minY(), director().windowSize().height / 2);
    }
}
