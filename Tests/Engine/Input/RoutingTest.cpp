/*
 * Sends touches and keys through the running game and checks who hears them, in which order, and
 * how buttons and scrolling lists react. The helpers of the fixture build nodes that write what
 * they hear into one shared list of strings, and the tests compare that list after each gesture.
 * Touches go in through game.down, moveTo, up and tap, or straight into the input queue when
 * several must fall into one frame. Positions have y pointing up, with the origin at the lower
 * left of the screen.
 */
#include "Engine/Input/InputQueue.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/ListView.h"
#include "Tests/Support/EngineTest.h"

namespace tests
{

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

class RoutingTest : public EngineTest
{
protected:
    // Returning true from onBegan claims the touch, so that the later phases are delivered to this
    // node as well. The lambdas copy the name, since the argument is gone by the time a touch
    // arrives, but reach the events through the fixture.
    Node* listener(Node& parent, const std::string& name, int zOrder, bool swallows = false)
    {
        auto* node = create<Node>();
        node->addTouchListener({
            .onBegan = [=, this](const Touch&) { return events.push_back(name + " began"), true; },
            .onMoved =
                [=, this](const Touch& touch) {
                    events.push_back(fmt::format("{} moved {}", name, touch.delta().x));
                },
            .onEnded = [=, this](const Touch&) { events.push_back(name + " ended"); },
            .onCancelled = [=, this](const Touch&) { events.push_back(name + " cancelled"); },
            .swallows = swallows,
        });
        parent.addChild(node, zOrder);
        return node;
    }

    // 40 x 40. It notes every event but the moves.
    Button* button(Node& parent, Vec2 position)
    {
        auto* made = create<Button>();
        made->setSize({40, 40});
        made->setPosition(position);
        made->onTouch([this](Widget&, TouchPhase phase) {
            if (phase != TouchPhase::Moved)
                events.emplace_back(phase == TouchPhase::Began   ? "began"
                                    : phase == TouchPhase::Ended ? "ended"
                                                                 : "cancelled");
        });
        parent.addChild(made);
        return made;
    }

    // The lower half of the screen, over an area of 1000.
    ScrollView* tallList()
    {
        // The offset runs from -900, where the top of the content shows (100 - 1000), to 0, where
        // its bottom does. A new list starts at -900.
        auto* list = add<ScrollView>();
        list->setSize({200, 100});
        list->setInnerSize({200, 1000});
        return list;
    }

    // Empties the list as it reads it, so an expectation covers just what came since the previous
    // call.
    std::vector<std::string> heard() { return std::exchange(events, {}); }

