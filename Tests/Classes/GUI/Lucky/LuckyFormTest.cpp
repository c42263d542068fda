/*
 * Plays the lucky draw through its form: a tap fixes the prizes of all four cards, the reveal
 * follows at two seconds and the hand-off at nine. The saved flag luckyOne decides whether a draw
 * counts as the first, in which card 1 holds the first prize, and the recorded prize count decides
 * whether the other cards hold coins, so both are set before the tap. Where the prize goes depends
 * on the scene: the hub is sent a notice, while a room is sent its coins but shows a
 * congratulation for an item. The last test breaks the assets and expects the form not to be
 * created.
 */
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Lucky/LuckyRules.h"
#include "Classes/GUI/Form/Lucky/UILuckyForm.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/Save.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Storage/Store.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Panel.h"
#include "Tests/GameSupport/FormTest.h"

#include <fstream>

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

using Texts = std::vector<std::string>;

class LuckyForm : public FormTest
{
protected:
    void SetUp() override
    {
        FormTest::SetUp();
        // Heard notices come back as text with their argument, such as Glob_lucky(50), so one
        // comparison checks both the receiver and the amount.
        listenTo({"Glob_lucky", "GAME_ZHONG_GLOB", "Daoju_lucky"});
    }

    UILuckyForm* openDraw()
    {
        draw = open(UILuckyForm::createInst(), 20);
        game->wait(0.2);
        return draw;
    }

    /// Every card after the first draw holds coins.
    static void onlyCoinsFromNowOn() { saveInt("count", LuckyRules::prizesRecordedForCoinsOnly); }

    // Cards are numbered from 1 as in the layout, while the form's lists start at 0: card 3 is
    // cards()[2].
    void tapCard(int card) { tap(draw->cards()[card - 1]); }
    bool isOpen() const { return find(WINDOW_ID_LUCKY) != nullptr; }

    Node* flip(int card) const { return draw->flipNodes()[card - 1]; }
    // Null until the reveal puts an icon on the card, and also for a card that holds coins.
    static Node* shownIcon(Node* flip) { return flip->findBelow<Panel>("Panel_1_1")->findByTag(9999); }
    /// The amount on the coin of a card.
    static std::string shownAmount(Node* flip)
    {
        // The label sits two levels down, as a piece of a coin on the panel. With no label the
        // result is empty, which fails a comparison with an amount instead of crashing.
        for (const Ptr<Node>& coin : flip->findBelow<Panel>("Panel_1")->children())
            for (const Ptr<Node>& piece : coin->children())
                if (const auto* amount = dynamic_cast<const AtlasLabel*>(piece.get()))
                    return amount->text();
        return "";
    }

    // Reads the whole file from the asset folder, so that a replaced asset can be put back.
    static std::string original(const std::string& asset)
    {
        std::ifstream file(std::filesystem::path(LUMI_ASSETS) / asset);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    // Set by openDraw(), and not to be used once the draw has closed. Tests therefore copy the
    // prize values before they wait for the hand-off.
    UILuckyForm* draw = nullptr;
};

} // namespace

