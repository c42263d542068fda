/*
 * Plays the hub's house chooser as a player would, by taps, drags and waits, then checks the
 * widgets in the row, the stored values and the notifications heard. A test fills `save` first and
 * then opens the chooser, because opening also enters the hub, which reads what was saved. The
 * lookups search the open form anew on each call, so they hold only while the chooser is open, and
 * a house further along the row is dragged into view before it is tapped. The waits are part of
 * the checks: several are chosen to fall in the middle of a shrink or slide, others just after its
 * end.
 */
#include "Classes/GUI/Form/House/HouseForm.h"

#include "../Hub/HubTest.h"
#include "Classes/Entity/EntityMgr.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Input/Key.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/ScrollView.h"
#include "Engine/Widget/Text.h"

#include <gmock/gmock.h>

#include <fstream>
#include <regex>

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

class HouseChooser : public HubTest
{
protected:
    /// Enters the hub on `save` and opens the chooser by its button, with the row slid in. `listen` names the
    /// notifications to note from the tap on.
    void openChooser(std::initializer_list<std::string_view> listen = {})
    {
        enterHub();
        listenTo(listen);
        tap("Button_houselevel");
        // The slide is over 0.95 seconds after the tap, as TheRowSlidesInFromItsRightEnd checks,
        // so after a full second the entries stand still and can be tapped where their boxes say.
        game->wait(1.0);
        // ASSERT returns from the function it stands in, so this helper has to return void and
        // ends only itself, not the test that called it.
        ASSERT_NE(chooser(), nullptr);
    }

    static HouseForm* chooser()
    {
        // A closed form is found as null and the cast keeps it null, which lets tests compare with
        // nullptr. The cast is unchecked and relies on this id belonging to a HouseForm.
        return static_cast<HouseForm*>(UIManager::instance()->findForm(WINDOW_ID_HOUSE));
    }
    static ScrollView* row()
    {
        // Needs an open chooser: chooser() is followed without a test here, and so it is in panel,
        // entry and mark.
        return chooser()->getRootNode()->findBelow<ScrollView>("ScrollView_shangpin");
    }
    static Node* panel() { return chooser()->getRootNode()->findChild("Image_bg"); }
    // Entries carry the house id as their tag, so 165 is found wherever it stands in the row.
    static Image* entry(int house) { return row()->findByTag<Image>(house); }
    static Node* mark(int house, int tag) { return entry(house)->findByTag<Node>(tag); }
    static bool hasShownMark(int house, int tag)
    {
        // A mark that was never made and one that is merely hidden count the same, so tests don't
        // depend on which of the two the form does.
        const Node* found = mark(house, tag);
        return found && found->isVisible();
    }
    static std::vector<int> rowOrder()
    {
        std::vector<int> houses;
        // This is the order of the children, not of their places on screen; the first test
        // compares the boxes for that.
        for (const Ptr<Node>& child : row()->children())
            houses.push_back(child->tag());
        return houses;
    }

    /// Drags the row, as a finger would, until the house stands in its middle.
    void bringIntoView(int house)
    {
        const Rect view = row()->worldBox();
        // The row follows the finger, so the drag is as long as the house is off centre: with the
        // view's centre at 500 and the house at 800, the shift is -300 and the finger moves 300 to
        // the left.
        const float shift = view.center().x - entry(house)->worldBox().center().x;
        game->down(view.center());
        game->moveTo(view.center() + Vec2(shift, 0), 0.5);
        // The finger rests before it lifts, and the row gets half a second more afterwards, so
        // that the next tap reads a box that no longer moves.
        game->wait(0.2);
        game->up();
        game->wait(0.5);
    }

    // The box is read at the moment of the tap, so this also hits an entry while the panel is
    // shrinking.
    void tapEntry(int house) { game->tap(entry(house)->worldBox().center()); }
    void tapInChooser(std::string_view name)
    {
        game->tap(chooser()->getRootNode()->findBelow<Node>(name)->worldBox().center());
    }
    static bool formIsOpen(WINDOW_ID id) { return UIManager::instance()->findForm(id) != nullptr; }

