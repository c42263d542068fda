// The make-up room's seven pages of tools: the arrows, the swipe, the last page, the hand-over to the result
// screen, and another go in the finished room.
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Hud/PlaySceneHooks.h"
#include "Classes/GUI/Form/Room/MakeupForm.h"
#include "Classes/GUI/Game/Item/ItemBase.h"
#include "Classes/GUI/Game/Item/ItemReplace.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"
#include "Classes/Notifications.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/Image.h"
#include "RoomTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

constexpr const char* pageSound = "effect_chongtian.ogg";

// Calls the room's arrow handlers or drags across the tool bar, then compares the page number with
// how far the bar has slid from where it stood at the start. The two must agree after each turn,
// as the page number alone wouldn't show a bar that stopped in the wrong place.
class MakeupPages : public RoomTest
{
protected:
    void SetUp() override
    {
        enterRoom(EGameRoom_Makeup);
        // A fatal failure here keeps the test body from running, and the next line would otherwise
        // go through a null room.
        ASSERT_NE(room(), nullptr);
        // Has to be read before a page is turned, because barPage() and the start of a drag are
        // measured from it.
        barHome = bar()->position().x;
        sounds();
    }

    static MakeupForm* room() { return dynamic_cast<MakeupForm*>(find(WINDOW_ID_MAKEUP)); }
    static Node* bar() { return room()->getToolBarPanel(); }
    // The bar slides left as pages advance, so the difference is positive: three page widths to
    // the left of its home give 3.
    float barPage() const { return (barHome - bar()->position().x) / MakeupForm::pageWidth; }
    void turn(bool right)
    {
        right ? room()->RightBtnCallBackFunc() : room()->LeftBtnCallBackFunc();
        // Waits until the slide is over, so that the bar is at rest when it is measured or turned
        // again.
        game->wait(MakeupForm::pageSlideTime + 0.1);
    }
    void toLastPage()
    {
        // Makes one turn fewer than there are pages, which is six from page 0. One more would open
        // the well-done panel.
        for (int page = 1; page < MakeupForm::pageCount; ++page)
            turn(true);
    }
    /// A drag over the tool bar's empty middle in steps of `step` a frame.
    void drag(float step, int steps)
    {
        // Built from the bar's first x, not its present one, so the finger lands on the same spot
        // whichever page is showing. The position belongs to the bar's parent, hence the
        // conversion to world coordinates.
        const Vec2 start = bar()->parent()->toWorld(Vec2(barHome + 60, bar()->position().y + 230));
        game->down(start);
        for (int i = 1; i <= steps; ++i)
            game->moveTo(start + Vec2(step * float(i), 0));
        game->up();
        game->wait(MakeupForm::pageSlideTime + 0.1);
    }
    /// The room's result screen, finished as far as the payout leaves it.
    void finish()
    {
        notifications().post(notices::resultScreenDue);
        game->wait(0.5);
    }
    // Counts the forms in the scene at the panel's z-order. find() gives back a single form and
    // couldn't tell one panel from two lying on top of each other.
    int wellDonePanels() const
    {
        int panels = 0;
        for (const Ptr<Node>& child : scene()->children())
            panels +=
                child->zOrder() == MakeupForm::wellDoneZOrder && dynamic_cast<Form*>(child.get()) != nullptr;
        return panels;
    }

    float barHome = 0;
};

} // namespace

TEST_F(MakeupPages, TheArrowsWalkTheSevenPagesAndTheLastOpensTheWellDonePanelOnce)
{
    // Left on the first page keeps page and bar at 0 but still plays the sound.
    turn(false);
    EXPECT_EQ(room()->getCurrentPage(), 0);
    EXPECT_FLOAT_EQ(barPage(), 0);
    EXPECT_THAT(sounds(), Contains(pageSound));
    for (int page = 1; page < MakeupForm::pageCount; ++page)
    {
        turn(true);
        EXPECT_EQ(room()->getCurrentPage(), page);
        EXPECT_FLOAT_EQ(barPage(), float(page));
        EXPECT_THAT(sounds(), Contains(pageSound));
    }
    // Reaching the last page doesn't open the panel; it takes one more press to the right. The
    // second press below must not add another panel.
    EXPECT_EQ(find(WINDOW_ID_WELLDONE), nullptr);
    turn(true);
    turn(true);
    EXPECT_NE(find(WINDOW_ID_WELLDONE), nullptr);
    EXPECT_EQ(wellDonePanels(), 1);
    EXPECT_EQ(room()->getCurrentPage(), MakeupForm::pageCount - 1);
    // Left still works after the panel has opened, from the page before the last down to 0, where
    // the left button is hidden.
    for (int page = MakeupForm::pageCount - 2; page >= 0; --page)
    {
        turn(false);
        EXPECT_EQ(room()->getCurrentPage(), page);
        EXPECT_FLOAT_EQ(barPage(), float(page));
    }
    EXPECT_FALSE(room()->getMenuControl()->below("Button_left")->isVisible());
}

TEST_F(MakeupPages, TurningAPageLeavesWhatSheWasGiven)
{
    const Monster* record =
        player().getMonsterList()->getMonsterType(EGameRoom_Makeup)->begin()->second.front().get();
    // The probe reports its resets here. It is given to tool 28 and must still read 0 after a turn
    // forth and back, so neither direction may reset what the tools have put on her.
    int resets = 0;
    auto* probe = create<ProbeTarget>(record, resets);
    girl()->getUpperPanel()->addChild(probe);
    room()->getItem(28)->addMonsterWidget(probe);
    turn(true);
    turn(false);
    EXPECT_EQ(resets, 0);
}

