/*
 * Drives tools and targets in the real game and checks what a hit does to the target's picture,
 * its remaining count and the tool's state. start() comes first in each test, since it writes the
 * records, launches the game and makes the stage that makeTool and makeTarget add to. makeTarget
 * also hands the target to its tools; a finished target usually leaves that list, and the player's
 * use state for the tool follows from what remains. Some tests call onHitStart directly, while
 * others drag the tool so that the hit comes from touches.
 */
#include "Classes/GUI/Game/Monster/MonsterChuifengji.h"
#include "Classes/GUI/Game/Monster/MonsterYandai.h"
#include "Engine/Animation/Skeleton.h"
#include "ToolFixture.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

constexpr auto plain = EGameMonsterType(3);
constexpr Vec2 middle{320, 480};
constexpr Vec2 toolBar{320, 80};

} // namespace

using Targets = ToolFixture;

TEST_F(Targets, AnAnimatedHitIgnoresTheNextUntilItEnds)
{
    start({{.id = 15}}, {{.type = plain, .id = 1, .doneNum = 3}, {.type = plain, .id = 2, .doneNum = 3}});
    ItemBase* tool = makeTool(EGameItemType(15), toolBar);
    MonsterBase* fading = makeTarget(plain, 1, middle, {tool});
    MonsterBase* shrinking = makeTarget(plain, 2, {320, 700}, {tool});

    fading->onHitStart(tool, EGameItemHitProcessId_Fade, false);
    game->wait(0.2);
    // This hit falls inside the running fade and is dropped, so the count goes from 3 to 2 and not
    // to 1.
    fading->onHitStart(tool, EGameItemHitProcessId_Fade, false);
    EXPECT_EQ(fading->getDoneNum(), 2);
    game->wait(0.4);
    // Opacity follows the share of hits left: 255 * 2 / 3 = 170.
    EXPECT_EQ(fading->getImage()->opacity(), 170);

    // The scale also follows the hits left, 2 of 3 and then 1 of 3. Each wait outlasts the
    // animation, or the following hit would be ignored.
    for (float scale : {2.0f / 3, 1.0f / 3})
    {
        shrinking->onHitStart(tool, EGameItemHitProcessId_Shrink, false);
        game->wait(0.6);
        EXPECT_NEAR(shrinking->getImage()->scale().x, scale, 1e-4);
    }
    shrinking->onHitStart(tool, EGameItemHitProcessId_Shrink, false);
    game->wait(0.6);
    // The third hit finishes the shrinking target, which leaves the tool. The fading one is still
    // there, so the tool counts as used but not complete.
    EXPECT_THAT(tool->getMonsterWidgets(), ElementsAre(fading));
    EXPECT_EQ(player().getItemUse(15), EItemUseType_Used);
}

TEST_F(Targets, ShrinkingAndPoppingInGoToAbsoluteSizesWhateverTheRecordScale)
{
    // A record scale of 5 shows the picture at 0.5, which tells absolute sizes from relative ones:
    // a relative shrink would end at 0.5 * 2 / 3, about 0.33, where 0.67 is expected.
    start({{.id = 15}},
          {{.type = plain, .id = 1, .doneNum = 3, .scale = 5},
           {.type = EGameMonsterType_HairFoam, .id = 2, .doneNum = -1, .visible = false, .scale = 5},
           {.type = EGameMonsterType_Drop, .id = 3, .doneNum = -1, .visible = false, .scale = 5},
           {.type = EGameMonsterType_WetHair, .id = 4, .doneNum = -1, .visible = false, .scale = 5}});
    ItemBase* tool = makeTool(EGameItemType(15), toolBar);
    MonsterBase* shrinking = makeTarget(plain, 1, middle, {tool});
    MonsterBase* foam = makeTarget(EGameMonsterType_HairFoam, 2, {200, 600}, {tool});
    MonsterBase* drop = makeTarget(EGameMonsterType_Drop, 3, {440, 600}, {tool});
    MonsterBase* wetHair = makeTarget(EGameMonsterType_WetHair, 4, {320, 750}, {tool});
    EXPECT_FLOAT_EQ(shrinking->getImage()->scale().x, 0.5f);

    shrinking->onHitStart(tool, EGameItemHitProcessId_Shrink, false);
    foam->onHitStart(tool, EGameItemHitProcessId_Lather, false);
    drop->onHitStart(tool, EGameItemHitProcessId_Rinse, false);
    // The wet hair drop is popped in by RefreshMonster, the other two by hits, and all must follow
    // the same curve.
    wetHair->RefreshMonster(true);
    game->wait(0.5);
    EXPECT_NEAR(shrinking->getImage()->scale().x, 2.0f / 3, 1e-4);
    // Half a second in, the pop is at its overshoot of 1.2; after a full second it has settled at
    // 1.0, not at the record's 0.5.
    for (const MonsterBase* popping : {foam, drop, wetHair})
        EXPECT_NEAR(popping->getImage()->scale().x, 1.2f, 2e-2) << popping->getMonster()->getMType();
    game->wait(0.5);
    for (const MonsterBase* popping : {foam, drop, wetHair})
        EXPECT_NEAR(popping->getImage()->scale().x, 1.0f, 1e-2) << popping->getMonster()->getMType();
}

