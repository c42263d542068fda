// The dress-up room's carousel: turns, taps, the touch lock, the girl's views, finishing and another go.
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Room/DressForm.h"
#include "Classes/GUI/Game/Item/ItemBase.h"
#include "Classes/Notifications.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/ScrollView.h"
#include "RoomTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

constexpr const char* turnSound = "effect_chongtian.ogg";

/// The carousel around its centre, from two places left of it to four right of it.
constexpr float placeX[] = {64, 192, 320, 448, 576, 704, 832};
// This array and placeX are read with the same offset. Offset 2 is the centre (x 320, scale 1.2),
// its neighbours at 1 and 3 have scale 1.0, and the rest 0.8, so an entry added to one array needs
// its partner in the other.
constexpr float placeScale[] = {0.8f, 1.0f, 1.2f, 1.0f, 0.8f, 0.8f, 0.8f};

// Drives the carousel by simulated touches and compares it with placeX and placeScale. The
// gestures wait a little longer than the touch lock unless told otherwise, so a test that makes
// two in a row has both accepted, and a test of the lock passes a shorter wait.
class DressCarousel : public RoomTest
{
protected:
    void SetUp() override
    {
        enterRoom(EGameRoom_Dress);
        game->wait(1);
        // Throws away what entering the room played, so that a later look at sounds() tells about
        // the test's own gestures.
        sounds();
    }

    // Looked up afresh on each call, so a test sees the form that is open now. The cast gives null
    // when no such form is open, and the helpers below use the result unchecked.
    static DressForm* dress() { return dynamic_cast<DressForm*>(find(WINDOW_ID_DRESS)); }
    static Image* picture(int place) { return dress()->getPicture(place); }
    static Vec2 centreOf(int place) { return picture(place)->worldBox().center(); }

    /// Every picture stands where the layout puts it for `index`.
    static void expectLayout(int index)
    {
        for (int place = 0; place < DressForm::toolCount; ++place)
        {
            // Counts places from the one two left of the centre, wrapping round. With index 6,
            // place 0 gives 0 - 6 + 2 = -4, and adding 7 makes it 3, just right of the centre;
            // without that the remainder would be negative and read before the arrays. With index
            // 0, place 6 gives 15 % 7 = 1, just left of the centre.
            const int offset = (place - index + 2 + DressForm::toolCount) % DressForm::toolCount;
            EXPECT_FLOAT_EQ(picture(place)->position().x, placeX[offset])
                << "index " << index << " place " << place;
            EXPECT_FLOAT_EQ(picture(place)->scale().x, placeScale[offset])
                << "index " << index << " place " << place;
        }
    }

    /// A quick drag from a point, in steps of `step` a frame; it waits `after` seconds when the finger lifts.
    void drag(Vec2 from, float step, int steps, double after = DressForm::touchLockTime + 0.1)
    {
        game->down(from);
        for (int i = 1; i <= steps; ++i)
            game->moveTo(from + Vec2(step * float(i), 0));
        game->up();
        game->wait(after);
    }
    void swipe(bool left, double after = DressForm::touchLockTime + 0.1)
    {
        // Starts on the centred picture and makes three moves of 30, 90 in total. A swipe to the
        // left brings the next index to the centre, one to the right the previous.
        drag(centreOf(dress()->getIndex()), left ? -30 : 30, 3, after);
    }
    void tap(int place, double after = DressForm::touchLockTime + 0.1)
    {
        game->tap(centreOf(place));
        game->wait(after);
    }
};

} // namespace

TEST_F(DressCarousel, OpensWithTheTopCentredAndItsChoicesShown)
{
    EXPECT_EQ(dress()->getIndex(), DressForm::firstIndex);
    expectLayout(DressForm::firstIndex);
    ASSERT_NE(dress()->getCurrentItem(), nullptr);
    EXPECT_EQ(dress()->getCurrentItem()->getItemType(), 40);
    EXPECT_TRUE(dress()->getSubMenuPanel()->isVisible());
    // Its choices begin with the first top.
    ASSERT_FALSE(dress()->getSubMenuList()->children().empty());
    EXPECT_EQ(dress()->getSubMenuList()->children().front()->tag(), 123);
}

