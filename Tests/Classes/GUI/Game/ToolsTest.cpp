/*
 * Runs tools and targets through simulated touches and checks what each does to the other. A test
 * hands start() the records of its tools and targets, builds them with makeTool and makeTarget,
 * and moves a finger with drag or the game's down, moveTo and up. A target reaches a tool through
 * the list of tools given to makeTarget, so one target can be shared by several tools. Results are
 * read from the target's status and picture, and from the use state the player keeps for each tool
 * type: None, Used or Complete. Game time passes in wait, step and timed moves, so a check placed
 * between two waits looks at a motion half done.
 */
#include "Classes/GUI/Game/Item/ItemChuifengji.h"
#include "Classes/GUI/Game/Item/ItemGeneral.h"
#include "Classes/GUI/Game/Item/ItemHair.h"
#include "Classes/GUI/Game/Item/ItemQudou.h"
#include "Classes/GUI/Game/Item/ItemReplace.h"
#include "Classes/GUI/Game/Item/ItemTiepian.h"
#include "Classes/GUI/Game/Item/ItemXifaye.h"
#include "Classes/GUI/Game/Item/ItemZhenglian.h"
#include "Classes/GUI/Game/Monster/MonsterChuifengji.h"
#include "Classes/GUI/Game/Monster/MonsterDouDou.h"
#include "Classes/GUI/Game/Monster/MonsterGeneral.h"
#include "Classes/GUI/Game/Monster/MonsterPaomo.h"
#include "Classes/GUI/Game/Monster/MonsterReplace.h"
#include "Classes/GUI/Game/Monster/MonsterShuidi.h"
#include "Classes/GUI/Game/Monster/MonsterShuizi.h"
#include "Classes/GUI/Game/Monster/MonsterTiepian.h"
#include "Classes/GUI/Game/Monster/MonsterYandai.h"
#include "Classes/StoredKeys.h"
#include "Engine/Storage/Store.h"
#include "ToolFixture.h"

#include <typeindex>

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

constexpr auto foam = EGameMonsterType_HairFoam;
constexpr Vec2 middle{320, 480};
constexpr Vec2 toolBar{320, 80};

// Reads the state from the player, not from the tool object, so it also answers for a tool that
// has not been touched yet: EItemUseType_None.
EItemUseType useOf(EGameItemType tool)
{
    return player().getItemUse(tool);
}

} // namespace

using Tools = ToolFixture;

TEST_F(Tools, EachIdAndEachTypeGetsItsKind)
{
    // Records start at id 0, so the tool id -2 tried further down has none and must still come out
    // as an ItemGeneral.
    std::vector<ToolRecord> tools;
    for (int id = 0; id < gameItemTypeCount; ++id)
        tools.push_back({.id = id});
    // The general kind is the fallback: 14 and -2 get it just as 3 and 37 do, while 17, 27 and 35
    // share the replace kind.
    const std::vector<std::pair<int, std::type_index>> targetKinds{
        {0, typeid(MonsterPaomo)},    {5, typeid(MonsterPaomo)},    {2, typeid(MonsterChuifengji)},
        {6, typeid(MonsterShuizi)},   {7, typeid(MonsterShuidi)},   {8, typeid(MonsterDouDou)},
        {11, typeid(MonsterTiepian)}, {13, typeid(MonsterYandai)},  {17, typeid(MonsterReplace)},
        {35, typeid(MonsterReplace)}, {3, typeid(MonsterGeneral)},  {37, typeid(MonsterGeneral)},
        {-2, typeid(MonsterGeneral)}, {14, typeid(MonsterGeneral)}, {27, typeid(MonsterReplace)},
    };
    std::vector<TargetRecord> targets;
    for (const auto& [type, kind] : targetKinds)
        targets.push_back({.type = type, .id = 1});
    // These two types get records as well, because the end of the test looks them up in the
    // monster list before handing them to the factory.
    targets.push_back({.type = EGameMonsterType_Nothing, .id = 1});
    targets.push_back({.type = EGameMonsterType_None, .id = 1});
    start(tools, targets);

    const std::vector<std::pair<int, std::type_index>> toolKinds{
        {0, typeid(ItemXifaye)},   {6, typeid(ItemXifaye)},    {4, typeid(ItemChuifengji)},
        {5, typeid(ItemHair)},     {9, typeid(ItemZhenglian)}, {10, typeid(ItemQudou)},
        {11, typeid(ItemQudou)},   {13, typeid(ItemTiepian)},  {14, typeid(ItemTiepian)},
        {20, typeid(ItemReplace)}, {21, typeid(ItemReplace)},  {35, typeid(ItemReplace)},
        {42, typeid(ItemReplace)}, {44, typeid(ItemReplace)},  {1, typeid(ItemGeneral)},
        {12, typeid(ItemGeneral)}, {43, typeid(ItemGeneral)},  {45, typeid(ItemGeneral)},
        {-2, typeid(ItemGeneral)}, {19, typeid(ItemGeneral)},
    };
    for (const auto& [id, kind] : toolKinds)
    {
        const ItemBase* tool = makeTool(EGameItemType(id), toolBar);
        // This has to stop the test: typeid on a dereferenced null pointer throws instead of
        // failing one check.
        ASSERT_NE(tool, nullptr) << id;
        // Dereferencing matters here. typeid(*tool) names the class that was really built, whereas
        // typeid(tool) would name the pointer type for every id.
        EXPECT_EQ(std::type_index(typeid(*tool)), kind) << "tool " << id;
    }
    EXPECT_EQ(ItemFactory::instance()->Create(EGameItemType_None, nullptr, nullptr), nullptr);
    // Exactly one message may have gathered so far, so this also shows that the tools built above
    // raised no error. Taking the messages empties the log for the targets' half.
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("ItemFactory")));

    for (const auto& [type, kind] : targetKinds)
    {
        const MonsterBase* target = makeTarget(EGameMonsterType(type), 1, middle, {});
        ASSERT_NE(target, nullptr) << type;
        EXPECT_EQ(std::type_index(typeid(*target)), kind) << "type " << type;
    }
    const MonsterList& list = *player().getMonsterList();
    EXPECT_EQ(MonsterFactory::instance()->Create(list.getMonster(EGameRoom_Spa, EGameMonsterType_Nothing, 1)),
              nullptr);
    EXPECT_EQ(MonsterFactory::instance()->Create(list.getMonster(EGameRoom_Spa, EGameMonsterType_None, 1)),
              nullptr);
    // One message for each of the two refused types, and none from the targets built in the loop.
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("MonsterFactory"), HasSubstr("MonsterFactory")));
}