    /// Taps a coin house and answers its buy tip.
    void answerBuyTip(int house, const char* button)
    {
        bringIntoView(house);
        tapEntry(house);
        // The tip opens only after the panel has shrunk away, so it can't be looked up right after
        // the tap.
        game->wait(0.5);
        ASSERT_TRUE(formIsOpen(WINDOW_ID_BUY_TIP));
        game->tap(
            UIManager::instance()->findForm(WINDOW_ID_BUY_TIP)->findBelow<Node>(button)->worldBox().center());
        // The tip shrinks away, and then the chooser bulges back in.
        game->wait(1.0);
    }

    AtlasLabel* hudLabel() const { return hub()->findBelow<AtlasLabel>("AtlasLabel_value"); }
    std::optional<bool> savedBool(const std::string& key) const
    {
        // A key never written gives nullopt. Callers pass value_or the opposite of what they
        // expect, so a missing key fails a test just as a wrong value does.
        return save.contains(key) ? std::optional(std::get<bool>(save.at(key))) : std::nullopt;
    }
};

} // namespace

TEST_F(HouseChooser, ShowsEachHouseAsItsLockLeavesIt)
{
    // `priced` is the part of `locked` that coins can buy. In the first case 164 is locked but has
    // no price, because it is earned.
    const struct
    {
        std::vector<int> owned;
        int current;
        std::vector<int> locked;
        std::vector<int> priced;
    } cases[] = {
        {{}, 163, {164, 165, 169}, {165, 169}},
        {{164, 165}, 165, {169}, {169}},
    };
    for (const auto& sample : cases)
    {
        SCOPED_TRACE(sample.current);
        save.clear();
        save["CurrHouseID"] = sample.current;
        // Set beforehand so that opening the chooser has something to clear; the stored tip and
        // the dot on the hub's button are both checked below.
        save["SHOW_TIP"] = true;
        for (const int house : sample.owned)
            save["SubmenuItem" + std::to_string(house)] = true;
        openChooser({"SHOW_HOMETIP"});
        EXPECT_THAT(takeHeard(), ElementsAre("SHOW_HOMETIP"));
        EXPECT_FALSE(savedBool("SHOW_TIP").value_or(true));
        EXPECT_FALSE(node("Button_houselevel")->findChild("Image_dot_0")->isVisible());

        EXPECT_THAT(rowOrder(), ElementsAre(163, 164, 165, 169));
        Rect before;
        // Follows houseIds, which the check above has shown to be the row's order; both the
        // numbering and the comparison with the box before depend on that.
        for (int position = 1; const int house : HouseForm::houseIds)
        {
            SCOPED_TRACE(house);
            Image* shown = entry(house);
            const bool locked = std::ranges::count(sample.locked, house) > 0;
            const bool priced = std::ranges::count(sample.priced, house) > 0;
            EXPECT_EQ(hasShownMark(house, HouseForm::HOUSE_TAG_LOCK), locked);
            EXPECT_EQ(shown->color(), locked ? HouseForm::lockedTint : white);
            EXPECT_EQ(hasShownMark(house, HouseForm::HOUSE_TAG_PRICE), priced);
            if (priced)
            {
                const int price = house == 165 ? 2000 : 6000;
                EXPECT_EQ(
                    mark(house, HouseForm::HOUSE_TAG_PRICE)->findChild<AtlasLabel>("AtlasLabel_gold")->text(),
                    std::to_string(price));
            }
            EXPECT_EQ(hasShownMark(house, HouseForm::HOUSE_TAG_LIGHT), house == sample.current);

            // Named and numbered by the place in the row, not by the house.
            const std::string number = std::to_string(position++);
            EXPECT_NE(shown->findChild<AtlasLabel>("AtlasLabel_level1"), nullptr);
            for (const char* label : {"AtlasLabel_level1", "AtlasLabel_level2"})
                EXPECT_EQ(shown->findChild<AtlasLabel>(label)->text(), number);
            // The name picture is recognised by its texture among the entry's children: house 169
            // stands fourth and must show world4.png. This relies on loadTexture giving the same
            // texture for the same path.
            const bool named = std::ranges::any_of(shown->children(), [&](const Ptr<Node>& child) {
                const auto* picture = dynamic_cast<const Image*>(child.get());
                return picture &&
                       picture->picture().texture() == loadTexture("res/house/world" + number + ".png");
            });
            EXPECT_TRUE(named);

            // Large enough for a finger, in a row, and apart.
            const Rect box = shown->worldBox();
            EXPECT_TRUE(shown->isTouchable());
            EXPECT_GE(box.size.width, 88);
            EXPECT_GE(box.size.height, 88);
            // The first house has no left neighbour, and `before` is still an empty box.
            if (house != HouseForm::houseIds.front())
            {
                EXPECT_GT(box.minX(), before.maxX());
            }
            before = box;
        }
        // Ends this run so that the next case starts from its own save.
        kill();
    }
}

