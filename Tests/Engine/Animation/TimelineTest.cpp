/*
 * Plays timelines parsed from JSON on a small tree of named nodes and checks what they do to
 * position, scale, colour and visibility. A timeline advances only while a node runs it, and its
 * tracks find their targets by paths of names below that node. SetUp builds the tree that the
 * fixture's three animations refer to. Further tests cover callbacks that change or drop the
 * timeline, and the texts that the parser refuses.
 */
#include "Engine/Animation/Timeline.h"

#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Refusals.h"

namespace tests
{

using namespace engine;

namespace
{

Ptr<TimelineSet> parseSet(const std::string& text)
{
    return TimelineSet::parse(Json::parse(text));
}

// The parent keeps the new node alive, so the raw pointer is good for as long as the node stays in
// the tree.
Node* addNamed(Node& parent, const std::string& name)
{
    Node* node = create<Node>();
    node->setName(name);
    parent.addChild(node);
    return node;
}

class TimelineTest : public EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        root = addNamed(scene(), "Root");
        brush = addNamed(*root, "Brush");
        brush->setPosition({10, 10});
        glint = addNamed(*addNamed(*root, "Button"), "Glint");
        game.step();
    }

    // Offset is added to where the node stood, while position replaces it. No node answers to
    // Other/Glint, so that track must be passed over and not reach the Glint below Button.
    Ptr<Timeline> timeline = make<Timeline>(parseSet(R"({
        "hit": {"tracks": {"Brush": {
            "offset": [[0, [5, 0]], [1, [65, 0]]], "rotation": [[1, 90]], "scale": [[1, [2, 3]]],
            "color": [[1, "#ff0000"]], "opacity": [[1, 55]], "visible": [[1, false]]}}},
        "shine": {"duration": 0.5, "tracks": {
            "Button/Glint": {"position": [[0.5, [30, 0]]]}, "Other/Glint": {"rotation": 45}, "Brush": {"scale": 4}}},
        "blink": {}})")
                                                .get());
    Node* root = nullptr;
    Node* brush = nullptr;
    Node* glint = nullptr;
};

} // namespace