TEST_F(Tools, AFoamBottleIsCompleteOnlyWhenNineTenthsHaveLatheredByTheRelease)
{
    // A hundred records serve all the cases, since the largest puts up ids 1 to 100 and the
    // smaller ones use the first few.
    std::vector<TargetRecord> targets;
    for (int id = 1; id <= 100; ++id)
        targets.push_back({.type = foam, .id = id, .doneNum = -1, .visible = false});
    start({{.id = EGameItemType_Xifaye, .process = EGameItemHitProcessId_Lather}}, targets);

    // The share is lathered / targets and has to lie above nine tenths: 19 of 20 is 0.95 and 91 of
    // 100 is 0.91, both complete, while 90 of 100 is not. With no targets at all, 0 of 0, the
    // bottle must not count as complete either.
    struct Case
    {
        int targets;
        int lathered;
        bool complete;
    };
    // 9 of 10 is 0.89999998 in single precision, which is short of 0.9.
    for (const Case& test : {Case{10, 9, false}, Case{10, 10, true}, Case{20, 19, true}, Case{100, 91, true},
                             Case{100, 90, false}, Case{0, 0, false}})
    {
        // The player outlives each case, so its use states are cleared first. Otherwise the
        // Complete earned by 91 of 100 could still stand when 90 of 100 is judged.
        player().initUseArr();
        ItemBase* bottle = makeTool(EGameItemType_Xifaye, toolBar);
        for (int id = 1; id <= test.targets; ++id)
        {
            // The target is hit by a direct call instead of a drag, which sets the exact number
            // lathered without any travel or animation time.
            MonsterBase* target = makeTarget(foam, id, middle, {bottle});
            if (id <= test.lathered)
                target->onHitStart(bottle, EGameItemHitProcessId_Lather, false);
        }
        // The release is what triggers the judging, so the state is read after this call and not
        // after the last hit.
        bottle->TouchEnd();
        EXPECT_EQ(useOf(EGameItemType_Xifaye) == EItemUseType_Complete, test.complete)
            << test.lathered << " of " << test.targets;
        // The next case puts up targets under the same ids, counting from 1 again, so the old ones
        // have to go first.
        girl->removeAllChildren();
    }
}

