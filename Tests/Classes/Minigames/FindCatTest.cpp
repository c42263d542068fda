#include "Classes/Minigames/FindCat/Box.h"
#include "Classes/Minigames/FindCat/FindCatLevels.h"
#include "Classes/Minigames/FindCat/MiniFindCatScene.h"
#include "Classes/Minigames/MiniGTools.h"
#include "Classes/Minigames/MiniScreen.h"
#include "Engine/Core/Director.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Tests/GameSupport/MiniGameTest.h"

#include <numeric>

using namespace engine;
using namespace testing;

namespace tests
{

namespace
{

// The game with what it keeps to itself in view.
class FindCatProbe : public MiniFindCatScene
{
public:
    using MiniFindCatScene::_BOX_SWAP_COUNT;
    using MiniFindCatScene::_boxCount;
    using MiniFindCatScene::_boxLayer;
    using MiniFindCatScene::_cSwapeCount;
    using MiniFindCatScene::_level;
    using MiniFindCatScene::_swapTime;

    std::vector<Box*> boxes() const
    {
        std::vector<Box*> all;
        for (const Ptr<Node>& node : pauseObjects())
            all.push_back(dynamic_cast<Box*>(node.get()));
        return all;
    }
    Box* cat() const
    {
        for (Box* box : boxes())
            if (box->getState() == BOXSTATE_CAT)
                return box;
        return nullptr;
    }
    Box* emptyBox() const
    {
        for (Box* box : boxes())
            if (box->getState() == BOXSTATE_EMPTY)
                return box;
        return nullptr;
    }
    std::string label(const char* name) { return findBelow<AtlasLabel>(name)->text(); }
};

// From the moment the game is on stage to the first level's boxes.
constexpr double countdown = 2.45;
// From the boxes to the first swap.
constexpr double showing = 2.0;

class FindCat : public MiniGameTest
{
protected:
    void SetUp() override
    {
        MiniGameTest::SetUp();
        enterList();
    }

    // A new game, whose first level is the one given.
    FindCatProbe* start(int level = 1)
    {
        auto* cat = create<FindCatProbe>();
        director().replaceScene(minigames::sceneWith(cat));
        game->step();
        cat->_level = level;
        return cat;
    }

    void waitForPicking(FindCatProbe* cat)
    {
        for (int frame = 0; frame < 60 * 30 && cat->getGameState() != FINDCAT_STATE_PICKING; ++frame)
            game->step();
        ASSERT_EQ(cat->getGameState(), FINDCAT_STATE_PICKING);
        // The boxes' swell is over.
        game->wait(0.5);
    }