TEST_F(TimelineTest, PlaysEveryKindOfTrackAndEndsOnTime)
{
    int ends = 0;
    timeline->setEndCallback("hit", [&] {
        // The timeline has already stopped when it tells the end, so a callback may start the next
        // animation.
        ++ends;
        EXPECT_FALSE(timeline->isPlaying());
    });
    timeline->play("hit", false);
    // The animation was chosen before any node ran it; running it applies the first key at once,
    // 10 + 5 = 15, without a frame passing.
    root->run(timeline.get());
    EXPECT_THAT(brush->position(), IsAt(15, 10));

    game.step(59);
    // The offset grows by 60 in 60 frames, so after 59 it is 64. The brush is still visible, as a
    // switch waits for its key.
    EXPECT_THAT(brush->position(), IsAt(74, 10));
    EXPECT_TRUE(brush->isVisible());
    EXPECT_TRUE(timeline->isPlaying());

    game.step();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(brush->rotation(), 90);
    EXPECT_THAT(brush->scale(), IsAt(2, 3));
    EXPECT_EQ(brush->color(), red);
    EXPECT_EQ(brush->opacity(), 55);
    EXPECT_FALSE(brush->isVisible());
    game.wait(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(TimelineTest, RunningItAgainDoesNotDoubleItsPace)
{
    timeline->play("hit", false);
    root->run(timeline.get());
    // A second run must not make two updates a frame. After the stop, running goes on from where
    // it stood: 10 + 5 + 30 frames = 45. Starting afresh would give 30.
    root->run(timeline.get());
    game.step(15);
    timeline->stop();
    root->run(timeline.get());
    game.step(15);
    EXPECT_THAT(brush->position(), IsAt(45, 10));
}

TEST_F(TimelineTest, PutsBackWhatTheLastAnimationChangedAndNothingElse)
{
    root->run(timeline.get());
    timeline->play("hit", false);
    game.wait(1);
    // Before shine starts, all that hit changed goes back to what it was, and only then does shine
    // set its scale of 4.
    timeline->play("shine", false);
    EXPECT_THAT(brush->position(), IsAt(10, 10));
    EXPECT_THAT(brush->scale(), IsAt(4, 4));
    EXPECT_TRUE(brush->isVisible());

    // Shine has no position track for the brush, so this move from outside must survive the next
    // change, while the scale returns to 1.
    brush->setPosition({70, 70});
    game.step();
    timeline->play("blink", false);
    EXPECT_THAT(brush->position(), IsAt(70, 70));
    EXPECT_THAT(brush->scale(), IsAt(1, 1));
}

TEST_F(TimelineTest, RunOnOneNodeItLoopsOnlyThatNodesTrack)
{
    int rounds = 0;
    timeline->setEndCallback("shine", [&] { ++rounds; });
    glint->run(timeline.get());
    timeline->play("shine", true);
    // At 0.5 seconds a round this is 20 rounds and half of another, which puts the glint halfway
    // to 30.
    game.wait(10.25);
    EXPECT_EQ(rounds, 20);
    EXPECT_THAT(glint->position(), IsAt(15, 0));
    EXPECT_EQ(glint->rotation(), 0);
    EXPECT_THAT(brush->scale(), IsAt(1, 1));
}

// Without length there is always another round due, so the rounds are limited to one a frame;
// otherwise a single frame would never finish.
TEST_F(TimelineTest, ALoopOfNoLengthGoesRoundOnceAFrame)
{
    int rounds = 0;
    timeline->setEndCallback("blink", [&] { ++rounds; });
    root->run(timeline.get());
    timeline->play("blink", true);
    game.step(3);
    EXPECT_EQ(rounds, 3);
}

TEST_F(TimelineTest, CallbacksMayPlayReplaceThemselvesAndRemoveNodes)
{
    const Weak<Node> watched = root;
    // The closure uses its own string after replacing itself. The brush goes after shine has
    // started on it, so shine must carry on without that target.
    timeline->setEndCallback("hit", [&, next = std::string("shine")] {
        timeline->setEndCallback("hit", nullptr);
        timeline->play(next, true);
        brush->removeFromParent();
    });
    // The fixture lets go of the timeline and then removes the node that runs it, all inside the
    // timeline's own callback, which must stay alive until it returns.
    timeline->setEndCallback("shine", [&] {
        timeline = nullptr;
        root->removeFromParent();
    });
    root->run(timeline.get());
    timeline->play("hit", false);
    // Hit takes 1 second and one round of shine 0.5, so the root must last until 1.5.
    game.wait(1.4);
    EXPECT_TRUE(watched);
    game.wait(0.1);
    EXPECT_FALSE(watched);
}

TEST_F(TimelineTest, AnUnknownNameIsReportedUnlessTheFileWas)
{
    timeline->play("hop", false);
    EXPECT_THAT(errors.take(), testing::ElementsAre(testing::HasSubstr("hop")));

    // A timeline without a set accepts the same calls, but play leaves it stopped even when asked
    // to loop.
    timeline = make<Timeline>(nullptr);
    root->run(timeline.get());
    timeline->setEndCallback("hop", [] {});
    timeline->play("hop", true);
    game.step();
    EXPECT_FALSE(timeline->isPlaying());
}

TEST(TimelineSetTest, ListsEachTargetOnce)
{
    // A has tracks in both animations and is still listed once.
    const auto set = parseSet(R"({"a": {"tracks": {"A": {}, "A/B": {}}}, "b": {"tracks": {"A": {}}}})");
    EXPECT_THAT(set->targets(), testing::ElementsAre("A", "A/B"));
}

TEST(TimelineSetTest, RefusesWhatIsMalformed)
{
    // Wraps the keys of a single track. In a list of keys each entry is a time, a value and
    // perhaps a word; times may not run backwards, and the duration must reach the last one.
    const auto track = [](const std::string& keys) { return R"({"a": {"tracks": {"N": {)" + keys + "}}}}"; };
    expectRefusals(
        parseSet,
        {
            {"[]", "expected an object"},
            {R"({"a": {"length": 1}})", "a.length: unknown key"},
            {R"({"a": {}, "a": {}})", "used twice"},
            {R"({"a": {"tracks": {"A/": {}}}})", "a path is made of names"},
            {R"({"a": {"duration": 1, "tracks": {"N": {"scale": [[2, 1]]}}}})", "before its last key"},
            {track(R"("size": 1)"), "N.size: unknown key"},
            {track(R"("rotation": [])"), "expected a number"},
            {track(R"("rotation": [[1]])"), "expected [time, value]"},
            {track(R"("rotation": [[1, 0], [0.5, 0]])"), "rotation[1]: times start at 0 and cannot go back"},
            {track(R"("rotation": [[1, 0, "wobble"]])"), "unknown word"},
            {track(R"("opacity": 300)"), "from 0 to 255"},
        });
}

} // namespace tests