TEST_F(Tools, TheBottleLathersTheFoamUnderItAtTheEndOfItsHitAndFliesHome)
{
    // Both foams begin hidden, and being lathered is what makes them show. A visible foam below
    // therefore means a finished hit.
    start({{.id = EGameItemType_Xifaye, .process = EGameItemHitProcessId_Lather}},
          {{.type = foam, .id = 1, .doneNum = -1, .visible = false},
           {.type = foam, .id = 2, .doneNum = -1, .visible = false}});
    ItemBase* bottle = makeTool(EGameItemType_Xifaye, toolBar);
    // The foams stand 250 apart, so that a stroke to the first leaves the second alone.
    MonsterBase* near = makeTarget(foam, 1, {200, 500}, {bottle});
    MonsterBase* far = makeTarget(foam, 2, {450, 500}, {bottle});

    // Without a touch animation of its own, the bottle hits as its still picture.
    game->down(toolBar);
    // The press gets a frame of its own before the finger moves.
    game->step();
    // fingerFor turns a place on the target into the place for the finger, because the part of the
    // tool that works is not where the finger holds it.
    game->moveTo(fingerFor(bottle, near->worldPosition()), 0.3);
    EXPECT_TRUE(bottle->getTimeline()->isPlaying());
    EXPECT_EQ(bottle->getToolImage()->opacity(), 255);
    EXPECT_FALSE(bottle->getAnimationNode()->isVisible());
    // The finger stays down long enough for the hit to run to its end, which is when the foam
    // appears.
    game->wait(0.5);
    game->up();
    game->step();
    EXPECT_TRUE(near->getMonsterVisual());
    EXPECT_TRUE(near->getImage()->isVisible());
    EXPECT_EQ(near->getMonsterStatus(), EMonsterStatus_Reacted);
    EXPECT_FALSE(far->getMonsterVisual());
    // One foam of two is half, well short of nine tenths, so the bottle is used but not complete.
    EXPECT_EQ(useOf(EGameItemType_Xifaye), EItemUseType_Used);

    // Enough time for the flight home. The next drag then begins with the bottle back at its own
    // place.
    game->wait(0.6);
    EXPECT_EQ(bottle->getToolImage()->position(), toolBar);
    EXPECT_EQ(bottle->getToolImage()->opacity(), 255);
    EXPECT_FALSE(bottle->getAnimationNode()->isVisible());

    drag(bottle, fingerFor(bottle, far->worldPosition()));
    EXPECT_TRUE(far->getMonsterVisual());
    // The second foam makes it two of two, and the same bottle goes from Used to Complete.
    EXPECT_EQ(useOf(EGameItemType_Xifaye), EItemUseType_Complete);
}

// A tool meets a target where the player sees it: the picture's box on the screen, at its scale, around the
// target's place; not a box of the picture's unscaled size that starts at that place.
TEST_F(Tools, AToolMeetsATargetWhereItsPictureIsSeen)
{
    start({{.id = EGameItemType_Xifaye, .process = EGameItemHitProcessId_Lather}},
          {{.type = foam, .id = 1, .doneNum = -1, .visible = false, .scale = 20}});
    ItemBase* bottle = makeTool(EGameItemType_Xifaye, toolBar);
    MonsterBase* spot = makeTarget(foam, 1, middle, {bottle});
    // The box is taken from the picture as it stands in the world, with its scale applied, and
    // both probe points are measured from its corners.
    const Rect seen = spot->getImage()->worldBox();
    // With a width above 60, a point 5 in from the left edge lies more than 25 left of the
    // picture's middle, so a hit there cannot be mistaken for one at the middle.
    ASSERT_GT(seen.size.width, 60);

    // The bottle jumps to a place and moves on by a hair, so that the place is the one tested.
    const auto rest = [&](Vec2 point) {
        game->down(toolBar);
        game->step();
        game->moveTo(fingerFor(bottle, point));
        game->moveTo(fingerFor(bottle, point) + Vec2(1, 0));
        game->wait(0.5);
        game->up();
        // The bottle must be home again, since the next call presses at toolBar to pick it up.
        game->wait(0.6);
    };
    // The miss is tried first. A hit makes the spot visible for good, after which a miss could no
    // longer be told apart.
    rest({seen.maxX() + 30, seen.maxY() + 30});
    EXPECT_FALSE(spot->getMonsterVisual()) << "beyond the picture's upper right";
    rest({seen.minX() + 5, seen.minY() + 5});
    EXPECT_TRUE(spot->getMonsterVisual()) << "on the picture's lower left, left of and below its place";
}