TEST_F(HouseChooser, TheRowSlidesInFromItsRightEnd)
{
    enterHub();
    tap("Button_houselevel");
    game->wait(0.35);
    ASSERT_NE(chooser(), nullptr);
    // Zero is where the row comes to rest, and a negative offset shows houses further right. At
    // 0.35 seconds it must still be well on its way, at 0.95 exactly at rest.
    EXPECT_LT(row()->offset().x, -100);
    game->wait(0.6);
    EXPECT_EQ(row()->offset().x, 0);
    EXPECT_EQ(panel()->scale(), Vec2(1));
}

TEST_F(HouseChooser, ACoinHouseIsPaidForOnceWithCoinsEnough)
{
    save["TotalGoldSum"] = 2500;
    openChooser();
    // Opening posts SHOW_HOMETIP too, as the first test hears, so listening starts only now and
    // what is heard belongs to the purchase.
    listenTo({"SHOW_HOMETIP", "ENotify_Reopenhouseselect"});

    // The panel makes way for the buy tip; a second tap while it goes starts nothing more.
    bringIntoView(165);
    tapEntry(165);
    // Three steps leave the panel still shrinking, so the second tap lands on an entry that is
    // still there.
    game->step(3);
    tapEntry(165);
    game->wait(0.5);
    EXPECT_EQ(panel()->scale(), Vec2(0));
    ASSERT_TRUE(formIsOpen(WINDOW_ID_BUY_TIP));
    EXPECT_EQ(
        UIManager::instance()->findForm(WINDOW_ID_BUY_TIP)->findBelow<AtlasLabel>("AtlasLabel_gold")->text(),
        "2000");
    // The form remembers which house the tip asks about. The purchase announcement is paid for
    // only while that house is pending; with nothing pending this is -1.
    EXPECT_EQ(chooser()->pendingHouse(), 165);

    game->tap(UIManager::instance()
                  ->findForm(WINDOW_ID_BUY_TIP)
                  ->findBelow<Node>("Button_yes")
                  ->worldBox()
                  .center());
    game->wait(0.6);
    // 2500 less the price of 2000 leaves 500, which the player, the save and the HUD must agree
    // on.
    EXPECT_EQ(player().getCurrGold(), 500);
    EXPECT_EQ(savedInt("TotalGoldSum"), 500);
    EXPECT_EQ(hudLabel()->text(), "500");
    EXPECT_TRUE(savedBool("SubmenuItem165").value_or(false));
    EXPECT_EQ(entry(165)->color(), white);
    EXPECT_FALSE(hasShownMark(165, HouseForm::HOUSE_TAG_LOCK));
    EXPECT_FALSE(hasShownMark(165, HouseForm::HOUSE_TAG_PRICE));
    // A new house raises the home tip again, in the store and as the dot on the hub's button.
    EXPECT_TRUE(savedBool("SHOW_TIP").value_or(false));
    EXPECT_TRUE(node("Button_houselevel")->findChild("Image_dot_0")->isVisible());
    EXPECT_TRUE(formIsOpen(WINDOW_ID_CONGRATULATION));

    // The same announcement again pays nothing.
    notifications().post("ENotify_AFTERBUYITEMSUCCESSFUNC", 165);
    EXPECT_EQ(player().getCurrGold(), 500);

    // When the congratulation has gone the chooser is back, with the house bought but not chosen.
    game->wait(2.8);
    EXPECT_FALSE(formIsOpen(WINDOW_ID_CONGRATULATION));
    // The exact list also shows that the repeated announcement above posted no second
    // SHOW_HOMETIP.
    EXPECT_THAT(takeHeard(), ElementsAre("SHOW_HOMETIP", "ENotify_Reopenhouseselect"));
    EXPECT_EQ(panel()->scale(), Vec2(1));
    EXPECT_EQ(player().getCurrHouse(), 163);
    EXPECT_EQ(savedInt("CurrHouseID"), 163);
}