// The first tap ever: card 1 holds the first prize, whichever card is tapped; the tapped card turns over, the
// others shrink and dim, all show their prizes at 2 s, and at 9 s the tapped card's coins are handed on.
TEST_F(LuckyForm, TurnsTheTappedCardAndHandsItsCoinsOnAfterNineSeconds)
{
    // This does not touch the first prize: card 1 still holds an item, and the other three hold
    // coins.
    onlyCoinsFromNowOn();
    openDraw();
    tapCard(3);
    EXPECT_EQ(draw->chosen(), 3);
    EXPECT_EQ(savedInt("Daoju_fan"), 0);
    // Stored at the tap, not at the hand-off, so a draw that is broken off still counts as the
    // first.
    EXPECT_TRUE(store().getBool("luckyOne"));
    const int firstItem = LuckyRules::prizeItem(1);
    EXPECT_THAT(draw->prizeKinds(),
                ElementsAre(LuckyPrize::Item, LuckyPrize::Coins, LuckyPrize::Coins, LuckyPrize::Coins));
    EXPECT_EQ(draw->prizeValues()[0], firstItem);
    for (const Button* card : draw->cards())
        EXPECT_FALSE(card->isVisible());

    // Between the turn and the reveal: the tapped card shows its front, but no prize is on view
    // yet.
    game->wait(1.0);
    EXPECT_TRUE(flip(3)->findChild("Image_2")->isVisible()) << "turned over";
    EXPECT_FALSE(flip(3)->findChild("Image_1")->isVisible());
    for (const int other : {1, 2, 4})
    {
        EXPECT_FLOAT_EQ(flip(other)->scale().x, 0.8f);
        EXPECT_FALSE(flip(other)->findChild("Image_2")->isVisible()) << "still face down";
    }
    EXPECT_EQ(shownIcon(flip(1)), nullptr);

    // Makes 2.1 s since the tap, just past the reveal.
    game->wait(1.1);
    EXPECT_NE(shownIcon(flip(1)), nullptr) << "what card 1 would have given";
    // Card 1 shows its item but was not tapped, so the item must not become the player's.
    EXPECT_FALSE(player().GetSubMenuItemStatusByID(firstItem));
    const int won = draw->prizeValues()[2];
    EXPECT_EQ(shownAmount(flip(3)), std::to_string(won));
    EXPECT_NE(flip(3)->findBelow<Panel>("Panel_1_0")->findByTag(UILuckyForm::starsTag), nullptr);

    // 1.0 + 1.1 + 6.8 makes 8.9 s, just before the hand-off; the next 0.2 s step passes it.
    game->wait(6.8);
    EXPECT_TRUE(isOpen());
    EXPECT_THAT(takeHeard(), IsEmpty());
    game->wait(0.2);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(takeHeard(), Texts{fmt::format("Glob_lucky({})", won)});
    EXPECT_EQ(player().getCurrGold(), 300) << "the receiver pays, not the draw";
}

// The item on the tapped card is owned from the reveal on, also when the hub closes the draw before the
// hand-off, which then never comes.
TEST_F(LuckyForm, AnItemIsOwnedFromTheRevealAndHandedToTheHub)
{
    const int firstItem = LuckyRules::prizeItem(1);
    for (const bool closedByTheHub : {false, true})
    {
        SCOPED_TRACE(closedByTheHub);
        // Makes the round a first draw again, so card 1 holds the item; taking the item away as
        // well lets the reveal be seen to give it.
        saveBool("luckyOne", false);
        player().SetSubMenuItemStatusByID(firstItem, false);
        openDraw();
        tapCard(1);
        game->wait(1.9);
        EXPECT_FALSE(player().GetSubMenuItemStatusByID(firstItem));
        game->wait(0.2);
        EXPECT_TRUE(player().GetSubMenuItemStatusByID(firstItem));
        EXPECT_NE(shownIcon(flip(1)), nullptr);
        if (closedByTheHub)
        {
            notifications().post(notices::closeLuckyDraw);
            EXPECT_FALSE(isOpen());
        }
        // Now 9.2 s after the tap, so a hand-off that outlived the closed form would have been
        // heard.
        game->wait(7.1);
        EXPECT_FALSE(isOpen());
        EXPECT_EQ(takeHeard(), closedByTheHub ? Texts{} : Texts{fmt::format("Daoju_lucky({})", firstItem)});
    }
}