TEST_F(Tools, AFinishedTargetLeavesEveryToolAndTheListOfTargets)
{
    const auto plain = EGameMonsterType(3);
    // With doneNum at 1 a single hit finishes a target, where the foam's -1 let it stay after
    // being hit.
    start({{.id = 15, .process = EGameItemHitProcessId_Count},
           {.id = 17, .process = EGameItemHitProcessId_Count}},
          {{.type = plain, .id = 1, .doneNum = 1}, {.type = plain, .id = 2, .doneNum = 1}});
    ItemBase* tweezers = makeTool(EGameItemType(15), toolBar);
    ItemBase* pad = makeTool(EGameItemType(17), {500, 80});
    // Held weakly because the hit destroys this target. A plain pointer would be left dangling,
    // whereas this one turns false. The target is listed with both tools, the smudge with the pad
    // alone.
    Weak<MonsterBase> hair = makeTarget(plain, 1, middle, {tweezers, pad});
    MonsterBase* smudge = makeTarget(plain, 2, {500, 700}, {pad});

    drag(tweezers, fingerFor(tweezers, middle));
    EXPECT_FALSE(hair);
    // The tweezers did the work, yet the pad's list has to lose the target too, or it would keep a
    // pointer to a destroyed object. The record in the player's monster list goes as well.
    EXPECT_THAT(tweezers->getMonsterWidgets(), IsEmpty());
    EXPECT_THAT(pad->getMonsterWidgets(), ElementsAre(smudge));
    EXPECT_EQ(player().getMonsterList()->getMonster(EGameRoom_Spa, plain, 1), nullptr);
    // The tweezers have no target left and are complete. The pad lost a target without being used,
    // so its state stays None.
    EXPECT_EQ(useOf(EGameItemType(15)), EItemUseType_Complete);
    EXPECT_EQ(useOf(EGameItemType(17)), EItemUseType_None);

    // Where the finished target was, the other tool finds nothing.
    drag(pad, fingerFor(pad, middle));
    // Passing over an empty place does not even count as use: the state stays None instead of
    // becoming Used.
    EXPECT_EQ(useOf(EGameItemType(17)), EItemUseType_None);
    EXPECT_EQ(pad->getCurrentMonster(), nullptr);
}

TEST_F(Tools, ATouchThatCatchesAToolOnItsWayHomeKeepsItUnderTheFinger)
{
    start({{.id = 15}}, {});
    ItemBase* tool = makeTool(EGameItemType(15), toolBar);
    drag(tool, middle, 0.2, 0.1);
    // Stops partway through the flight, which takes up to 0.6 seconds, so that the tool is caught
    // between the middle and its slot.
    game->wait(0.1);
    const Vec2 caught = tool->getToolImage()->worldPosition();
    // Makes sure that the tool is still on its way. Had it already landed, the press would be an
    // ordinary one and the test would prove nothing.
    ASSERT_GT(caught.y, toolBar.y + 20);
    game->down(caught);
    // Long enough for the flight to have ended. If it still ran beneath the finger, the tool would
    // be at toolBar by now.
    game->wait(0.6);
    EXPECT_LT(distanceBetween(tool->getToolImage()->worldPosition(), caught), 1);
    EXPECT_EQ(tool->getState(), EItemState_Held);
    game->up();
    game->wait(0.6);
    EXPECT_EQ(tool->getToolImage()->position(), toolBar);
}

TEST_F(Tools, TheMoveRangeHoldsTheToolAndOneWithoutWidthLetsItGoAnywhere)
{
    // The range reads as x, y, width and height. {100,200,300,0} lets x run from 100 to 100 + 300
    // = 400 and pins y to 200, since a height of 0 leaves no room. The second tool is given no
    // range.
    start({{.id = 15, .moveRange = "{100,200,300,0}"}, {.id = 17}}, {});
    ItemBase* pinned = makeTool(EGameItemType(15), toolBar);
    ItemBase* free = makeTool(EGameItemType(17), toolBar);
    for (const auto& [from, to] : std::vector<std::pair<Vec2, Vec2>>{
             {{0, 0}, {100, 200}}, {{500, 900}, {400, 200}}, {{250, 10}, {250, 200}}})
    {
        Vec2 position = from;
        // The position is corrected in place: (500, 900) becomes (400, 200), while (250, 10) keeps
        // its x and becomes (250, 200). It is therefore set back to the start before the other
        // tool is asked.
        pinned->CheckItemMoveRange(position);
        EXPECT_EQ(position, to);
        position = from;
        free->CheckItemMoveRange(position);
        EXPECT_EQ(position, from);
    }
}

