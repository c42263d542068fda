// The spa's eight pages of tools: the arrows, the swipe, the last page and the finished spa.
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Game/Item/ItemBase.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"
#include "Classes/Notifications.h"
#include "Engine/Core/NotificationCenter.h"
#include "RoomTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

constexpr const char* pageSound = "effect_chongtian.ogg";

class SpaPages : public RoomTest
{
protected:
    void SetUp() override
    {
        enterRoom();
        barHome = bar()->position().x;
        sounds();
    }

    static Node* bar() { return spa()->getToolBarPanel(); }
    /// Which page the bar shows, from where it has slid to.
    float barPage() const { return (barHome - bar()->position().x) / SpaForm::pageWidth; }
    void turn(bool right)
    {
        right ? spa()->RightBtnCallBackFunc() : spa()->LeftBtnCallBackFunc();
        game->wait(SpaForm::pageSlideTime + 0.1);
    }

    /// A drag over the tool bar's empty middle, or from a point, in steps of `step` a frame.
    void drag(float step, int steps, std::optional<Vec2> from = {})
    {
        const Vec2 start =
            from ? *from : bar()->parent()->toWorld(Vec2(barHome + 60, bar()->position().y + 230));
        game->down(start);
        for (int i = 1; i <= steps; ++i)
            game->moveTo(start + Vec2(step * float(i), 0));
        game->up();
        game->wait(SpaForm::pageSlideTime + 0.1);
    }

    float barHome = 0;
};

} // namespace

TEST_F(SpaPages, TheArrowsWalkThePagesOneScreenAtATimeWithTheirSound)
{
    EXPECT_EQ(spa()->getCurrentPage(), 0);
    for (int page = 1; page < SpaForm::pageCount; ++page)
    {
        turn(true);
        EXPECT_EQ(spa()->getCurrentPage(), page);
        EXPECT_FLOAT_EQ(barPage(), float(page));
        EXPECT_THAT(sounds(), Contains(pageSound));
    }
    for (int page = SpaForm::pageCount - 2; page >= 0; --page)
    {
        turn(false);
        EXPECT_EQ(spa()->getCurrentPage(), page);
        EXPECT_FLOAT_EQ(barPage(), float(page));
    }
}

TEST_F(SpaPages, RightOnTheLastPageOpensTheWellDonePanelOnce)
{
    for (int page = 1; page < SpaForm::pageCount; ++page)
        turn(true);
    turn(true);
    Form* cheer = find(WINDOW_ID_WELLDONE);
    ASSERT_NE(cheer, nullptr);
    EXPECT_EQ(cheer->parent(), scene());
    turn(true);
    EXPECT_EQ(find(WINDOW_ID_WELLDONE), cheer);
    int cheers = 0;
    for (const Ptr<Node>& child : scene()->children())
        cheers += child->zOrder() == SpaForm::wellDoneZOrder && dynamic_cast<Form*>(child.get()) != nullptr;
    EXPECT_EQ(cheers, 1);
    EXPECT_EQ(spa()->getCurrentPage(), SpaForm::pageCount - 1);
}

TEST_F(SpaPages, LeftOnTheFirstPageMovesNothingButStillSoundsAndResets)
{
    turn(false);
    EXPECT_EQ(spa()->getCurrentPage(), 0);
    EXPECT_FLOAT_EQ(barPage(), 0);
    EXPECT_THAT(sounds(), Contains(pageSound));
}

TEST_F(SpaPages, TheWishBubbleShowsOnlyOnThePageOfTheWishedForItem)
{
    for (int page = 1; page <= wishedMaskPage + 1; ++page)
    {
        turn(true);
        EXPECT_EQ(girl()->getPaoPao()->isVisible(), page == wishedMaskPage) << page;
    }
}

TEST_F(SpaPages, OneQuickStepTurnsOnePageAndSlowStepsTurnNone)
{
    drag(-10, 30);
    EXPECT_EQ(spa()->getCurrentPage(), 0);
    drag(-60, 3);
    EXPECT_EQ(spa()->getCurrentPage(), 1);
    drag(60, 1);
    EXPECT_EQ(spa()->getCurrentPage(), 0);
    // A quick drag of a tool is the tool's.
    drag(-60, 3, spa()->getItem(0)->getToolImage()->worldBox().center());
    EXPECT_EQ(spa()->getCurrentPage(), 0);
}

TEST_F(SpaPages, TheFinishedSpaHearsNeitherArrowsNorSwipes)
{
    notifications().post(notices::resultScreenDue);
    EXPECT_EQ(spa()->getCurrentPage(), SpaForm::finishedPage);
    EXPECT_TRUE(player().getisUnlockMakeup());
    sounds();
    turn(true);
    turn(false);
    EXPECT_EQ(spa()->getCurrentPage(), SpaForm::finishedPage);
    EXPECT_THAT(sounds(), Not(Contains(pageSound)));
}

TEST_F(SpaPages, EveryTurnPutsEveryTargetOfEverySpaToolBackAsTheSpaStarted)
{
    const Monster* record =
        player().getMonsterList()->getMonsterType(EGameRoom_Spa)->begin()->second.front().get();
    int resets = 0;
    auto* probe = create<ProbeTarget>(record, resets);
    girl()->getUpperPanel()->addChild(probe);
    for (int id : {0, 19})
        spa()->getItem(id)->addMonsterWidget(probe);
    turn(true);
    EXPECT_EQ(resets, 2);
    turn(false);
    EXPECT_EQ(resets, 4);
}