// In a room the coins go to its counter; an item gets a congratulation, after which the back key works.
TEST_F(LuckyForm, InARoomCoinsGoToTheRoomAndAnItemToACongratulation)
{
    enter(ESceneID_Game);
    // Not a first draw, so card 1 gets no fixed item and the recorded count leaves coins on all
    // cards.
    saveBool("luckyOne", true);
    onlyCoinsFromNowOn();
    openDraw();
    tapCard(2);
    const int won = draw->prizeValues()[1];
    game->wait(9.1);
    EXPECT_EQ(takeHeard(), Texts{fmt::format("GAME_ZHONG_GLOB({})", won)});

    saveBool("luckyOne", false);
    openDraw();
    tapCard(1);
    // Daoju_fan drops to 0 at the tap and is back at 1 once the congratulation is open.
    EXPECT_EQ(savedInt("Daoju_fan"), 0);
    game->wait(9.1);
    EXPECT_FALSE(isOpen());
    EXPECT_NE(find(WINDOW_ID_CONGRATULATION), nullptr);
    EXPECT_EQ(savedInt("Daoju_fan"), 1);
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(LuckyForm, ASecondTapAndTheCloseAfterATapDoNothing)
{
    onlyCoinsFromNowOn();
    saveBool("luckyOne", true);
    openDraw();
    Node* close = draw->getRootNode()->findChild("Image_close");
    // The place is noted before the first tap, which hides the card buttons; the second tap then
    // hits whatever lies there.
    const Vec2 fourth = draw->cards()[3]->worldBox().center();
    tapCard(2);
    game->tap(fourth);
    tap(close);
    EXPECT_EQ(draw->chosen(), 2);
    // A second draw started by the second tap would have added four more prizes and four more
    // cards to flip.
    EXPECT_EQ(draw->prizeKinds().size(), 4u);
    EXPECT_EQ(draw->flipNodes().size(), 4u);
    EXPECT_TRUE(isOpen());
    game->wait(9.1);
    EXPECT_EQ(takeHeard().size(), 1u);
}

TEST_F(LuckyForm, TheCloseBeforeATapTakesNothing)
{
    openDraw();
    tap(draw->getRootNode()->findChild("Image_close"));
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(savedInt("luckyOne"), std::nullopt);
    // Longer than the nine seconds of a draw, so a hand-off started without a tap would show.
    game->wait(10);
    EXPECT_THAT(takeHeard(), IsEmpty());
}

// A draw whose prizes or layout break its limits would leave a card with nothing, or no way on: it says what
// is wrong, and does not open.
TEST_F(LuckyForm, DoesNotOpenWhenItsPrizesOrLayoutAreBroken)
{
    // Each case breaks one asset and names a piece of the error that must be reported: the pool
    // holds a single prize, prize 1 is absent, prize 1 points to item 9999, or the layout ends at
    // card 3.
    const struct
    {
        const char* what;
        const char* asset;
        const char* text;
        const char* error;
    } cases[] = {
        {"a pool of one", "res/Config/RandomData.json",
         R"([{"ID": 0, "SpaPool": "{157}", "MakeupPool": "{41}", "DressPool": "{142}", "LuckyPool": "{1}"}])",
         "at least 2"},
        {"a missing prize", "res/Config/Lucky.json",
         R"([{"ID": 2, "ItemsubID": 160, "Name": "Mask", "Price": 150, "probability": 25}])", "prize 1"},
        {"a prize of no entry", "res/Config/Lucky.json",
         R"([{"ID": 1, "ItemsubID": 9999, "Name": "Mask", "Price": 150, "probability": 25}])", "9999"},
        {"a layout with three cards", "res/UIlucky.csb",
         R"({"root": {"type": "Node", "children": [
             {"type": "Panel", "name": "Panel_geceng"}, {"type": "Image", "name": "Image_bg"},
             {"type": "Image", "name": "Image_close"},
             {"type": "Button", "name": "Button_1", "children": [{"type": "Image", "name": "Image_bg_0"}]},
             {"type": "Button", "name": "Button_2", "children": [{"type": "Image", "name": "Image_bg_1"}]},
             {"type": "Button", "name": "Button_3", "children": [{"type": "Image", "name": "Image_bg_2"}]}]}})",
         "card 4"},
    };
    for (const auto& broken : cases)
    {
        SCOPED_TRACE(broken.what);
        // Replaced before the launch, so that the new run reads the broken asset.
        replaceAsset(broken.asset, broken.text);
        launch();
        // Empties the list of errors from the launch, so what is found below was reported by
        // createInst().
        errors.take();
        EXPECT_EQ(UILuckyForm::createInst(), nullptr);
        EXPECT_THAT(errors.take(), Contains(HasSubstr(broken.error)));
        EXPECT_EQ(find(WINDOW_ID_LUCKY), nullptr);
        // Put back at the end of the round, so that the next case has one broken asset and not
        // two.
        replaceAsset(broken.asset, original(broken.asset));
    }
}