TEST_F(Tools, APatchSticksToTheFirstBareSpotAndOneThatMeetsNothingSlidesBackToItsSlot)
{
    const auto spot = EGameMonsterType_PatchSpot;
    // Both patches are given both spots, so either may go on either cheek, and a spot taken by one
    // is taken for the other.
    start({{.id = EGameItemType_Tiepian1, .process = EGameItemHitProcessId_StickPatch},
           {.id = EGameItemType_Tiepian2, .process = EGameItemHitProcessId_StickPatch}},
          {{.type = spot, .id = 1, .doneNum = -1, .visible = false},
           {.type = spot, .id = 2, .doneNum = -1, .visible = false}});
    ItemBase* left = makeTool(EGameItemType_Tiepian1, {200, 80});
    ItemBase* right = makeTool(EGameItemType_Tiepian2, {440, 80});
    MonsterBase* leftCheek = makeTarget(spot, 1, {200, 500}, {left, right});
    MonsterBase* rightCheek = makeTarget(spot, 2, {440, 500}, {left, right});

    // Let go over nothing, it slides down and fades, then grows back in its slot.
    drag(left, {200, 300}, 0.3, 0.1);
    // A look in the middle of the slide: the patch is already below the height of 300 where it was
    // let go, and partly faded.
    game->wait(0.25);
    EXPECT_LT(left->getToolImage()->position().y, 300);
    EXPECT_LT(left->getToolImage()->opacity(), 255);
    game->wait(1.0);
    EXPECT_EQ(left->getToolImage()->position(), Vec2(200, 80));
    EXPECT_EQ(left->getToolImage()->opacity(), 255);
    EXPECT_FLOAT_EQ(left->getToolImage()->scale().x, 1.0f);

    // Dragged on past the spot, it stays on the spot, and sticks.
    drag(left, fingerFor(left, leftCheek->worldPosition()) + Vec2(0, 200), 0.6);
    EXPECT_TRUE(leftCheek->getMonsterVisual());
    EXPECT_EQ(leftCheek->getMonsterStatus(), EMonsterStatus_Reacted);
    // One of the two spots is still bare, so the patch counts as used, not complete.
    EXPECT_EQ(useOf(EGameItemType_Tiepian1), EItemUseType_Used);

    // The other patch stops on the stuck one without a hit, and so misses.
    game->down(right->getToolImage()->worldPosition());
    game->step();
    game->moveTo(fingerFor(right, leftCheek->worldPosition()), 0.3);
    game->moveTo(fingerFor(right, leftCheek->worldPosition()) + Vec2(0, 200), 0.3);
    // Still Held although it touches a spot: a patch that had stuck would have left the finger.
    EXPECT_EQ(right->getState(), EItemState_Held);
    // The finger went 200 beyond the spot, but the patch stayed below the place where it would
    // cover the spot, so the stuck patch blocks it.
    EXPECT_LT(right->getToolImage()->position().y, fingerFor(right, leftCheek->worldPosition()).y);
    game->up();
    game->wait(1.5);
    EXPECT_EQ(right->getToolImage()->position(), Vec2(440, 80));

    drag(right, fingerFor(right, rightCheek->worldPosition()));
    EXPECT_TRUE(rightCheek->getMonsterVisual());
    // Now both spots are covered. Completion is booked for the patch that covered the last one,
    // while the first patch was left at Used.
    EXPECT_EQ(useOf(EGameItemType_Tiepian2), EItemUseType_Complete);
}