// Coins that just reach the price are spent to the last; too few lead to the store, and No to nothing.
TEST_F(HouseChooser, TheBuyTipsOtherAnswersLeaveTheCoinsAndTheHouse)
{
    // 2000 is exactly the price of 165 and leaves 0, while 1999 is one short and opens the store.
    // With 6000 the coins would do, so only the answer No can be what stops the purchase.
    const struct
    {
        int gold;
        const char* button;
        bool bought;
        bool storeOpens;
    } cases[] = {
        {2000, "Button_yes", true, false},
        {1999, "Button_yes", false, true},
        {6000, "Button_no", false, false},
    };
    for (const auto& answer : cases)
    {
        SCOPED_TRACE(answer.gold);
        save.clear();
        save["TotalGoldSum"] = answer.gold;
        openChooser();
        answerBuyTip(165, answer.button);
        EXPECT_EQ(player().getCurrGold(), answer.bought ? 0 : answer.gold);
        EXPECT_EQ(player().GetSubMenuItemStatusByID(165), answer.bought);
        EXPECT_EQ(formIsOpen(WINDOW_ID_STORE), answer.storeOpens);
        if (!answer.bought)
        {
            EXPECT_TRUE(hasShownMark(165, HouseForm::HOUSE_TAG_PRICE));
            // Both refusals must clear the pending house, or the late announcement posted below
            // would still be paid for.
            EXPECT_EQ(chooser()->pendingHouse(), -1);
            EXPECT_EQ(panel()->scale(), Vec2(1));
            // A purchase that nobody asked for now costs nothing.
            notifications().post("ENotify_AFTERBUYITEMSUCCESSFUNC", 165);
            EXPECT_EQ(player().getCurrGold(), answer.gold);
        }
        kill();
    }
}

TEST_F(HouseChooser, AnEarnedHouseSaysHowOverTheOpenChooser)
{
    openChooser();
    // 164 is second in the row and is tapped without a drag.
    tapEntry(164);
    game->wait(0.5);
    const Form* tip = UIManager::instance()->findForm(WINDOW_ID_UNLOCK_TIP);
    ASSERT_NE(tip, nullptr);
    // Unlike the buy tip, this one hangs on the chooser itself, so the panel has to keep its full
    // size beneath it.
    EXPECT_EQ(tip->parent(), chooser());
    EXPECT_TRUE(tip->findBelow<Node>("Panel_freehouse")->isVisible());
    EXPECT_EQ(panel()->scale(), Vec2(1));
    EXPECT_EQ(player().getCurrHouse(), 163);
}

TEST_F(HouseChooser, APickIsStoredAndTheHubChangesOnceTheChooserHasGone)
{
    // An owned house is picked by a tap; without this the tap would open the buy tip.
    save["SubmenuItem165"] = true;
    openChooser();
    listenTo({"SHOW_HOMETIP", "ENotify_Refreshbuilding"});
    game->sounds().takeStarted();

    // The house she lives in already only clicks.
    tapEntry(163);
    // Longer than the 0.6 seconds within which a pick closes the chooser, so finding it open
    // afterwards means that no closing was started.
    game->wait(0.7);
    EXPECT_THAT(game->sounds().takeStarted(), ElementsAre(HasSubstr("dianji")));
    EXPECT_THAT(takeHeard(), IsEmpty());
    ASSERT_NE(chooser(), nullptr);
    EXPECT_EQ(panel()->scale(), Vec2(1));

    // Raised again so that the pick has a tip to clear.
    player().saveHometip(true);
    bringIntoView(165);
    tapEntry(165);
    // The choice is stored and the light moved at the tap itself, before the shrink has run; only
    // the hub's refresh waits for the chooser to go.
    EXPECT_EQ(savedInt("CurrHouseID"), 165);
    EXPECT_FALSE(savedBool("SHOW_TIP").value_or(true));
    EXPECT_TRUE(hasShownMark(165, HouseForm::HOUSE_TAG_LIGHT));
    EXPECT_FALSE(hasShownMark(163, HouseForm::HOUSE_TAG_LIGHT));
    EXPECT_THAT(takeHeard(), ElementsAre("SHOW_HOMETIP"));
    // A second tap on another house while it shrinks changes nothing.
    tapEntry(163);
    game->wait(0.3);
    EXPECT_THAT(takeHeard(), IsEmpty());
    ASSERT_NE(chooser(), nullptr);

    game->wait(0.3);
    EXPECT_EQ(chooser(), nullptr);
    EXPECT_THAT(takeHeard(), ElementsAre("ENotify_Refreshbuilding"));
    EXPECT_EQ(savedInt("CurrHouseID"), 165);
    game->wait(2.2);
    EXPECT_TRUE(shows("Image_room_0", "res/house/building_165.png"));
    EXPECT_EQ(node<Text>("Text_level")->text(), "3");
}

