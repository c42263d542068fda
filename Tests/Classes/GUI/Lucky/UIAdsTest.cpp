#include "Classes/GUI/Form/Lucky/UIAds.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Lucky/LuckyRules.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Image.h"
#include "Tests/GameSupport/FormTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

using Texts = std::vector<std::string>;

class GiftBoxPanel : public FormTest
{
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        listenTo({"Glob_lucky", "Daoju_lucky", "GAME_ZHONG_GLOB", "TANGCHU_GLOB"});
    }

    UIAds* openPanel()
    {
        panel = open(UIAds::createInst(), 20);
        game->wait(0.4);
        return panel;
    }

    Node* close() const { return panel->getRootNode()->findBelow("Image_close"); }
    Node* box() const { return panel->getRootNode()->findBelow("Button_2"); }

    UIAds* panel = nullptr;
};

} // namespace

// The box opens at a tap and its prize shows 2 s later; the close comes back 2 s after that, and then hands
// the prize to the hub.
TEST_F(GiftBoxPanel, OpensAtATapAndHandsItsPrizeToTheHubWhenClosed)
{
    enter(ESceneID_Select);
    openPanel();
    tap(box());
    EXPECT_EQ(savedInt("Daoju_fan"), 0);
    const int kind = panel->prizeKind();
    const int amount = panel->amount();
    ASSERT_NE(kind, 0);
    tap(box());
    EXPECT_EQ(panel->amount(), amount) << "one prize a box";

    game->wait(3.9);
    tap(close());
    EXPECT_NE(find(WINDOW_ID_LUCKY), nullptr) << "the close is not back yet";
    EXPECT_EQ(player().GetSubMenuItemStatusByID(amount), kind == LuckyPrize::Item);
    game->wait(0.2);
    tap(close());
    EXPECT_EQ(find(WINDOW_ID_LUCKY), nullptr);
    const std::string heard = kind == LuckyPrize::Item ? "Daoju_lucky" : "Glob_lucky";
    EXPECT_EQ(takeHeard(), Texts{fmt::format("{}({})", heard, amount)});
}

// On the home screen nobody else pays, so the panel pays the coins itself and gives the back key back.
TEST_F(GiftBoxPanel, PaysAtHomeItselfAndLeavesTheBackKeyWorking)
{
    enter(ESceneID_Home);
    const int goldBefore = player().getCurrGold();
    openPanel();
    tap(box());
    game->wait(4.1);
    const bool coins = panel->prizeKind() == LuckyPrize::Coins;
    const int amount = panel->amount();
    tap(close());
    EXPECT_EQ(player().getCurrGold(), goldBefore + (coins ? amount : 0));
    EXPECT_EQ(takeHeard(), coins ? Texts{"TANGCHU_GLOB"} : Texts{});
    EXPECT_EQ(savedInt("Daoju_fan"), 1);
}

TEST_F(GiftBoxPanel, ClosedBeforeTheBoxIsOpenedGivesNothing)
{
    enter(ESceneID_Select);
    openPanel();
    tap(close());
    EXPECT_EQ(find(WINDOW_ID_LUCKY), nullptr);
    EXPECT_THAT(takeHeard(), IsEmpty());
}