TEST_F(Tools, TheSpotToolsTakeTurnsAndEachPassesFreelyOverWhatIsNotItsOwn)
{
    const auto pimple = EGameMonsterType_Pimple;
    // The order is carried by the pimple's status: the squeezer takes it from Initial to Reacted,
    // and the fader works from Reacted onwards. Each tool has its own process id, which tells the
    // target what is being done to it.
    start({{.id = EGameItemType_Qudou1, .process = EGameItemHitProcessId_Squeeze},
           {.id = EGameItemType_Qudou2, .process = EGameItemHitProcessId_Fade}},
          {{.type = pimple, .id = 1, .doneNum = 1}});
    ItemBase* squeezer = makeTool(EGameItemType_Qudou1, {200, 80});
    ItemBase* fader = makeTool(EGameItemType_Qudou2, {440, 80});
    MonsterBase* target = makeTarget(pimple, 1, middle, {squeezer, fader});

    // The wrong tool goes first. It leaves the pimple as it was, but the stroke still counts as
    // use of the tool.
    drag(fader, fingerFor(fader, middle));
    EXPECT_EQ(target->getMonsterStatus(), EMonsterStatus_Initial);
    EXPECT_EQ(useOf(EGameItemType_Qudou2), EItemUseType_Used);

    drag(squeezer, fingerFor(squeezer, middle));
    EXPECT_EQ(target->getMonsterStatus(), EMonsterStatus_Reacted);
    // There is one pimple, so squeezing it completes this tool although the pimple is still there
    // for the fader.
    EXPECT_EQ(useOf(EGameItemType_Qudou1), EItemUseType_Complete);

    // Over the squeezed pimple the first tool is not held back.
    game->down(squeezer->getToolImage()->worldPosition());
    // The finger ends 150 above the pimple and the tool has to arrive with it, within 1. A tool
    // held back by its target, as the patches are, would lag behind.
    game->moveTo(fingerFor(squeezer, middle) + Vec2(0, 150), 0.4);
    EXPECT_LT(
        distanceBetween(squeezer->getToolImage()->position(), fingerFor(squeezer, middle) + Vec2(0, 150)), 1);
    game->up();

    drag(fader, fingerFor(fader, middle));
    // Completion comes as soon as the fading starts. The picture needs up to another second to
    // reach an opacity of 0.
    EXPECT_EQ(target->getMonsterStatus(), EMonsterStatus_Fading);
    EXPECT_EQ(useOf(EGameItemType_Qudou2), EItemUseType_Complete);
    game->wait(1);
    EXPECT_EQ(target->getImage()->opacity(), 0);
}

TEST_F(Tools, TheHairDryerBlowsTheDropsAwayAndIsCompleteOnceNoneIsLeft)
{
    const auto drop = EGameMonsterType_WetHair;
    start({{.id = EGameItemType_Chuifengji, .process = EGameItemHitProcessId_BlowDry},
           {.id = EGameItemType_Hair, .process = EGameItemHitProcessId_BlowDry}},
          {{.type = drop, .id = 1, .doneNum = -1, .visible = false},
           {.type = drop, .id = 2, .doneNum = -1, .visible = false}});
    ItemBase* dryer = makeTool(EGameItemType_Chuifengji, {200, 80});
    ItemBase* tie = makeTool(EGameItemType_Hair, {440, 80});
    MonsterBase* first = makeTarget(drop, 1, {200, 600}, {dryer, tie});
    MonsterBase* second = makeTarget(drop, 2, {440, 600}, {dryer, tie});
    // The drops are recorded as hidden, and this call is what shows them. Without it the dryer
    // would find nothing to blow away.
    dryer->initMonsterImage(false);
    EXPECT_TRUE(first->getMonsterVisual() && second->getMonsterVisual());

    drag(dryer, fingerFor(dryer, first->worldPosition()), 0.3, 0.3);
    EXPECT_EQ(first->getMonsterStatus(), EMonsterStatus_Reacted);
    EXPECT_FALSE(first->getImage()->isVisible());
    // The second drop is still wet, so the dryer is merely used.
    EXPECT_EQ(useOf(EGameItemType_Chuifengji), EItemUseType_Used);

    drag(dryer, fingerFor(dryer, second->worldPosition()), 0.3, 0.3);
    EXPECT_FALSE(second->getMonsterVisual());
    // The last drop is gone; the next pass finds every drop hidden.
    drag(dryer, fingerFor(dryer, second->worldPosition()), 0.3, 0.3);
    EXPECT_EQ(useOf(EGameItemType_Chuifengji), EItemUseType_Complete);

    // Paging back makes the hair wet again and the dryer unused; the hair tie hides the drops and is
    // complete at its first touch.
    dryer->initMonsterImage(false);
    // The same call that brings the drops back also clears the dryer's state, so a Complete from
    // the earlier strokes does not last.
    EXPECT_EQ(useOf(EGameItemType_Chuifengji), EItemUseType_None);
    EXPECT_TRUE(first->getMonsterVisual());
    drag(tie, fingerFor(tie, first->worldPosition()), 0.3, 0.3);
    EXPECT_EQ(useOf(EGameItemType_Hair), EItemUseType_Complete);
    // A touch on the first drop hides both, unlike the dryer, which takes them one by one.
    EXPECT_FALSE(first->getMonsterVisual() || second->getMonsterVisual());
}