TEST_F(Targets, SlidingAwayWaitsForTheLastHitAndCountingFinishesOnTheNextSteps)
{
    start({{.id = 15}}, {{.type = plain, .id = 1, .doneNum = 3}, {.type = plain, .id = 2, .doneNum = 1}});
    ItemBase* tool = makeTool(EGameItemType(15), toolBar);
    MonsterBase* sliding = makeTarget(plain, 1, middle, {tool});
    // The weak pointer turns false once the target is destroyed, so the test can watch its end
    // without keeping it alive.
    Weak<MonsterBase> counted = makeTarget(plain, 2, {320, 700}, {tool});

    // Two of three hits only count down, from 3 to 1, and leave the picture where it was.
    for (int hit = 0; hit < 2; ++hit)
    {
        sliding->onHitStart(tool, EGameItemHitProcessId_SlideAway, false);
        game->wait(0.3);
        EXPECT_EQ(sliding->getImage()->position(), Vec2());
        EXPECT_FLOAT_EQ(sliding->getImage()->scale().x, 1);
    }
    EXPECT_EQ(sliding->getDoneNum(), 1);

    // The end is spread over steps: the hit itself leaves the picture visible, the next step hides
    // it, and two steps later the target is gone.
    counted->onHitStart(tool, EGameItemHitProcessId_Count, false);
    EXPECT_TRUE(counted->getImage()->isVisible());
    game->step();
    EXPECT_FALSE(counted->getImage()->isVisible());
    // The tool still sees it until the step after.
    EXPECT_THAT(tool->getMonsterWidgets(), SizeIs(2));
    game->step(2);
    EXPECT_FALSE(counted);

    sliding->onHitStart(tool, EGameItemHitProcessId_SlideAway, false);
    // With the counted target already gone, the last slide empties the tool's list, which makes
    // the tool complete.
    game->wait(0.4);
    EXPECT_THAT(tool->getMonsterWidgets(), IsEmpty());
    EXPECT_EQ(player().getItemUse(15), EItemUseType_Complete);
}

TEST_F(Targets, ACompletingHitEndsTheDragAndLeavesTheTargetWithTheTool)
{
    start({{.id = 15, .process = EGameItemHitProcessId_Complete}}, {{.type = plain, .id = 1, .doneNum = 1}});
    ItemBase* tool = makeTool(EGameItemType(15), toolBar);
    MonsterBase* target = makeTarget(plain, 1, middle, {tool});
    game->down(toolBar);
    // The finger is not put on the target itself: fingerFor shifts it so that the middle of the
    // tool's trigger area lands there.
    game->moveTo(fingerFor(tool, middle), 0.2);
    game->wait(ToolFixture::hitSeconds + 0.1);
    EXPECT_FALSE(target->getImage()->isVisible());
    // The target is hidden as soon as the hit animation is over, but the tool is marked complete
    // only later, so code that reads the use state at this moment still sees none.
    EXPECT_EQ(player().getItemUse(15), EItemUseType_None);
    game->wait(0.5);
    EXPECT_EQ(player().getItemUse(15), EItemUseType_Complete);
    // The finger is still down here; the tool went idle by itself, and the release below must do
    // no harm.
    EXPECT_EQ(tool->getState(), EItemState_Idle);
    EXPECT_THAT(tool->getMonsterWidgets(), ElementsAre(target));
    game->up();
    game->step();
}

