/*
 * Checks the two popups that ask whether to buy something, by tapping their buttons in a launched
 * game and reading back which notices went out. The fixture signs up for the notices first; a test
 * then sets the coins, opens a popup, answers it and waits for it to shrink away. Notices go out
 * at the end of the shrinking, so they are read after about 0.6 s. Reading them also empties the
 * list, so each later check sees just what came since.
 */
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Popup/BuyLuckyForm.h"
#include "Classes/GUI/Form/Popup/BuyTipForm.h"
#include "Engine/Input/Key.h"
#include "Engine/Storage/Store.h"
#include "Engine/Widget/Label.h"
#include "SharedPopupTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

using Texts = std::vector<std::string>;

class BuyTip : public SharedPopupTest
{
protected:
    void SetUp() override
    {
        SharedPopupTest::SetUp();
        listenTo({"ENotify_AFTERBUYITEMSUCCESSFUNC", "ENotify_Reopenhouseselect", "TOTAL_GLOB",
                  "ENotify_AFTBUYPRICELUCKY"});
    }

    // The default item, 195, is the number that the purchase notice carries in the tests below.
    BuyTipForm* openTip(int price, int item = 195)
    {
        return open(UIFactory::instance()->showBuyTipForm(price, item));
    }
};

} // namespace

TEST_F(BuyTip, ShowsThePriceAndOpensOnce)
{
    BuyTipForm* tip = openTip(2000);
    EXPECT_EQ(tip->findBelow<Label>("AtlasLabel_gold")->text(), "2000");
    // While one tip is open the factory gives null for a second, even at another price.
    EXPECT_EQ(UIFactory::instance()->showBuyTipForm(300, 195), nullptr);
    EXPECT_THAT(takeSounds(), Contains(HasSubstr("effect_kuangtanchu")));
}

// Yes announces the purchase only when the coins reach the price; it never spends them itself.
TEST_F(BuyTip, YesAnnouncesThePurchaseWhenTheCoinsAreEnough)
{
    // The price is 300 in both cases, so 300 coins are just enough and 299 are one short.
    const struct
    {
        int gold;
        Texts heard;
    } cases[] = {
        {300, {"ENotify_AFTERBUYITEMSUCCESSFUNC(195)"}},
        {299, {"ENotify_Reopenhouseselect"}},
    };
    for (const auto& answer : cases)
    {
        SCOPED_TRACE(answer.gold);
        player().setCurrGold(answer.gold);
        openTip(300);
        tap(WINDOW_ID_BUY_TIP, "Button_yes");
        // At 0.4 s the popup is still there and silent, and by 0.6 s it is gone and heard, which
        // ties the notice to the end of the shrinking and not to the tap.
        game->wait(0.4);
        EXPECT_TRUE(isOpen(WINDOW_ID_BUY_TIP)) << "still shrinking";
        EXPECT_THAT(takeHeard(), IsEmpty());
        game->wait(0.2);
        EXPECT_FALSE(isOpen(WINDOW_ID_BUY_TIP));
        EXPECT_EQ(takeHeard(), answer.heard);
        EXPECT_EQ(player().getCurrGold(), answer.gold);
    }
}

TEST_F(BuyTip, NoAndTheBackKeyNeverAnnounceAPurchase)
{
    player().setCurrGold(5000);
    openTip(300);
    tap(WINDOW_ID_BUY_TIP, "Button_no");
    game->wait(0.6);
    EXPECT_FALSE(isOpen(WINDOW_ID_BUY_TIP));
    EXPECT_EQ(takeHeard(), Texts{"ENotify_Reopenhouseselect"});

    pretendScene(ESceneID_Game);
    store().setInt("Daoju_fan", 1);
    openTip(300);
    // The back key closes the popup at once, with no wait before the check. The second that
    // follows would bring out a late notice, and not even the reopening one that No sends may
    // come.
    game->press(Key::Back);
    EXPECT_FALSE(isOpen(WINDOW_ID_BUY_TIP));
    game->wait(1);
    EXPECT_THAT(takeHeard(), IsEmpty());
}

// Once one answer is given the other button is dead, so a quick second tap cannot undo or repeat it.
TEST_F(BuyTip, TakesOneAnswerOnly)
{
    player().setCurrGold(5000);
    openTip(300);
    tap(WINDOW_ID_BUY_TIP, "Button_yes");
    tap(WINDOW_ID_BUY_TIP, "Button_no");
    tap(WINDOW_ID_BUY_TIP, "Button_yes");
    game->wait(1);
    EXPECT_EQ(takeHeard(), Texts{"ENotify_AFTERBUYITEMSUCCESSFUNC(195)"});
}

TEST_F(BuyTip, SlidingOffAButtonCancelsIt)
{
    openTip(300);
    Node* yes = shown(WINDOW_ID_BUY_TIP, "Button_yes");
    game->down(yes->toWorld(yes->size().center()));
    game->moveTo({320, 900}, 0.1);
    game->up();
    // Twice as long as an answered popup needs to close, so one that is still open has taken the
    // release outside the button as no answer.
    game->wait(1);
    EXPECT_TRUE(isOpen(WINDOW_ID_BUY_TIP));
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(BuyTip, TheLuckyTwinPaysThroughTheCounterAndKeepsQuiet)
{
    player().setCurrGold(500);
    BuyLuckyForm* tip = open(UIFactory::instance()->showBuyLuckyForm(200, 3));
    EXPECT_FALSE(tip->isKeyboardEnabled());
    EXPECT_THAT(takeSounds(), Not(Contains(HasSubstr("effect_kuangtanchu"))));
    tap(WINDOW_ID_BUY_LUCKY, "Button_yes");
    game->wait(0.6);
    EXPECT_FALSE(isOpen(WINDOW_ID_BUY_LUCKY));
    // The counter is told the coins that remain, 500 - 200 = 300, and not the price; that notice
    // comes before the one for item 3.
    EXPECT_EQ(takeHeard(), (Texts{"TOTAL_GLOB(300)", "ENotify_AFTBUYPRICELUCKY(3)"}));

    open(UIFactory::instance()->showBuyLuckyForm(200, 3));
    tap(WINDOW_ID_BUY_LUCKY, "Button_no");
    game->wait(0.6);
    EXPECT_FALSE(isOpen(WINDOW_ID_BUY_LUCKY));
    EXPECT_EQ(takeHeard(), Texts{"ENotify_Reopenhouseselect"});

    // 501 is more than the 500 coins set at the start, so Yes ends in the same notice as No.
    open(UIFactory::instance()->showBuyLuckyForm(501, 3));
    tap(WINDOW_ID_BUY_LUCKY, "Button_yes");
    game->wait(0.6);
    EXPECT_EQ(takeHeard(), Texts{"ENotify_Reopenhouseselect"});
    EXPECT_TRUE(isOpen(WINDOW_ID_DIALOG)) << "too few coins: the box offers the store";
}