TEST_F(Tools, NoSoundOutlastsTheTouchNorARoomLeftMidStroke)
{
    // 110 loops the hair dryer's sound.
    start({{.id = EGameItemType_Chuifengji, .sounds = "{110,-1,-1,-1}"}}, {});
    ItemBase* dryer = makeTool(EGameItemType_Chuifengji, toolBar);
    game->down(toolBar);
    game->moveTo(middle, 0.2);
    EXPECT_THAT(game->sounds().loops(), SizeIs(1));
    game->up();
    // The loop is checked after one more frame, not directly after the lift.
    game->step();
    EXPECT_THAT(game->sounds().loops(), IsEmpty());

    // Lets the dryer get home, so that the second press at toolBar finds it there.
    game->wait(0.6);
    game->down(toolBar);
    game->moveTo(middle, 0.2);
    EXPECT_THAT(game->sounds().loops(), SizeIs(1));
    // Shows whether the tool is really destroyed when its stage goes, and not kept alive by
    // something such as the touch in progress.
    Weak<ItemBase> gone = dryer;
    stage->removeFromParent();
    game->step();
    EXPECT_FALSE(gone);
    EXPECT_THAT(game->sounds().loops(), IsEmpty());
    // The finger is still down, so its move and lift go on arriving after the tool has been
    // destroyed. Neither may reach the dead object.
    game->moveTo(toolBar, 0.2);
    game->up();
    game->step();
}

namespace
{

// A paint area that notes what the tool asks of it.
class NotingPaint : public MonsterBase
{
public:
    using MonsterBase::MonsterBase;

    // Returns true so that the tool takes the step as painted, and keeps the point in place of
    // drawing anything.
    bool DrawBoard(const Vec2& point) override
    {
        steps.push_back(point);
        return true;
    }
    void SetBrushOrEraser(bool paint) override { modes.push_back(paint); }
    // Counts how often the tool asks, and answers with whatever the test has set, so that no real
    // pixels have to be painted to reach completion.
    bool getCurrMonsterGraphicsNotZeroPixel() override
    {
        ++coverageTests;
        return covered;
    }

    // These two open inherited stroke state to the test, which could not read it from outside the
    // class.
    bool isDrawing() const { return _drawing; }
    Vec2 strokeStart() const { return _lastStrokePoint; }

    std::vector<Vec2> steps;
    std::vector<bool> modes;
    int coverageTests = 0;
    bool covered = false;
};

} // namespace

TEST_F(Tools, APaintToolStrokesItsAreasFreelyAndIsJudgedOnlyAsTheFingerLifts)
{
    const auto area = EGameMonsterType(3);
    // The trigger starts at (10, 20) and measures 40 by 40, so its middle is (10 + 20, 20 + 20) =
    // (30, 40). That is the point from which reach is worked out below.
    start({{.id = EGameItemType_Hufasu,
            .sounds = "{-1,6,-1,-1}",
            .trigger = "{10,20,40,40}",
            .graphics = 0,
            .brush = 1}},
          {{.type = area, .id = 1, .doneNum = -1, .boardMode = EGraphicsBoardMode_Color}});
    ItemBase* brush = makeTool(EGameItemType_Hufasu, toolBar);
    // Built by hand, since makeTarget would go through the factory and give type 3 its general
    // kind. The steps that follow do the rest: hang it on the girl, place it and list it with the
    // brush.
    auto* cream = create<NotingPaint>(player().getMonsterList()->getMonster(EGameRoom_Spa, area, 1));
    girl->addChild(cream);
    cream->setPosition(middle);
    brush->addMonsterWidget(cream);
    // The stroke is where the middle of the trigger is, with the picture's anchor under the finger.
    const Vec2 reach = Vec2(30, 40) - brush->getToolImage()->size().center();

    game->down(toolBar);
    game->step();
    // The brush sets its mode once, at the press, before any stroke is drawn.
    EXPECT_THAT(cream->modes, ElementsAre(true));
    EXPECT_TRUE(cream->isDrawing());
    EXPECT_EQ(cream->strokeStart(), toolBar + reach);
    // Throws away what the press started, so that the count below covers the stroke alone.
    game->sounds().takeStarted();
    game->moveTo(middle, 1.5);
    EXPECT_EQ(useOf(EGameItemType_Hufasu), EItemUseType_Used);
    EXPECT_EQ(cream->steps.back(), middle + reach);
    // Nothing holds a tool back over paint, and its sound comes at most once a second.
    EXPECT_EQ(brush->getToolImage()->position(), middle);
    // The stroke lasts 1.5 seconds, which at one sound a second has room for one early on and one
    // more a second later.
    EXPECT_THAT(game->sounds().takeStarted(), SizeIs(2));
    // Coverage is not tested while the finger moves, however many steps are drawn.
    EXPECT_EQ(cream->coverageTests, 0);
    game->up();
    game->step();
    EXPECT_FALSE(cream->isDrawing());
    // Lifting the finger costs exactly one test. The area answers that it is not covered, so the
    // brush stays at Used.
    EXPECT_EQ(cream->coverageTests, 1);
    EXPECT_EQ(useOf(EGameItemType_Hufasu), EItemUseType_Used);

    cream->covered = true;
    // The first of these strokes brings the count from 1 to 2 and completes the brush. The second
    // must not ask again, which is why the count is still 2 at the end.
    for (int stroke = 0; stroke < 2; ++stroke)
    {
        game->wait(0.6);
        drag(brush, middle, 0.2, 0.1);
    }
    EXPECT_EQ(useOf(EGameItemType_Hufasu), EItemUseType_Complete);
    EXPECT_EQ(cream->coverageTests, 2);
}