TEST_F(DressCarousel, SwipesTurnOnePlaceEitherWayAndEndInTheLayout)
{
    // The index and tool expected after the turn. Each row starts from the index that the row
    // before it reached, the first from 2, so rows can't be reordered or dropped singly.
    struct Turn
    {
        bool left;
        int index;
        int tool;
    };
    // Round the carousel both ways, across its ends.
    const Turn turns[] = {
        {true, 3, 39},  {false, 2, 40}, {false, 1, 41}, {false, 0, 36}, {false, 6, 44},
        {false, 5, 37}, {true, 6, 44},  {true, 0, 36},  {true, 1, 41},  {true, 2, 40},
        {true, 3, 39},  {true, 4, 42},  {true, 5, 37},  {true, 6, 44},  {true, 0, 36},
    };
    for (const Turn& turn : turns)
    {
        swipe(turn.left);
        // Stops the test at the first wrong index, since the later rows would start from the wrong
        // place and fail for no reason of their own.
        ASSERT_EQ(dress()->getIndex(), turn.index);
        EXPECT_EQ(dress()->getCurrentItem()->getItemType(), turn.tool);
        expectLayout(turn.index);
        // Reading the sounds also empties them, so each turn has to play its own.
        EXPECT_THAT(sounds(), Contains(turnSound));
    }
}

TEST_F(DressCarousel, TheBarsSwipeTurnsItTooButASlowDragDoesNot)
{
    // Above the carousel, over the rug: no picture takes the touch there.
    const Vec2 free = centreOf(DressForm::firstIndex) + Vec2(0, 200);
    // Speed decides, not distance: twenty steps of 10 cover 200 and turn nothing, while the three
    // steps of 60 below cover 180 and turn one place.
    drag(free, -10, 20);
    EXPECT_EQ(dress()->getIndex(), 2);
    drag(free, -60, 3);
    EXPECT_EQ(dress()->getIndex(), 3);
    drag(free, 60, 3);
    EXPECT_EQ(dress()->getIndex(), 2);
    expectLayout(2);
}

TEST_F(DressCarousel, ATapCentresThePictureAndTheCentredOneIsLaidOutAgain)
{
    tap(4);
    EXPECT_EQ(dress()->getIndex(), 4);
    expectLayout(4);
    EXPECT_EQ(dress()->getCurrentItem()->getItemType(), 42);
    // Clears the sound of the first tap, so that the one found below comes from tapping the
    // picture already in the centre. The index can't show that second tap, because it stays at 4.
    sounds();
    tap(4);
    EXPECT_EQ(dress()->getIndex(), 4);
    expectLayout(4);
    EXPECT_THAT(sounds(), Contains(turnSound));
}

TEST_F(DressCarousel, ForHalfASecondAfterATurnOrATapTouchesAreIgnored)
{
    // Waits 0.2 seconds, less than the lock, so the index has already changed while touches are
    // still off. The swipe and the tap that follow fall into that time and must leave the index at
    // 3.
    swipe(true, 0.2);
    EXPECT_EQ(dress()->getIndex(), 3);
    EXPECT_FALSE(dress()->isTouchEnabled());
    swipe(true, 0.1);
    tap(1, 0.1);
    EXPECT_EQ(dress()->getIndex(), 3);
    game->wait(DressForm::touchLockTime);
    EXPECT_TRUE(dress()->isTouchEnabled());
    // A tap locks touches just as a swipe does, so the swipe right after it is lost and the index
    // stays at 1 until the lock has run out.
    tap(1, 0.2);
    EXPECT_EQ(dress()->getIndex(), 1);
    swipe(false);
    EXPECT_EQ(dress()->getIndex(), 1);
    game->wait(DressForm::touchLockTime);
    swipe(false);
    EXPECT_EQ(dress()->getIndex(), 0);
}

TEST_F(DressCarousel, TheNecklaceAndTheTiaraBringHerNearAndTheRestShowHerWhole)
{
    // The wish is set to this room and the bubble made by hand, because the loop reads the
    // bubble's position without checking that there is one.
    player().setRandomRoomID(EGameRoom_Dress);
    girl()->CreatePaoPao({0, 0}, 1);
    for (int index : {0, 1, 2, 3, 4, 5, 6})
    {
        // Calls the click handler directly, so no gesture or touch lock comes between the passes.
        // The second's wait lets her reach the new view before the exact comparisons.
        dress()->clickBtnPanelFunc(index);
        game->wait(1);
        // Places 0 and 5 hold tools 36 and 37, as the table of turns above shows. These two bring
        // her near, and the bubble has a place of its own for that view.
        const bool near = index == 0 || index == 5;
        const float scale = near ? KIV_ROLE_SCALE_DRESSNEAR : KIV_ROLE_SCALE_DRESSFARIN;
        EXPECT_FLOAT_EQ(girl()->getLowerPanel()->scale().x, scale) << index;
        EXPECT_FLOAT_EQ(girl()->getUpperPanel()->scale().x, scale) << index;
        EXPECT_EQ(girl()->getPaoPao()->position(), near ? Vec2(-150, 600) : Vec2(-560, 300)) << index;
    }
}