TEST_F(SpaPages, TheHairDryerAndTheHairTieStartAgainAsTheirPagesAreLeft)
{
    // Before each turn the dryer has been used, and her hair is loose on the way right and tied on the way
    // back. The dryer's reset shows as its use going back to none, its loose hair as the tie going; the
    // tie's reset ties her hair.
    struct Step
    {
        bool right;
        int page;
        EItemUseType dryer;
        bool tied;
    };
    const Step steps[] = {
        {true, 1, EItemUseType_Used, false},  {true, 2, EItemUseType_None, false},
        {true, 3, EItemUseType_Used, true},   {true, 4, EItemUseType_Used, false},
        {false, 3, EItemUseType_Used, true},  {false, 2, EItemUseType_None, false},
        {false, 1, EItemUseType_Used, false}, {false, 0, EItemUseType_Used, true},
    };
    for (const Step& step : steps)
    {
        player().setItemUse(EGameItemType_Chuifengji, EItemUseType_Used);
        girl()->RefreshHair(step.right ? "res/role/spa_toufa.png" : PersonLayer::tiedHair);
        turn(step.right);
        ASSERT_EQ(spa()->getCurrentPage(), step.page);
        EXPECT_EQ(player().getItemUse(EGameItemType_Chuifengji), step.dryer) << step.page;
        EXPECT_EQ(girl()->getHairShufa(), step.tied) << step.page;
    }
}

TEST_F(SpaPages, LettingGoOfAToolWhileThePageTurnsLeavesNoSoundLooping)
{
    ItemBase* shampoo = spa()->getItem(0);
    Image* tool = shampoo->getToolImage();
    const Vec2 at = tool->worldBox().center();
    game->down(at);
    game->moveTo(at + Vec2(0, 300), 0.3);
    spa()->RightBtnCallBackFunc();
    game->moveTo(at + Vec2(0, 320), 0.1);
    game->up();
    game->wait(1);
    EXPECT_THAT(game->sounds().loops(), IsEmpty());
}

TEST_F(SpaPages, LeavingTheRoomInTheMiddleOfAStrokeLeavesNoSoundLooping)
{
    for (int page = 0; page < wishedMaskPage; ++page)
        turn(true);
    // The mask brush, painting over her face as the player goes home.
    const Vec2 at = spa()->getItem(12)->getToolImage()->worldBox().center();
    game->down(at);
    game->moveTo(girl()->getUpperPanel()->worldPosition() + Vec2(0, 300), 0.3);
    game->moveTo(girl()->getUpperPanel()->worldPosition() + Vec2(80, 260), 0.3);
    ASSERT_THAT(game->sounds().loops(), Not(IsEmpty()));
    SceneManager::instance()->onStatusChanged(ESceneID_Select);
    game->step(2);
    game->moveTo(Vec2(30, 30), 0.1);
    game->up();
    game->step(2);
    EXPECT_THAT(game->sounds().loops(), IsEmpty());
}

// The refills, which no button reaches yet: one unit at a time up to a full bottle, each paid for and saved
// in one change with its coins; too few coins ask for the store and change nothing. The bottle shows the
// stock.
TEST_F(SpaPages, ARefillBuysOneUnitWithinTheCoinsAndSavesBothAtOnce)
{
    const int price = player().getCommonDataList()->getCommonDataByID(ECommonDataID_Xifaye)->getPrice();
    const struct
    {
        int gold, stock;
        int goldAfter, stockAfter;
        bool asksForStore;
    } cases[] = {
        {300, 2, 300 - price, 3, false},
        {300, 5, 300, 5, false},
        {price - 1, 2, price - 1, 2, true},
    };
    for (const auto& refill : cases)
    {
        SCOPED_TRACE(refill.gold * 10 + refill.stock);
        spa()->getMenuControl()->setGoldTotalSum(refill.gold);
        player().saveItemSum_Xifaye(refill.stock);
        takeFlushes();
        spa()->onBuyGeneralFunc(1, price, refill.stock);
        EXPECT_EQ(player().getCurrGold(), refill.goldAfter);
        EXPECT_EQ(player().getCurrXifaye(), refill.stockAfter);
        EXPECT_EQ(find(WINDOW_ID_DIALOG) != nullptr, refill.asksForStore);
        if (refill.stockAfter != refill.stock)
        {
            const std::vector<StoredValues> flushes = takeFlushes();
            ASSERT_EQ(flushes.size(), 1u);
            EXPECT_TRUE(flushes[0].contains("XifayeSum") && flushes[0].contains("TotalGoldSum"));
        }
        if (Form* box = find(WINDOW_ID_DIALOG))
            box->removeFromParent();
    }

    Image* bottle = spa()->getToolBarPanel()->findChild<Image>("Image_xifa_yeti");
    ASSERT_NE(bottle, nullptr);
    player().saveItemSum_Xifaye(0);
    spa()->refreshjindutiaoForItem();
    EXPECT_FALSE(bottle->isVisible());
    player().saveItemSum_Xifaye(4);
    spa()->refreshjindutiaoForItem();
    EXPECT_TRUE(bottle->isVisible());
}
