/*
 * Checks when named timers and actions fire as the clock is moved by hand, with game.wait in
 * seconds and game.step in frames. A test schedules work on a node or on a free Timers, moves the
 * clock, then compares counters or positions. The expected numbers rest on 60 frames to the
 * second.
 */
#include "Engine/Action/Actions.h"
#include "Engine/Core/Scheduler.h"
#include "Tests/Support/EngineTest.h"

namespace tests
{

using namespace engine;

using TimeTest = EngineTest;

TEST_F(TimeTest, SchedulingAgainNeitherRestartsNorDoubles)
{
    int calls = 0;
    int wholeSeconds = 0;
    auto* node = add<Node>();
    const auto schedule = [&] {
        node->timers().once("reveal", 2, [&] { ++calls; });
        node->timers().every("clock", 1, [&](float seconds) { wholeSeconds += int(seconds); });
    };
    schedule();
    game.wait(1.5);
    schedule();
    // The one-shot has run 1.5 of its 2 seconds, so 30 frames are left: 29 keep it silent and one
    // more fires it. A restart by the second schedule() would put it off to 3.5 seconds.
    game.step(29);
    EXPECT_EQ(calls, 0);
    game.step();
    EXPECT_EQ(calls, 1);
    game.wait(298);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(wholeSeconds, 300);
}

TEST_F(TimeTest, AOneShotMayScheduleItselfAgain)
{
    int calls = 0;
    auto* node = add<Node>();
    std::function<void()> again = [&] { node->timers().once("again", 0.5f, [&] { ++calls, again(); }); };
    again();
    game.wait(2);
    EXPECT_EQ(calls, 4);
}

TEST_F(TimeTest, TimeWaitsOffStageUnderAPushedSceneAndInAPause)
{
    const auto node = make<Node>();
    const auto child = make<Node>();
    int ticks = 0;
    int freeTicks = 0;
    const Ptr<Timers> free = scheduler().makeTimers();
    free->every("tick", 1, [&] { ++freeTicks; });
    node->timers().every("tick", 1, [&] { ++ticks; });
    node->run(moveBy(10, {10, 0}));
    child->run(moveBy(10, {10, 0}));
    node->addChild(child.get());

    game.wait(1);
    scene().addChild(node.get());
    game.wait(1);
    director().pushScene(create<Scene>());
    game.wait(1);
    director().popScene();
    node->pause();
    game.wait(1);
    node->resume();
    game.wait(1);

    // The node's time runs in the second and fifth seconds. Its child also moves in the fourth,
    // because a node's pause does not reach its children.
    EXPECT_EQ(ticks, 2);
    EXPECT_THAT(node->position(), IsAt(2, 0));
    EXPECT_THAT(child->position(), IsAt(3, 0));
    EXPECT_EQ(freeTicks, 5);
}

TEST_F(TimeTest, RemovalEndsTheActionsAndTimersOfTheWholeBranch)
{
    const Ptr<Node> branch = add<Node>();
    auto* leaf = create<Node>();
    branch->addChild(leaf);
    leaf->run(sequence(delay(0.1f), call([] { ADD_FAILURE(); })));
    leaf->timers().once("late", 0.1f, [] { ADD_FAILURE(); });
    branch->removeFromParent();
    // Back on stage, work that was merely suspended would run within this second and fail the
    // test.
    scene().addChild(branch.get());
    game.wait(1);
}

TEST_F(TimeTest, AnOwnerThatEndsInOneTimerSilencesItsOthers)
{
    Ptr<Timers> timers = scheduler().makeTimers();
    // The callback lets go of its own timers while they run, so "other", due in the same frame,
    // must be skipped.
    timers->every("end", 0, [&] { timers = nullptr; });
    timers->every("other", 0, [] { ADD_FAILURE(); });
    game.step(2);
    EXPECT_FALSE(timers);
}

} // namespace tests
