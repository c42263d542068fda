/*
 * Puts a mask into the running scene between or behind nodes that listen for touches, and counts
 * what reaches them. The scene's z order decides the outcome: nodes below the mask's order hear
 * nothing while it is there, and a node above it still does.
 */
#include "Classes/GUI/Form/Mask/UIMask.h"

#include "Engine/Widget/Button.h"
#include "Tests/GameSupport/FormTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

constexpr int maskTag = 444;
constexpr int maskZOrder = 23;

} // namespace

using Mask = FormTest;

TEST_F(Mask, KeepsEveryTouchFromWhatIsBehindUntilItIsTakenAway)
{
    Scene& stage = *director().runningScene();
    std::vector<TouchPhase> heard;
    auto* button = create<Button>();
    button->setSize({120, 120});
    button->setPosition({320, 480});
    button->onTouch([&](Widget&, TouchPhase phase) { heard.push_back(phase); });
    stage.addChild(button, 3);
    int behind = 0;
    auto* listener = create<Node>();
    // Began counts first and then returns true, so the listener claims the touch and would also
    // count its moves and its end.
    listener->addTouchListener({.onBegan = [&](const Touch&) { return ++behind > 0; },
                                .onMoved = [&](const Touch&) { ++behind; },
                                .onEnded = [&](const Touch&) { ++behind; }});
    stage.addChild(listener, 1);

    UIMask* mask = UIMask::create(0);
    ASSERT_NE(mask, nullptr);
    stage.addChild(mask, maskZOrder, maskTag);
    game->tap({320, 480});
    game->down({320, 480});
    game->moveTo({340, 500}, 0.1);
    game->up();
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(behind, 0);

    stage.removeChildByTag(maskTag);
    game->tap({320, 480});
    EXPECT_THAT(heard, ElementsAre(TouchPhase::Began, TouchPhase::Ended));
    // This point lies outside the button, so the touch is left to the listener behind it.
    game->tap({60, 60});
    EXPECT_GT(behind, 0);
}

TEST_F(Mask, LetsWhatIsInFrontOfItBeTouched)
{
    Scene& stage = *director().runningScene();
    stage.addChild(UIMask::create(0), maskZOrder, maskTag);
    int taps = 0;
    auto* button = create<Button>();
    button->setSize({120, 120});
    button->setPosition({320, 480});
    // The comparison adds 1 for Ended and 0 for other phases, so one tap counts once.
    button->onTouch([&](Widget&, TouchPhase phase) { taps += phase == TouchPhase::Ended; });
    stage.addChild(button, maskZOrder + 1);
    game->tap({320, 480});
    EXPECT_EQ(taps, 1);
}
