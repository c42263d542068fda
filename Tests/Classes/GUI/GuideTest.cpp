#include "Classes/GUI/Form/Guide/UIGuide.h"
#include "Classes/GUI/Form/Lucky/UILuckyForm.h"
#include "Engine/Scene/ClippingNode.h"
#include "Engine/Widget/Button.h"
#include "Tests/GameSupport/FormTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

class Guide : public FormTest
{
protected:
    /// A button behind the spotlight, which must not hear a thing while it stands.
    void SetUp() override
    {
        FormTest::SetUp();
        behind = create<Button>();
        behind->setSize({640, 960});
        behind->setAnchor({});
        behind->onTouch([this](Widget&, TouchPhase) { ++touchesBehind; });
        director().runningScene()->addChild(behind);
    }

    Button* behind = nullptr;
    int touchesBehind = 0;
};

} // namespace

// It comes up after half a second and goes by itself a second and a half later; after the chest, the lucky
// draw opens.
TEST_F(Guide, ComesUpAndGoesByItself)
{
    for (const int kind : {UIGuide::houseSpot, UIGuide::chestSpot})
    {
        SCOPED_TRACE(kind);
        UIGuide* guide = open(UIGuide::createInst({{320, 480}, {}}, kind), 30);
        ASSERT_NE(find(WINDOW_ID_GUIDE), nullptr);
        EXPECT_FALSE(guide->isVisible());
        EXPECT_TRUE(
            std::any_of(guide->children().begin(), guide->children().end(), [](const Ptr<Node>& child) {
                return dynamic_cast<ClippingNode*>(child.get()) != nullptr;
            }));
        game->wait(0.55);
        EXPECT_TRUE(guide->isVisible());
        game->wait(1.4);
        EXPECT_NE(find(WINDOW_ID_GUIDE), nullptr);
        game->wait(0.1);
        EXPECT_EQ(find(WINDOW_ID_GUIDE), nullptr);
        EXPECT_EQ(find(WINDOW_ID_LUCKY) != nullptr, kind == UIGuide::chestSpot);
        if (Form* draw = find(WINDOW_ID_LUCKY))
            draw->removeFromParent();
    }
    EXPECT_EQ(UIGuide::createInst({}, 3), nullptr);
    errors.take();
}

// A tap on the lit shape ends it at once, and only once; a tap elsewhere reaches nothing behind it.
TEST_F(Guide, ATapOnTheLightEndsItEarly)
{
    open(UIGuide::createInst({{320, 330}, {}}, UIGuide::chestSpot), 30);
    game->tap({320, 330});
    EXPECT_NE(find(WINDOW_ID_GUIDE), nullptr);
    game->wait(0.5);
    game->tap({60, 900});
    EXPECT_NE(find(WINDOW_ID_GUIDE), nullptr);
    game->sounds().takeStarted();
    game->tap({320, 330});
    EXPECT_EQ(find(WINDOW_ID_GUIDE), nullptr);
    EXPECT_THAT(game->sounds().takeStarted(), Contains(HasSubstr("dianji")));
    ASSERT_NE(find(WINDOW_ID_LUCKY), nullptr);
    game->wait(2);
    int draws = 0;
    for (const Ptr<Node>& child : director().runningScene()->children())
        draws += dynamic_cast<UILuckyForm*>(child.get()) != nullptr;
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(touchesBehind, 0);
}

// The house's light stands a little above the point it is given.
TEST_F(Guide, TheHouseIsLitAboveItsPoint)
{
    open(UIGuide::createInst({{320, 300}, {}}, UIGuide::houseSpot), 30);
    game->wait(0.5);
    game->tap({320, 300 + 150});
    EXPECT_EQ(find(WINDOW_ID_GUIDE), nullptr);
    EXPECT_EQ(find(WINDOW_ID_LUCKY), nullptr);
}