TEST_F(HouseChooser, GoesByItsPictureAndByARewardButNotByTheBackKey)
{
    openChooser();
    game->press(Key::Back);
    game->wait(0.5);
    EXPECT_NE(chooser(), nullptr);
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Select);

    tapInChooser("Image_close");
    game->wait(0.3);
    EXPECT_NE(chooser(), nullptr);
    game->wait(0.3);
    EXPECT_EQ(chooser(), nullptr);
    // getHomeis is true while the chooser is open, as the loop below asserts, and every way of
    // closing it has to reset it.
    EXPECT_FALSE(player().getHomeis());

    // A won mini-game pays over the hub, and the chooser goes at once, shown or waiting for the buy tip.
    for (const bool waiting : {false, true})
    {
        SCOPED_TRACE(waiting);
        save["TotalGoldSum"] = 2500;
        tap("Button_houselevel");
        game->wait(1.0);
        ASSERT_TRUE(player().getHomeis());
        if (waiting)
        {
            bringIntoView(165);
            tapEntry(165);
            game->wait(0.5);
        }
        player().jiesuan();
        // Checked without a wait in between, because a reward removes the chooser at once instead
        // of shrinking it.
        EXPECT_EQ(chooser(), nullptr);
        EXPECT_FALSE(player().getHomeis());
        game->wait(5);
        EXPECT_FALSE(player().GetSubMenuItemStatusByID(165));
        // The buy tip doesn't go with the chooser and would otherwise stay open.
        if (waiting)
            UIManager::instance()->findForm(WINDOW_ID_BUY_TIP)->removeFromParent();
    }
}

// Lock kind 3 is not used by the houses as they are; a house without a record is left out.
TEST_F(HouseChooser, AHouseNotYetToBeHadTakesNoTouchAndAMissingOneIsLeftOut)
{
    std::ifstream file(std::filesystem::path(LUMI_ASSETS) / "res/Config/ItemSubMenu.json");
    std::string records((std::istreambuf_iterator<char>(file)), {});
    // Turns "Lock": 2 of record 169 into 3. The group is written $01 because $13 could be read as
    // group thirteen; [^}]* keeps the match within the one record.
    records = std::regex_replace(records, std::regex(R"(("ID": *169,[^}]*"Lock": *)2)"), "$013");
    // Takes the comma after record 164 along with it, so that the list stays valid JSON.
    records = std::regex_replace(records, std::regex(R"(\{[^{}]*"ID": *164,[^}]*\},?)"), "");
    replaceAsset("res/Config/ItemSubMenu.json", records);

    openChooser();
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("164")));
    EXPECT_THAT(rowOrder(), ElementsAre(163, 165, 169));
    // With 164 left out, 165 moves up from third to second place and is numbered 2.
    EXPECT_EQ(entry(165)->findChild<AtlasLabel>("AtlasLabel_level1")->text(), "2");

    Image* soon = entry(169);
    EXPECT_FALSE(soon->isTouchable());
    EXPECT_EQ(soon->findChild<AtlasLabel>("AtlasLabel_level1"), nullptr);
    EXPECT_EQ(soon->findByTag<Node>(HouseForm::HOUSE_TAG_LOCK), nullptr);
    // The single child is the "soon" picture: no level labels, no lock, no price.
    ASSERT_EQ(soon->children().size(), 1u);
    const auto* picture = dynamic_cast<const Image*>(soon->children().front().get());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->picture().texture(), loadTexture("res/house/house_fangzishengji_fangzi07_zi.png"));

    bringIntoView(169);
    tapEntry(169);
    game->wait(0.7);
    EXPECT_NE(chooser(), nullptr);
    EXPECT_FALSE(formIsOpen(WINDOW_ID_BUY_TIP));
    EXPECT_EQ(player().getCurrHouse(), 163);
}
