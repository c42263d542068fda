/*
 * Runs actions on plain nodes and reads back what they changed, and samples the easing curves on
 * their own. Timing rests on 60 frames to the second, so a one-second action is measured after 30
 * frames, is still running after 59 and is gone after 60. Further tests cover time left over
 * within a frame, overlapping moves and stopping an action from its own callback.
 */
#include "Engine/Action/Actions.h"
#include "Tests/Support/EngineTest.h"

namespace tests
{

using namespace engine;
using testing::ElementsAre;

using ActionTest = EngineTest;

TEST_F(ActionTest, EachChangeIsHalfDoneAtHalfTimeAndExactAtTheEnd)
{
    struct Case
    {
        const char* name;
        Action action;
        std::function<float(Node&)> measure;
        float half;
        float end;
    };
    const auto y = [](Node& node) { return node.position().y; };
    // The node starts at y 10, so jumpTo is at 20 on its straight way at half time, plus the full
    // height of 200. rotateTo goes back by 90 degrees from 0, through 315. The eased spawn has
    // covered 0.5 squared of its 100, which gives 35.
    const Case cases[] = {
        {"moveTo", moveTo(1, {0, 110}), y, 60, 110},
        {"moveBy", moveBy(1, {0, 110}), y, 65, 120},
        {"jumpTo", jumpTo(1, {0, 30}, 200), y, 220, 30},
        {"jumpBy", jumpBy(1, {0, -100}, 100), y, 60, -90},
        {"scaleTo", scaleTo(1, Vec2(5, 0.2f)), [](Node& node) { return node.scale().y; }, 0.6f, 0.2f},
        {"rotateTo, the shorter way", rotateTo(1, 270), &Node::rotation, 315, 270},
        {"rotateBy", rotateBy(1, 720), &Node::rotation, 360, 720},
        {"orbit", orbit(1, 0, 720), &Node::turn, 360, 720},
        {"fadeTo", fadeTo(1, 55), &Node::opacity, 155, 55},
        {"eased spawn", easeIn(spawn(delay(1), moveTo(1, {0, 110})), 2), y, 35, 110},
        {"spawn of unequal parts", spawn(delay(1), moveBy(0.25f, {0, 5})), y, 15, 15},
        {"repeat", repeat(moveBy(0.25f, {0, 5}), 4), y, 20, 30},
    };
    for (const Case& each : cases)
    {
        auto* node = add<Node>();
        node->setY(10);
        node->run(each.action);
        game.wait(0.5);
        EXPECT_NEAR(each.measure(*node), each.half, 0.01) << each.name;
        game.step(29);
        EXPECT_TRUE(node->hasActions()) << each.name;
        game.step();
        EXPECT_EQ(each.measure(*node), each.end) << each.name;
        EXPECT_FALSE(node->hasActions()) << each.name;
    }
}

TEST(EasingTest, CurvesRunFromZeroToOneWithoutAJumpAndOvershootOnlyWhereMeant)
{
    const std::tuple<const char*, Easing, bool, bool> cases[] = {
        {"in", ease::in(1.3f), false, false},
        {"out", ease::out(1.3f), false, false},
        {"inOut", ease::inOut(1.2f), false, false},
        {"backIn", ease::backIn, true, false},
        {"backOut", ease::backOut, false, true},
        {"exponentialIn", ease::exponentialIn, false, false},
        {"exponentialOut", ease::exponentialOut, false, false},
        {"bounceOut", ease::bounceOut, false, false},
        {"elasticOut", ease::elasticOut, false, true},
    };
    for (const auto& [name, curve, dips, overshoots] : cases)
    {
        std::vector<float> way;
        for (int i = 0; i <= 1000; ++i)
            way.push_back(curve(float(i) / 1000));
        EXPECT_NEAR(way.front(), 0, 1e-5) << name;
        EXPECT_NEAR(way.back(), 1, 1e-5) << name;
        EXPECT_EQ(std::ranges::min(way) < -0.01f, dips) << name;
        EXPECT_EQ(std::ranges::max(way) > 1.01f, overshoots) << name;
        // Samples lie 0.001 apart, so neighbours that differ by more than 0.02 mean a slope above
        // 20, which counts as a jump.
        EXPECT_EQ(std::ranges::adjacent_find(way, [](float a, float b) { return std::abs(a - b) > 0.02f; }),
                  way.end())
            << name;
    }
}

TEST_F(ActionTest, StepsShorterThanAFrameAreAllDoneAndNothingDrifts)
{
    int rounds = 0;
    int frames = 0;
    auto* node = add<Node>();
    // A round takes 0.01 s and a frame about 0.0167 s, so time left at the end of a round has to
    // flow into the next: 60 s give 6000 rounds, where one round a frame would give 3600.
    node->run(forever(sequence(delay(0.004f), moveBy(0.006f, {1, 0}), call([&] { ++rounds; }))));
    node->run(forever(call([&] { ++frames; })));
    game.wait(60);
    EXPECT_EQ(rounds, 6000);
    EXPECT_THAT(node->position(), IsAt(6000, 0));
    EXPECT_EQ(frames, 3600) << "an endless step that takes no time goes once a frame";
}

TEST_F(ActionTest, RelativeMovesAddUpAndCopiesRunApart)
{
    const Action turnPage = moveBy(0.3f, {-640, 0});
    auto* bar = add<Node>();
    auto* other = add<Node>();
    bar->run(turnPage);
    game.wait(0.1);
    // The first move still has 0.2 s to go, so both must add their own share to the position;
    // writing absolute positions would lose part of the -1280.
    bar->run(turnPage);
    other->run(turnPage);
    game.wait(0.3);
    EXPECT_THAT(bar->position(), IsAt(-1280, 0));
    EXPECT_THAT(other->position(), IsAt(-640, 0));
}

TEST_F(ActionTest, ATagFindsAndStopsOneActionEvenFromInsideIt)
{
    constexpr int cast = 7;
    std::vector<std::string> calls;
    auto* node = add<Node>();
    node->run(moveBy(1, {0, 60}));
    node->run(sequence(delay(0.5f), call([&] {
                           // The sequence stops itself here, so its last call must not run even
                           // though no time separates the two. The action added here waits for the
                           // next frame, which is why the list is still empty after frame 30.
                           node->stopAction(cast);
                           node->run(call([&] { calls.emplace_back("next frame"); }));
                       }),
                       call([&] { calls.emplace_back("never"); })),
              cast);
    game.step(29);
    EXPECT_TRUE(node->isRunning(cast));
    game.step();
    EXPECT_FALSE(node->isRunning(cast));
    EXPECT_TRUE(calls.empty());
    game.wait(0.5);
    EXPECT_THAT(calls, ElementsAre("next frame"));
    EXPECT_THAT(node->position(), IsAt(0, 60));
}

} // namespace tests