    void tap(const Box* box) { game->tap(box->worldBox().center()); }
    using MiniGameTest::tap;
};

} // namespace

TEST(FindCatLevels, GrowHarderAndReachTheTargetOnTheTenthLevel)
{
    struct Case
    {
        int level, boxes, swaps;
        float seconds;
        int stars;
    };
    for (const Case& row :
         {Case{1, 2, 1, 0.75f, 1}, Case{5, 2, 4, 0.75f, 2}, Case{6, 3, 4, 0.5f, 2}, Case{13, 3, 5, 0.5f, 3},
          Case{15, 3, 6, 0.5f, 3}, Case{16, 4, 6, 0.3f, 4}, Case{26, 4, 8, 0.3f, 4}, Case{30, 4, 8, 0.3f, 5}})
    {
        SCOPED_TRACE(row.level);
        const _CatLevelData& level = catLevelDatas[size_t(row.level - 1)];
        EXPECT_EQ(level.level, row.level);
        EXPECT_EQ(level.boxCount, row.boxes);
        EXPECT_EQ(level.swapCount, row.swaps);
        EXPECT_FLOAT_EQ(level.swapTime, row.seconds);
        EXPECT_EQ(level.stars, row.stars);
    }
    const auto starsUpTo = [](int levels) {
        return std::accumulate(catLevelDatas.begin(), catLevelDatas.begin() + levels, 0,
                               [](int sum, const _CatLevelData& level) { return sum + level.stars; });
    };
    EXPECT_EQ(starsUpTo(9), 18);
    EXPECT_EQ(starsUpTo(10), 21);
}

TEST_F(FindCat, TheCatHidesTheBoxesSwapAndAPickOfHerPaysTheLevelsStars)
{
    FindCatProbe* cat = start();
    game->wait(countdown - 0.1);
    EXPECT_NE(cat->findByTag(1000), nullptr);
    EXPECT_TRUE(cat->boxes().empty());
    game->wait(0.1);
    EXPECT_EQ(cat->findByTag(1000), nullptr);

    // Two boxes on the rug, one of them hers, each showing which it is.
    ASSERT_EQ(cat->boxes().size(), 2u);
    EXPECT_EQ(cat->boxes()[0]->position(), Vec2(190, 384));
    EXPECT_EQ(cat->boxes()[1]->position(), Vec2(450, 384));
    Box* her = cat->cat();
    Box* other = cat->emptyBox();
    ASSERT_TRUE(her && other);
    EXPECT_EQ(her->currentAnimation(), "hide_cat");
    EXPECT_EQ(other->currentAnimation(), "stay_empty");
    EXPECT_EQ(cat->label("Label_Round"), "1");

    // Taps while she hides and while the boxes swap do nothing.
    const Vec2 herStart = her->position();
    tap(her);
    game->wait(showing + 0.1);
    tap(her);
    EXPECT_FALSE(her->getSelected());
    EXPECT_EQ(cat->getGameState(), FINDCAT_STATE_BUSY);
    game->wait(0.75);
    // One swap: the two boxes have changed places.
    EXPECT_EQ(cat->getGameState(), FINDCAT_STATE_PICKING);
    EXPECT_EQ(other->position(), herStart);

    game->sounds().takeStarted();
    const Weak<Box> found = her;
    tap(her);
    EXPECT_TRUE(her->getSelected());
    EXPECT_EQ(her->currentAnimation(), "open_cat");
    EXPECT_THAT(game->sounds().takeStarted(), ElementsAre("catmiaomiao.ogg"));
    game->wait(0.55);
    EXPECT_THAT(game->sounds().takeStarted(), ElementsAre("coin2.ogg"));
    game->wait(1.1);
    EXPECT_EQ(cat->getScore(), 1);
    EXPECT_EQ(cat->label("Label_Coin"), "1");
    EXPECT_EQ(cat->label("Label_Round"), "2");

    // Two seconds after the pick the second level begins, with new boxes and two swaps.
    game->wait(0.4);
    EXPECT_EQ(cat->_BOX_SWAP_COUNT, 2);
    EXPECT_EQ(cat->_level, 3);
    EXPECT_EQ(found.get(), nullptr);
    EXPECT_EQ(cat->cat()->currentAnimation(), "hide_cat");
}

TEST_F(FindCat, AWrongPickShowsWhereSheWasAndEndsTheGame)
{
    FindCatProbe* cat = start();
    game->wait(countdown);
    waitForPicking(cat);
    Box* her = cat->cat();
    Box* wrong = cat->emptyBox();
    game->sounds().takeStarted();
    tap(wrong);
    EXPECT_EQ(wrong->currentAnimation(), "open_wrong");
    EXPECT_EQ(her->currentAnimation(), "hide_cat");
    EXPECT_THAT(game->sounds().takeStarted(), ElementsAre("junk.ogg"));
    // No second pick in the seconds after it.
    tap(her);
    EXPECT_FALSE(her->getSelected());
    game->wait(0.5);
    EXPECT_EQ(her->currentAnimation(), "open_cat");

    EXPECT_EQ(find("Img_Fail_Title"), nullptr);
    game->wait(1.5);
    EXPECT_EQ(cat->getGameState(), MINI_STATE_GAMEOVER);
    EXPECT_NE(find("Img_Fail_Title"), nullptr);
    EXPECT_EQ(cat->getScore(), 0);
    // The level after the lost one.
    EXPECT_EQ(cat->label("Label_Round"), "2");

    // A new go starts from the countdown, with nothing won.
    game->wait(1.2);
    tap("Button_Retry");
    game->step();
    auto* fresh = dynamic_cast<MiniFindCatScene*>(director().runningScene()->children().front().get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getScore(), 0);
    EXPECT_NE(fresh->findByTag(1000), nullptr);
    // The game that went must not silence the new one's music.
    game->wait(1);
    EXPECT_EQ(game->sounds().music(), "catbg.ogg");
}

TEST_F(FindCat, EverySwapMovesTwoBoxesBetweenSlotsAndTheFirstMovesTheCat)
{
    struct Case
    {
        int level, boxes, swaps;
        float scale;
    };
    for (const Case& level :
         {Case{1, 2, 1, 1.0f}, Case{7, 3, 4, 0.9f}, Case{19, 4, 7, 0.8f}, Case{31, 4, 8, 0.8f}})
    {
        SCOPED_TRACE(level.level);
        FindCatProbe* cat = start(level.level);
        game->wait(countdown + showing - 0.1);
        ASSERT_EQ(cat->_boxCount, level.boxes);
        EXPECT_FLOAT_EQ(cat->_boxLayer->scale().x, level.scale);
        const int herSlot = cat->cat()->getTarget();
        game->wait(0.15);
        EXPECT_TRUE(cat->cat()->hasActions());
        EXPECT_NE(cat->cat()->getTarget(), herSlot);

        // Each swap moves exactly two boxes, and every box ends on its slot.
        int moved = 0;
        for (game->step(); cat->getGameState() != FINDCAT_STATE_PICKING; game->step())
            moved = std::max(moved, int(std::ranges::count_if(cat->boxes(), &Node::hasActions)));
        EXPECT_EQ(moved, 2);
        EXPECT_EQ(cat->_cSwapeCount, level.swaps);
        std::vector<int> targets;
        for (Box* box : cat->boxes())
        {
            targets.push_back(box->getTarget());
            EXPECT_EQ(cat->getBoxByIndex(box->getTarget()), box);
        }
        game->wait(0.5);
        for (Box* box : cat->boxes())
            EXPECT_EQ(box->position(), _points[size_t(box->getTarget())]);
        std::ranges::sort(targets);
        std::vector<int> slots(size_t(level.boxes));
        std::iota(slots.begin(), slots.end(), 0);
        EXPECT_EQ(targets, slots);

        // Beyond the last row the last row pays.
        if (level.level == 31)
        {
            tap(cat->cat());
            game->wait(1.7);
            EXPECT_EQ(cat->getScore(), 5);
        }
    }
}

TEST_F(FindCat, ATapCountsWhereTheBoxIsDrawnOnTheSmallerLayer)
{
    // Four boxes stand at 0.8 about the middle: the box on the first slot is drawn up and right of its
    // unscaled rectangle.
    struct Case
    {
        const char* where;
        Vec2 point;
        bool picks;
    };
    for (const Case& tapped : {Case{"on the drawn box, off the rectangle", {233, 312}, true},
                               Case{"on the rectangle, off the drawn box", {43, 112}, false}})
    {
        SCOPED_TRACE(tapped.where);
        FindCatProbe* cat = start(16);
        game->wait(countdown);
        waitForPicking(cat);
        Box* first = cat->getBoxByIndex(0);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(first->worldBox().contains(tapped.point), first->collisionRect().contains(tapped.point));
        game->tap(tapped.point);
        EXPECT_EQ(first->getSelected(), tapped.picks);
        EXPECT_EQ(std::ranges::count_if(cat->boxes(), &Box::getSelected), tapped.picks ? 1 : 0);
        EXPECT_EQ(cat->getGameState(), tapped.picks ? FINDCAT_STATE_BUSY : FINDCAT_STATE_PICKING);
    }
}

// The boxes swell to 1.1 as the picking starts: the edge that then shows is the box's.
TEST_F(FindCat, ATapOnTheEdgeOfASwollenBoxPicksIt)
{
    FindCatProbe* cat = start();
    game->wait(countdown);
    for (int frame = 0; frame < 60 * 30 && cat->getGameState() != FINDCAT_STATE_PICKING; ++frame)
        game->step();
    game->wait(0.15);
    Box* first = cat->getBoxByIndex(0);
    ASSERT_NE(first, nullptr);
    const Vec2 edge(first->worldBox().maxX() - 2, first->worldBox().center().y);
    ASSERT_GT(edge.x, first->worldPosition().x + first->size().width / 2) << "beyond the unscaled box";
    game->tap(edge);
    EXPECT_TRUE(first->getSelected());
}

TEST_F(FindCat, APauseHoldsTheBoxesWhereTheyAre)
{
    FindCatProbe* cat = start(6);
    game->wait(countdown + showing + 0.25);
    tap("Button_Pause");
    std::vector<Vec2> at;
    for (Box* box : cat->boxes())
        at.push_back(box->position());
    game->wait(3);
    for (size_t box = 0; box < at.size(); ++box)
        EXPECT_EQ(cat->boxes()[box]->position(), at[box]);
    EXPECT_EQ(cat->getGameState(), FINDCAT_STATE_BUSY);
    game->wait(0.5);
    tap("Button_Close");
    waitForPicking(cat);
    EXPECT_EQ(cat->_cSwapeCount, 4);
}

// As the game has always done: boxes that go (the countdown's, and a finished level's) stop the effects that
// are still playing.
TEST_F(FindCat, GoingBoxesStopTheEffectsThatPlay)
{
    FindCatProbe* cat = start();
    game->wait(1);
    MiniGTools::playEffect(EFFECT_MUSIC_ROPE, true);
    game->wait(countdown - 1);
    EXPECT_THAT(game->sounds().loops(), IsEmpty());

    waitForPicking(cat);
    tap(cat->cat());
    MiniGTools::playEffect(EFFECT_MUSIC_ROPE, true);
    game->wait(1.9);
    EXPECT_THAT(game->sounds().loops(), ElementsAre("rope.ogg"));
    game->wait(0.2);
    EXPECT_THAT(game->sounds().loops(), IsEmpty());
}

} // namespace tests