    std::vector<std::string> events;
};

TEST_F(RoutingTest, TheFrontHearsFirstUntilOneSwallows)
{
    // Being invisible does not silence a plain listener, but a pause does. Within a branch,
    // children of order 0 and up come before their parent and negative ones after it, so the order
    // is child, parent, behind. The mask then swallows the touch and "covered" gets nothing.
    listener(scene(), "hidden", 3)->setVisible(false);
    listener(scene(), "paused", 3)->pause();
    Node* parent = listener(scene(), "parent", 2);
    listener(*parent, "behind", -1);
    listener(*parent, "child", 0);
    listener(scene(), "mask", 1, true);
    listener(scene(), "covered", 0);
    listener(director().overlay(), "overlay", 0);

    game.down({10, 10});
    EXPECT_THAT(heard(), ElementsAre("overlay began", "hidden began", "child began", "parent began",
                                     "behind began", "mask began"));
    // Removal in mid-touch drops the whole branch from the touch without a word: its three
    // listeners get neither an end nor a cancel, while the others still hear the end.
    parent->removeFromParent();
    game.up();
    EXPECT_THAT(heard(), ElementsAre("overlay ended", "hidden ended", "mask ended"));
}

TEST_F(RoutingTest, TheMovesOfAFrameAreOneStep)
{
    listener(scene(), "bar", 0);
    game.down({10, 10});
    for (int x = 20; x <= 70; x += 10)
        input().addTouch(TouchPhase::Moved, {x, 10});
    // The six queued moves arrive as one when the frame runs, with a delta of 70 - 10 = 60. The
    // next move counts from 70, which gives 5.
    game.step();
    game.moveTo({75, 10});
    EXPECT_THAT(heard(), ElementsAre("bar began", "bar moved 60", "bar moved 5"));
}

TEST_F(RoutingTest, AHeldTouchIsCancelledOnceWhenItsNodeCanHearNoMore)
{
    const std::function<void(Node&)> interruptions[] = {
        [](Node&) { director().pushScene(create<Scene>()); },
        [](Node&) { director().replaceScene(create<Scene>()); },
        [](Node&) { director().enterBackground(), director().enterForeground(); },
        [](Node& node) { node.pause(); },
    };
    for (const auto& interrupt : interruptions)
    {
        scene().removeAllChildren();
        Node* tool = listener(scene(), "tool", 0);
        game.down({10, 10});
        // The cancel has to come from the interruption itself. The move and the release that
        // follow must add nothing, even where the node's scene is in front again, as after the
        // return from the background.
        interrupt(*tool);
        game.moveTo({20, 20});
        game.up();
        EXPECT_THAT(heard(), ElementsAre("tool began", "tool cancelled"));
    }
}

TEST_F(RoutingTest, ASecondTapInTheFrameMissesTheSceneThatTheFirstEnded)
{
    int presses = 0;
    button(scene(), {50, 50})->onTouch([&](Widget&, TouchPhase phase) {
        if (phase == TouchPhase::Ended)
            ++presses, director().pushScene(create<Scene>());
    });
    // Both taps are queued before the frame runs. The first release pushes a scene, so the second
    // tap, though at the same place, must no longer reach the button.
    for (const TouchPhase phase :
         {TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended})
        input().addTouch(phase, {50, 50});
    game.step();
    EXPECT_EQ(presses, 1);
}

TEST_F(RoutingTest, EveryListeningLayerHearsAKeyFrontFirstEvenWhenPaused)
{
    struct Form : Layer
    {
        explicit Form(std::function<void()> handler) : onBack(std::move(handler))
        {
            setKeyboardEnabled(true);
        }
        void onKeyReleased(Key) override { onBack(); }
        std::function<void()> onBack;
    };
    add<Form>([this] { events.emplace_back("back"); })->pause();
    add<Form>([this] { events.emplace_back("deaf"); })->setKeyboardEnabled(false);
    add<Form>([this] {
        events.emplace_back("front");
        // This form joins the scene while the key is still being handed round. It must not hear
        // that same key, or one press would act on two screens in a row.
        add<Form>([this] { events.emplace_back("opened by the key"); });
    });
    game.press(Key::Back);
    EXPECT_THAT(heard(), ElementsAre("front", "back"));
}

TEST_F(RoutingTest, AWidgetEndsInsideAndCancelsOutside)
{
    auto* parent = add<Node>();
    parent->setScale(2);
    button(*parent, {50, 50});
    listener(scene(), "behind", -1);

    // The parent's scale turns the button's box of 30 to 70 into 60 to 140 on the screen. So (65,
    // 135) is just inside, while x = 150 and x = 55 are outside. "behind" hears just the last tap,
    // as the button keeps the touches that begin on it.
    game.tap({65, 135});
    EXPECT_THAT(heard(), ElementsAre("began", "ended"));
    game.down({100, 100});
    game.moveTo({150, 100});
    game.up();
    EXPECT_THAT(heard(), ElementsAre("began", "cancelled"));
    game.tap({55, 100});
    EXPECT_THAT(heard(), ElementsAre("behind began", "behind ended"));
}

TEST_F(RoutingTest, AWidgetThatCannotBeSeenOrUsedTakesNoTouch)
{
    // The button covers 30 to 70 on both axes and the tap at (50, 50) would hit it in the middle.
    // The clipped case works because the panel ends at 40, which leaves the tapped part of the
    // button cut off.
    const std::pair<const char*, std::function<void(Panel&, Button&)>> cases[] = {
        {"hidden ancestor", [](Panel& panel, Button&) { panel.setVisible(false); }},
        {"disabled ancestor", [](Panel& panel, Button&) { panel.setEnabled(false); }},
        {"clipped", [](Panel& panel, Button&) { panel.setClipsChildren(true); }},
        {"scaled to nothing", [](Panel&, Button& inner) { inner.setScale(0); }},
        {"not touchable", [](Panel&, Button& inner) { inner.setTouchable(false); }},
    };
    // Panels of earlier rounds stay in the scene, so they too must go on refusing the touch.
    for (const auto& [name, change] : cases)
    {
        auto* panel = add<Panel>();
        panel->setSize({40, 40});
        change(*panel, *button(*panel, {50, 50}));
        game.tap({50, 50});
        EXPECT_THAT(heard(), IsEmpty()) << name;
    }
}

TEST_F(RoutingTest, AScrollViewLeavesATapToItsChildAndTakesOverADrag)
{
    ScrollView* list = tallList();
    const Button* icon = button(*list, {100, 930});
    ASSERT_THAT(icon->worldPosition(), IsAt(100, 30));

    game.down({100, 30});
    // A drift of 5 across and 8 up is still a tap, so the button keeps the touch. The move of 50
    // below is a drag: the list takes over and the button hears a cancel.
    game.moveTo({105, 38});
    game.up();
    EXPECT_THAT(heard(), ElementsAre("began", "ended"));

    game.down({100, 30});
    game.moveTo({100, 80}, 0.2);
    // The finger rests before it lifts, which leaves no speed for a glide. The icon therefore ends
    // at 30 + 50 = 80.
    game.wait(0.5);
    game.up();
    game.wait(1);
    EXPECT_THAT(heard(), ElementsAre("began", "cancelled"));
    EXPECT_THAT(icon->worldPosition(), IsAt(100, 80))
        << "it stays under the finger, and rests when the finger did";
}

TEST_F(RoutingTest, AFlickGlidesOnAndStopsAtTheEdge)
{
    ScrollView* list = tallList();
    const auto flick = [this](float from, float to) {
        game.down({100, from});
        game.moveTo({100, to}, 0.1);
        game.up();
        game.wait(3);
    };
    flick(10, 90);
    // The finger alone brings the offset from -900 to -820. Passing -720 proves a glide of more
    // than 100 beyond that, and the upper bound keeps it from running away.
    EXPECT_GT(list->offset().y, -900 + 80 + 100);
    EXPECT_LT(list->offset().y, -400);
    // Dragging back by 90 from above -720 cannot reach the edge by itself, so it is the glide that
    // gets to -900 and has to stop exactly there.
    flick(90, 0);
    EXPECT_THAT(list->offset(), IsAt(0, -900));
}

TEST_F(RoutingTest, JumpsAndTimedScrollsReportThemselves)
{
    ScrollView* list = tallList();
    std::vector<ScrollEvent> reports;
    list->onScroll([&](ScrollEvent event) { reports.push_back(event); });
    list->jumpTo(ScrollEdge::Bottom);
    EXPECT_THAT(std::exchange(reports, {}), ElementsAre(ScrollEvent::Jumped));

    list->scrollTo(ScrollEdge::Top, 0.5f);
    game.wait(0.25);
    EXPECT_THAT(list->offset(), IsAt(0, -450));
    // A tap in the middle of a timed scroll must not stop it. The scroll still ends at the top
    // after its 30 frames, half a second, with one report for each and none for the tap.
    game.tap({100, 50});
    game.wait(1);
    EXPECT_THAT(list->offset(), IsAt(0, -900));
    EXPECT_EQ(reports, std::vector(30, ScrollEvent::Scrolling));
}

TEST_F(RoutingTest, AListStacksClonedRowsWhichKeepTheirHandlers)
{
    const auto model = make<Panel>();
    model->setSize({200, 80});
    button(*model, {50, 40})->setName("cell");
    auto* list = add<ListView>();
    list->setSize({200, 200});
    for (int i = 0; i < 3; ++i)
        list->append(clone(model.get()));

    EXPECT_EQ(list->innerSize(), (Size{200, 240}));
    // Rows fill the list from its top at 200 downwards, so the second row spans 40 to 120 and its
    // cell, 40 above the row's foot, sits at 80. The tap there shows that the clone took over the
    // handler of the model's button.
    EXPECT_THAT(list->children()[1]->child("cell")->worldPosition(), IsAt(50, 80));
    game.tap({50, 80});
    EXPECT_THAT(heard(), ElementsAre("began", "ended"));
}

} // namespace tests