TEST_F(MakeupPages, OneQuickStepTurnsOnePageAndSlowStepsTurnNone)
{
    // Thirty steps of 10 cover 300 and turn nothing. Three steps of 60 turn a single page although
    // each is quick, and one step of 60 is enough to turn back.
    drag(-10, 30);
    EXPECT_EQ(room()->getCurrentPage(), 0);
    drag(-60, 3);
    EXPECT_EQ(room()->getCurrentPage(), 1);
    drag(60, 1);
    EXPECT_EQ(room()->getCurrentPage(), 0);
}

TEST_F(MakeupPages, TheHandOverFinishesTheRoomAndOpensTheDressUpRoom)
{
    finish();
    EXPECT_EQ(room()->getCurrentPage(), MakeupForm::finishedPage);
    EXPECT_FALSE(room()->getRoot()->isVisible());
    EXPECT_NE(room()->getResultScreen(), nullptr);
    EXPECT_TRUE(player().getisUnlockDress());
    // Empties the sounds, so that the check at the end covers just the two presses and the drag,
    // which the finished room ignores in silence.
    sounds();
    turn(true);
    turn(false);
    drag(-60, 3);
    EXPECT_EQ(room()->getCurrentPage(), MakeupForm::finishedPage);
    EXPECT_THAT(sounds(), Not(Contains(pageSound)));
}

TEST_F(MakeupPages, TheHiddenRoomIgnoresTheDressUpRoomsHandOver)
{
    // The make-up form is still there but is no longer the current room. The same notice must then
    // leave its page, its root and the dress-up lock as they were.
    player().setCurrRoomType(EGameRoom_Dress);
    finish();
    EXPECT_EQ(room()->getCurrentPage(), 0);
    EXPECT_TRUE(room()->getRoot()->isVisible());
    EXPECT_EQ(room()->getResultScreen(), nullptr);
    EXPECT_FALSE(player().getisUnlockDress());
}

TEST_F(MakeupPages, AnotherGoStartsAgainWithNewToolsAndFreshTargetsWhereTheBarFirstStood)
{
    const Vec2 barStart = bar()->position();
    // Held here, so that a new tool cannot take an old one's place in memory.
    std::vector<Ptr<ItemBase>> oldTools;
    for (int id : room()->getToolList())
        oldTools.emplace_back(room()->getItem(id));
    // A tool in hand, which the new go must not keep pointing at.
    const Vec2 hairstyle = room()->getItem(20)->getToolImage()->worldBox().center();
    game->down(hairstyle);
    game->step();
    game->up();
    game->step();
    // Makes sure that a tool is in hand, still so after the finger has lifted. Without this the
    // null expected after the restart would prove nothing.
    ASSERT_EQ(room()->getCurrentItem(), room()->getItem(20));
    // Moves three pages on, so the bar is away from its start and the restart has something to put
    // back.
    for (int page = 1; page < 4; ++page)
        turn(true);
    finish();

    // As the HUD's to-make-up button has it done when she comes back to the finished room.
    playSceneHooks().restartRoom(room());
    game->step();
    EXPECT_EQ(room()->getCurrentPage(), 0);
    EXPECT_TRUE(room()->getRoot()->isVisible());
    EXPECT_EQ(bar()->position(), barStart);
    EXPECT_TRUE(room()->getMenuControl()->below("Button_right")->isVisible());
    EXPECT_EQ(room()->getCurrentItem(), nullptr);
    for (size_t k = 0; k < oldTools.size(); ++k)
    {
        const int id = room()->getToolList()[k];
        ItemBase* tool = room()->getItem(id);
        ASSERT_NE(tool, nullptr);
        EXPECT_NE(tool, oldTools[k].get()) << id;
        EXPECT_EQ(tool->parent(), room()) << id;
        // The old tools live on through oldTools alone. A parent here would mean that the restart
        // had left one in the room beside its successor.
        EXPECT_EQ(oldTools[k]->parent(), nullptr) << id;
    }
    // Every paint and remover has its targets again.
    for (int id = 22; id <= 34; ++id)
        EXPECT_FALSE(room()->getItem(id)->getMonsterWidgets().empty()) << id;

    // Finishing again shows a result screen again.
    toLastPage();
    finish();
    EXPECT_EQ(room()->getCurrentPage(), MakeupForm::finishedPage);
    EXPECT_NE(room()->getResultScreen(), nullptr);
}

TEST_F(MakeupPages, AnotherGoKeepsWhatSheWearsAndCanTakeItOff)
{
    constexpr int earringsTool = 38;
    constexpr int earrings = 105;
    // Counts the visible targets on her lower panel whose texture is that of the earring file. It
    // compares texture pointers, so it relies on the same file giving the same texture when loaded
    // again.
    const auto shownEarrings = [] {
        const Picture worn("res/looks/earring_105.png");
        int shown = 0;
        for (const Ptr<Node>& child : girl()->getLowerPanel()->children())
            if (auto* piece = dynamic_cast<MonsterBase*>(child.get()); piece && piece->getImage())
                shown += piece->getImage()->isVisible() &&
                         piece->getImage()->picture().texture() == worn.texture();
        return shown;
    };
    room()->getItem(earringsTool)->RefreshItemAndMonsterImage(earrings);
    ASSERT_EQ(shownEarrings(), 2);
    finish();
    playSceneHooks().restartRoom(room());
    game->step();

    EXPECT_EQ(shownEarrings(), 2) << "she keeps them on for the new go";
    // The tool is fetched again because the restart replaced it. The new one can hide the old pair
    // only if it was given those targets; otherwise they would stay on her with nothing to take
    // them off.
    room()->getItem(earringsTool)->RefreshItemAndMonsterImage(ItemReplace::takeOffEntry);
    EXPECT_EQ(shownEarrings(), 0) << "and taking them off leaves none of the old ones";
}