TEST_F(DressCarousel, BackFromTheMakeupRoomSheIsSeenAsTheCentredToolWants)
{
    // One index that wants her near and one that wants her whole, so a return that used a single
    // fixed scale would fail in one of the passes.
    for (const int index : {0, 2})
    {
        tap(index);
        scene()->ExChangeAndBgAndGameForm(EGameRoom_Makeup);
        game->wait(1);
        scene()->ExChangeAndBgAndGameForm(EGameRoom_Dress);
        game->wait(1);
        ASSERT_EQ(dress()->getIndex(), index);
        const float scale = index == 0 ? KIV_ROLE_SCALE_DRESSNEAR : KIV_ROLE_SCALE_DRESSFARIN;
        EXPECT_FLOAT_EQ(girl()->getUpperPanel()->scale().x, scale) << index;
        EXPECT_FLOAT_EQ(girl()->getLowerPanel()->scale().x, scale) << index;
    }
}

TEST_F(DressCarousel, TheRightButtonFinishesTheRoomWhateverIsCentred)
{
    dress()->RightBtnCallBackFunc();
    EXPECT_NE(find(WINDOW_ID_WELLDONE), nullptr);
    EXPECT_EQ(dress()->getIndex(), DressForm::firstIndex);
}

TEST_F(DressCarousel, TheResultNoticeOfAnotherRoomLeavesItAlone)
{
    // The form is open but the current room is another one, and the handler must then do nothing:
    // no move to the finished index, no camera unlocked, no result screen.
    player().setCurrRoomType(EGameRoom_Makeup);
    dress()->TurnToJiesuanFormFuc();
    EXPECT_EQ(dress()->getIndex(), DressForm::firstIndex);
    EXPECT_FALSE(player().getisUnlockCamera());
    EXPECT_EQ(dress()->getResultScreen(), nullptr);
}

TEST_F(DressCarousel, TheFinishedRoomOpensTheStudioAndIgnoresSwipes)
{
    notifications().post(notices::resultScreenDue);
    // Checked without a frame in between, so the handler has to finish its work while the notice
    // is being posted.
    EXPECT_EQ(dress()->getIndex(), DressForm::finishedIndex);
    EXPECT_TRUE(player().getisUnlockCamera());
    EXPECT_NE(dress()->getResultScreen(), nullptr);
    sounds();
    dress()->ScrollToLeftFunc();
    dress()->ScrollToRightFunc();
    // Names picture 2 outright, because swipe() starts from the picture at the current index, and
    // that is now finishedIndex.
    drag(centreOf(2) + Vec2(0, 200), -60, 3);
    EXPECT_EQ(dress()->getIndex(), DressForm::finishedIndex);
    // An ignored swipe must not leave touches locked.
    EXPECT_TRUE(dress()->isTouchEnabled());
    EXPECT_THAT(sounds(), Not(Contains(turnSound)));
}

TEST_F(DressCarousel, AnotherGoStartsWholeOnTheTargetsSheWears)
{
    tap(5);
    // A weak pointer turns null when the tool is destroyed, which shows below that the new go
    // really replaced it and didn't just reset it.
    const Weak<ItemBase> oldTop(dress()->getItem(40));
    MonsterBase* worn = create<MonsterBase>(
        player().getMonsterList()->getMonsterType(EGameRoom_Spa)->begin()->second.front().get());
    // Her panel holds the target as a child, so it outlives the old tool. The new tool has to take
    // it up from there, or she would wear something that no tool could change.
    girl()->getLowerPanel()->addChild(worn);
    oldTop.get()->addMonsterWidget(worn);
    player().setItemUse(EGameItemType(40), EItemUseType_Complete);
    notifications().post(notices::resultScreenDue);
    ASSERT_NE(dress()->getResultScreen(), nullptr);

    dress()->rest();
    game->step();
    EXPECT_EQ(dress()->getIndex(), DressForm::firstIndex);
    expectLayout(DressForm::firstIndex);
    EXPECT_EQ(dress()->getResultScreen(), nullptr);
    EXPECT_TRUE(dress()->getRootNode()->isVisible());
    ItemBase* newTop = dress()->getItem(40);
    ASSERT_NE(newTop, nullptr);
    EXPECT_EQ(oldTop.get(), nullptr);
    // Beside the garment targets of her own file, the one she had on.
    EXPECT_THAT(newTop->getMonsterWidgets(), Contains(worn));
    // The old tool is gone by now, so the current item has to be the new one and not a pointer
    // left from before the restart.
    EXPECT_EQ(dress()->getCurrentItem(), newTop);
    // The carousel takes touches again, and finishing shows a new result screen.
    swipe(true);
    EXPECT_EQ(dress()->getIndex(), 3);
    notifications().post(notices::resultScreenDue);
    EXPECT_NE(dress()->getResultScreen(), nullptr);
}