TEST_F(Targets, AWetHairDropCyclesUntilItIsBlownAway)
{
    const auto drop = EGameMonsterType_WetHair;
    start({{.id = EGameItemType_Chuifengji}}, {{.type = drop, .id = 1, .doneNum = -1, .visible = false},
                                               {.type = drop, .id = 2, .doneNum = -1, .visible = false}});
    ItemBase* dryer = makeTool(EGameItemType_Chuifengji, toolBar);
    MonsterBase* cycling = makeTarget(drop, 1, middle, {dryer});
    MonsterBase* off = makeTarget(drop, 2, {320, 700}, {dryer});

    // Times from here on: 1.5 seconds is mid-cycle, with the drop fading and sliding down. The
    // loop then looks at 3.2 and 6.2 seconds, just after each new pop, and ends at 7.5, mid-cycle
    // again.
    cycling->RefreshMonster(true);
    game->wait(1.5);
    EXPECT_LT(cycling->getImage()->opacity(), 255);
    EXPECT_LT(cycling->getImage()->position().y, 0);
    // Popped in again after three seconds, and again after six.
    for (int round = 0; round < 2; ++round)
    {
        game->wait(1.7);
        EXPECT_TRUE(cycling->getImage()->isVisible());
        EXPECT_EQ(cycling->getImage()->opacity(), 255);
        EXPECT_EQ(cycling->getImage()->position(), Vec2());
        game->wait(1.3);
    }

    // This drop was never refreshed and is still hidden, so the blow finds nothing to react to and
    // its status stays initial.
    off->onHitStart(dryer, EGameItemHitProcessId_BlowDry, false);
    EXPECT_EQ(off->getMonsterStatus(), EMonsterStatus_Initial);

    cycling->onHitStart(dryer, EGameItemHitProcessId_BlowDry, false);
    EXPECT_EQ(cycling->getMonsterStatus(), EMonsterStatus_Reacted);
    // The splash is recognised by type, as a Skeleton among the target's children. The matcher is
    // kept in a variable so that its absence can be checked with the same rule.
    const auto splash = Contains(
        Truly([](const Ptr<Node>& child) { return dynamic_cast<Skeleton*>(child.get()) != nullptr; }));
    EXPECT_THAT(cycling->children(), splash);
    // The splash goes once it has played, so that blow after blow adds nothing that stays.
    game->wait(4);
    EXPECT_THAT(cycling->children(), Not(splash));
    // The four seconds waited are longer than the drop's cycle of three, so a cycle still running
    // would have popped it in again.
    EXPECT_FALSE(cycling->getImage()->isVisible());
    EXPECT_FALSE(cycling->getMonsterVisual());
}

TEST_F(Targets, ATargetWithoutAPictureTakesEveryCallAndNoHit)
{
    std::vector<TargetRecord> records;
    // The records share ID 1 and are told apart by their type, which is how makeTarget looks them
    // up. The picture "NA" leaves getImage() null, so each call below runs without one.
    for (int type : {0, 2, 3, 5, 6, 7, 8, 11, 13, 17})
        records.push_back({.type = type, .id = 1, .doneNum = 1, .picture = "NA"});
    std::vector<ToolRecord> tools{{.id = 15}};
    start(tools, records);
    ItemBase* tool = makeTool(EGameItemType(15), toolBar);
    for (const TargetRecord& record : records)
    {
        MonsterBase* target = makeTarget(EGameMonsterType(record.type), 1, middle, {tool});
        ASSERT_NE(target, nullptr) << record.type;
        EXPECT_EQ(target->getImage(), nullptr);
        // Walks the process values from Complete to BlowDry, including ones a kind would not
        // normally meet.
        for (int process = EGameItemHitProcessId_Complete; process <= EGameItemHitProcessId_BlowDry;
             ++process)
            target->onHitStart(tool, EGameItemHitProcessId(process), false);
        target->RefreshMonster(true);
        target->RefreshMonster(false);
        target->initMonsterStatus();
        target->ChangeMonsterImage(-5);
        if (auto* eyeBag = dynamic_cast<MonsterYandai*>(target))
        {
            EXPECT_EQ(eyeBag->getPatch(), nullptr);
        }
        game->wait(0.6);
        // An unchanged count shows that the hits were refused rather than counted silently; a
        // single counted one would have brought it from 1 to 0.
        EXPECT_EQ(target->getDoneNum(), 1) << record.type;
    }
    EXPECT_EQ(player().getItemUse(15), EItemUseType_None);
    EXPECT_THAT(tool->getMonsterWidgets(), SizeIs(records.size()));
    // Only the kinds that look up a chosen entry report the one that does not exist.
    errors.take();
}

TEST_F(Targets, AnEyePatchFinishesItsEyeBagAfterAWhile)
{
    const auto eyeBag = EGameMonsterType_EyeBag;
    // The flag of 1 is what mirrors the picture, as checked below.
    start({{.id = EGameItemType_EyePatch, .process = EGameItemHitProcessId_EyePatch}},
          {{.type = eyeBag, .id = 1, .doneNum = 1, .flag = 1}});
    ItemBase* patches = makeTool(EGameItemType_EyePatch, toolBar);
    auto* bag = dynamic_cast<MonsterYandai*>(makeTarget(eyeBag, 1, middle, {patches}));
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bag->getImage()->isMirrored());

    // The drag holds for its default 0.5 seconds, longer than the hit animation of 0.2, so the
    // patch is on before the finger lifts.
    drag(patches, fingerFor(patches, middle));
    EXPECT_TRUE(bag->isPatched());
    EXPECT_TRUE(bag->getPatch()->isVisible());
    // Wearing the patch does not finish the eye bag yet. The tool's use state stays at none until
    // the patch has done its time, which the five seconds below cover.
    EXPECT_EQ(player().getItemUse(EGameItemType_EyePatch), EItemUseType_None);
    game->wait(5);
    EXPECT_THAT(patches->getMonsterWidgets(), IsEmpty());
    EXPECT_EQ(player().getItemUse(EGameItemType_EyePatch), EItemUseType_Complete);
}