TEST_F(Tools, AGarmentGoesOnTheTargetsOfItsFlagAndTheOnePieceStandsInForTheTop)
{
    // What matters in these entries is the flag: 300 carries 1 and 301 carries 2, matching the two
    // garment targets below, while 170 carries 0 and matches neither.
    replaceAsset("res/Config/ItemSubMenu.json", R"([
        {"ID": 170, "Icon": "NA", "Image": "NA", "ItemImage": "NA", "MissionIcon": "NA", "Flag": 0, "Lock": 0,
         "Price": 0, "Scale": 10, "TextureResType": 0, "Room": 2, "EPorpUI": 0, "Weight": 0},
        {"ID": 300, "Icon": "NA", "Image": "res/spa/spa_tool_2.png", "ItemImage": "NA", "MissionIcon": "NA",
         "Flag": 1, "Lock": 0, "Price": 0, "Scale": 10, "TextureResType": 0, "Room": 2, "EPorpUI": 0, "Weight": 0},
        {"ID": 301, "Icon": "NA", "Image": "res/spa/spa_tool_3.png", "ItemImage": "NA", "MissionIcon": "NA",
         "Flag": 2, "Lock": 0, "Price": 0, "Scale": 10, "TextureResType": 0, "Room": 2, "EPorpUI": 0, "Weight": 0}])");
    const auto garment = EGameMonsterType(28);
    start({{.id = 35, .animated = false},
           {.id = EGameItemType_Skirt, .animated = false},
           {.id = EGameItemType_OnePiece, .animated = false}},
          {{.type = garment, .id = 1, .flag = 1}, {.type = garment, .id = 2, .flag = 2}});
    ItemBase* shoes = makeTool(EGameItemType(35), {100, 80});
    ItemBase* skirt = makeTool(EGameItemType_Skirt, {320, 80});
    ItemBase* dress = makeTool(EGameItemType_OnePiece, {540, 80});
    MonsterBase* first = makeTarget(garment, 1, {250, 480}, {shoes, skirt, dress});
    MonsterBase* second = makeTarget(garment, 2, {390, 480}, {shoes, skirt, dress});

    // Taking off hides both targets and still completes the tool, so wearing nothing counts as a
    // choice made.
    shoes->RefreshItemAndMonsterImage(ItemReplace::takeOffEntry);
    EXPECT_FALSE(first->getImage()->isVisible() || second->getImage()->isVisible());
    EXPECT_EQ(useOf(EGameItemType(35)), EItemUseType_Complete);

    // Entry 300 has flag 1, so the first target shows and the second is hidden. The choice is also
    // stored under onePieceOn.
    dress->RefreshItemAndMonsterImage(300);
    EXPECT_TRUE(first->getImage()->isVisible());
    EXPECT_FALSE(second->getImage()->isVisible());
    EXPECT_TRUE(store().getBool(keys::onePieceOn));
    // Entry 301 has flag 2 and shows the second target. Because the one piece was on, the first
    // target, which it had filled, is hidden and the stored mark is cleared.
    skirt->RefreshItemAndMonsterImage(301);
    EXPECT_FALSE(first->getImage()->isVisible());
    EXPECT_TRUE(second->getImage()->isVisible());
    EXPECT_FALSE(store().getBool(keys::onePieceOn));
    EXPECT_EQ(useOf(EGameItemType_Skirt), EItemUseType_Complete);

    // A piece is chosen, never dragged.
    const Vec2 home = skirt->getToolImage()->position();
    game->down({320, 80});
    game->moveTo(middle, 0.3);
    // Checked with the finger still down, so that a piece which followed it and then flew home
    // would not slip through.
    EXPECT_EQ(skirt->getToolImage()->position(), home);
    game->up();
}
