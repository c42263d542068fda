/*
 * Checks when nodes are destroyed and what happens if a callback removes the very node it belongs
 * to. The pattern is a weak pointer that tells whether a node is gone, and a handler that clears
 * the scene while the engine is still calling it. Other tests change the tree while a node is
 * leaving it, and check who hears a notification.
 */
#include "Engine/Action/Actions.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/ScrollView.h"
#include "Tests/Support/EngineTest.h"

namespace tests
{

using namespace engine;
using testing::ElementsAre;

namespace
{

// A node that can be called back in every way there is.
struct Actor : Layer
{
    void onKeyReleased(Key) override { onKey(); }
    // The base class goes first, so the layer has done its own leaving when the callback changes
    // the tree.
    void onExit() override
    {
        Layer::onExit();
        if (onLeave)
            onLeave();
    }

    std::function<void()> onKey;
    std::function<void()> onLeave;
};

using Handler = std::function<void()>;

// Covers the whole parent, so that a touch anywhere in it reaches the widget. The parent keeps the
// widget alive after the local pointer goes.
template <class Kind>
Kind* fillWith(Node& parent)
{
    const auto widget = make<Kind>();
    widget->setAnchor({});
    widget->setSize(parent.size());
    widget->setTouchable(true);
    parent.addChild(widget.get());
    return widget.get();
}

} // namespace

using LifetimeTest = EngineTest;

TEST_F(LifetimeTest, ACreatedNodeLastsTheFrameAndARemovedOneGoesAtOnce)
{
    struct Failing : Node
    {
        bool init() override { return false; }
    };
    // A node whose init fails is never handed out.
    EXPECT_EQ(create<Failing>(), nullptr);

    const Weak<Node> dropped = create<Node>();
    const Weak<Node> taken = create<Node>();
    scene().addChild(taken.get());
    EXPECT_TRUE(dropped);
    // What create returns is held until the frame is over. After that only a parent keeps a node,
    // so the removal below destroys it at once.
    game.step();
    EXPECT_FALSE(dropped);
    ASSERT_TRUE(taken);
    taken->removeFromParent();
    EXPECT_FALSE(taken);
}

// Two nodes wait for the same event. Whichever is called first removes itself and the other.
TEST_F(LifetimeTest, TheLiveCountHasEveryNodeAndCopyUntilTheyGo)
{
    const long before = Node::liveCount();
    {
        const Ptr<Node> parent = make<Node>();
        parent->addChild(make<Node>().get());
        const Ptr<Node> copy = parent->copyTree();
        // Parent and child, and a copy of each.
        EXPECT_EQ(Node::liveCount(), before + 4);
    }
    EXPECT_EQ(Node::liveCount(), before);
}

TEST_F(LifetimeTest, EveryKindOfCallbackMayRemoveItsOwnNodeAndTheNext)
{
    // Each entry attaches the handler in one way. It is run for two actors, and what follows the
    // loop sets off all the ways, of which only the one attached responds.
    const std::pair<const char*, std::function<void(Actor&, const Handler&)>> kinds[] = {
        {"action",
         [](Actor& actor, const Handler& handler) { actor.run(sequence(call(handler), call(handler))); }},
        {"spawned action",
         [](Actor& actor, const Handler& handler) {
             actor.run(forever(spawn(call(handler), call(handler))));
         }},
        {"timer", [](Actor& actor, const Handler& handler) { actor.timers().every("tick", 0, handler); }},
        {"notification",
         [](Actor& actor, const Handler& handler) {
             notifications().observe(&actor, "news", [=](Payload) { handler(); });
         }},
        {"key",
         [](Actor& actor, const Handler& handler) {
             actor.setKeyboardEnabled(true);
             actor.onKey = handler;
         }},
        {"touch began",
         [](Actor& actor, const Handler& handler) {
             // The comma runs the handler and then claims the touch.
             actor.addTouchListener({.onBegan = [=](const Touch&) { return handler(), true; }});
         }},
        {"touch moved",
         [](Actor& actor, const Handler& handler) {
             actor.addTouchListener(
                 {.onBegan = [](const Touch&) { return true; }, .onMoved = [=](const Touch&) { handler(); }});
         }},
        {"widget",
         [](Actor& actor, const Handler& handler) {
             fillWith<Widget>(actor)->onTouch([=](Widget&, TouchPhase) { handler(); });
         }},
        {"scrolling",
         [](Actor& actor, const Handler& handler) {
             auto* list = fillWith<ScrollView>(actor);
             // Content taller than the view is needed for the drag to scroll at all.
             list->setInnerSize({200, 1000});
             list->onScroll([=](ScrollEvent) { handler(); });
         }},
    };
    for (const auto& [name, hook] : kinds)
    {
        SCOPED_TRACE(name);
        int calls = 0;
        const std::array<Weak<Actor>, 2> actors{add<Actor>(), add<Actor>()};
        for (const Weak<Actor>& actor : actors)
        {
            // The string lives in the closure and is read after the scene has been cleared, so the
            // engine must keep the closure until it returns. The actor being called may still be
            // held at that moment, but not both.
            hook(*actor.get(), [&, keepsake = std::string(100, 'x')] {
                scene().removeAllChildren();
                // Under the sanitizers, this shows that the handler has outlived the removal.
                calls += keepsake.back() == 'x';
                EXPECT_FALSE(actors[0] && actors[1]) << "the other one is destroyed at once";
            });
        }
        // The drag takes 0.1 seconds, which also gives actions and timers the frames they need.
        game.down({100, 20});
        game.moveTo({100, 180}, 0.1);
        game.up();
        game.press(Key::Back);
        notifications().post("news");

        // Either actor could have been called first, but its handler removes both, so there is no
        // second call.
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(actors[0] || actors[1]);
    }
}

TEST_F(LifetimeTest, ANodeThatLeavesMayTakeItsSiblingsAndItselfAway)
{
    auto* first = add<Actor>();
    const Weak<Node> second = add<Node>();
    // Runs while the first node is already being removed, so the removal must cope with a list of
    // children that is emptied under it.
    first->onLeave = [this] { scene().removeAllChildren(); };
    first->removeFromParent();
    EXPECT_FALSE(second);
    EXPECT_TRUE(scene().children().empty());
}

TEST_F(LifetimeTest, ABranchThatIsPutBackWhileItLeavesIsWhollyOnStage)
{
    // Held here because the branch has no parent for a moment.
    const Ptr<Node> branch = add<Node>();
    auto* first = create<Actor>();
    branch->addChild(first);
    branch->addChild(create<Node>());
    // The branch leaves a second time inside this callback, and without the flag it would call
    // itself without end.
    first->onLeave = [&, once = true]() mutable {
        if (!std::exchange(once, false))
            return;
        branch->removeFromParent();
        scene().addChild(branch.get());
    };
    branch->removeFromParent();
    EXPECT_EQ(branch->parent(), &scene());
    // The outer removal goes on after the branch is back, and must not take the second child off
    // the stage.
    for (const Ptr<Node>& child : branch->children())
        EXPECT_TRUE(child->isOnStage());
}

TEST_F(LifetimeTest, NotificationsCarryTheirPayloadInOrderAndOnce)
{
    std::vector<std::string> heard;
    const auto first = make<Ref>();
    const auto second = make<Ref>();
    const auto noteAs = [&](const std::string& who) {
        // Asks whether there is a payload, not what it is, so a payload of 0 is still written as
        // 0.
        return [&heard, who](Payload coins) { heard.push_back(who + (coins ? std::to_string(*coins) : "")); };
    };
    notifications().observe(first.get(), "coins", noteAs("a"));
    // The same observer and name again: the first handler stays and this one is never called.
    notifications().observe(first.get(), "coins", noteAs("twice"));
    notifications().observe(second.get(), "coins", noteAs("b"));
    notifications().post("coins", 0);
    notifications().post("other", 1);
    // Leaves only the second observer, and the last post carries no payload, hence the bare b.
    notifications().forget(first.get(), "coins");
    notifications().post("coins");
    EXPECT_THAT(heard, ElementsAre("a0", "b0", "b"));
}

} // namespace tests
