/*
 * Checks where nodes are placed on a stretched screen and how the ready-made motions move them
 * over game time. The tests put nodes on the running scene, start a motion, let the game wait and
 * compare scale, position and running actions with what is expected at that moment. Most of the
 * motions are covered by one table that gives their length and final state.
 */
#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Common/Kiv_tpls/KivTips.h"
#include "Engine/Action/Actions.h"
#include "Engine/Scene/Layer.h"
#include "Tests/GameSupport/GameTest.h"

using namespace engine;
using namespace kiv;
using namespace tests;

namespace
{

class Motion : public LaunchedGameTest
{
protected:
    // The default argument is evaluated anew at each call, so each bare onStage() gets a node of
    // its own.
    static Node* onStage(Node* node = create<Node>())
    {
        director().runningScene()->addChild(node);
        return node;
    }
};

} // namespace

TEST_F(Motion, PlacesFromTheEdgesOfAStretchedScreen)
{
    // Set before launch(), which starts the game on a screen of this size.
    setting.size = {768, 1024};
    launch();
    // The expected numbers fit a stage of 720 by 960 on which x offsets are stretched by 1.125 and
    // y offsets are not: 8 becomes 9, and from the centre (360, 480) the point is (360 + 9, 480 -
    // 20).
    EXPECT_THAT(KivLayout::KivGetScreenPoint(8, 20, KivAlignment_BottomLeft), IsAt(9, 20));
    EXPECT_THAT(KivLayout::KivGetScreenPoint(8, -20, KivAlignment_Center), IsAt(369, 460));

    Node* node = onStage();
    node->setScale(2);
    // From the top right corner that gives (720 - 9, 960 - 20). The x scale is replaced by the
    // stretch, not multiplied with the 2 set before, and the y scale stays 2.
    KivLayout::setRelativePos(node, -8, -20, KivAlignment_TopRight, EKivScale_X);
    EXPECT_THAT(node->position(), IsAt(711, 940));
    EXPECT_THAT(node->scale(), IsAt(1.125f, 2));
}

TEST_F(Motion, APressedButtonDropsItsOtherActionsAndComesToRest)
{
    Node* button = onStage();
    // Started first so that the button has another action to drop when it is pressed.
    KivActions::PulseNode(button, 2, 3, 0.5f, true, true);
    KivActions::ButtonAction(button);
    Node* round = onStage();
    round->setScale(0.5f);
    KivActions::ButtonActionyuan(round);

    game->wait(0.1);
    EXPECT_THAT(button->scale(), IsAt(1.2f, 0.8f));
    // The press works from the node's own scale: 0.8 of 0.5 is 0.4.
    EXPECT_THAT(round->scale(), IsAt(0.4f, 0.4f));
    game->wait(0.2);
    EXPECT_EQ(button->scale(), Vec2(1));
    EXPECT_EQ(round->scale(), Vec2(0.5f));
    // Holds only if the pulse is gone as well as the press.
    EXPECT_FALSE(button->hasActions());
}

TEST_F(Motion, EachEndsWhereAndWhenItShouldAndIgnoresNull)
{
    using Done = const KivActions::Done&;
    // A row gives the motion, its length and the state it ends in. Rows that leave out the last
    // two members expect the node at the origin and no call of the callback.
    const struct
    {
        std::function<void(Node*, Done)> start;
        double seconds;
        float scale;
        Vec2 position{};
        bool reports = false;
    } motions[] = {
        {[](Node* node, Done done) { KivActions::BulgeNode(node, 0, 2, done); }, 0.3, 2, {}, true},
        {[](Node* node, Done done) { KivActions::BulgeNodeReverse(node, 0, 2, done); }, 0.4, 0, {}, true},
        {[](Node* node, Done done) { KivActions::NodeElasticAppear(node, done, 1); }, 1.7, 1, {}, true},
        {[](Node* node, Done done) { KivActions::NodeElasticDisAppear(node, done, 0); }, 0.38, 0, {}, true},
        {[](Node* node, Done done) { KivActions::FadeInNode(node, 1, true, done); }, 1, 1, {}, true},
        {[](Node* node, Done) { KivActions::ButtonActionyuan(node); }, 0.3, 1},
        {[](Node* node, Done) { KivActions::PulseNode(node, 2, 3, 0.5f, false, true); }, 1, 3},
        {[](Node* node, Done) { KivActions::RoteNode(node, 10, -10, 0.1f, false, true); }, 3.2, 1},
        {[](Node* node, Done) { KivActions::JeteNode3(node, 50, 0.5f, false, 1); }, 2, 1},
        {[](Node* node, Done) { KivActions::JeteNode3Scale(node, 2, 3, 0.5f, false, 1); }, 2, 2},
        {[](Node* node, Done) {
             KivActions::NodeIn(node, {9, 9}, {3, 4}, 1);
         },
         1.5,
         1,
         {3, 4}},
    };
    for (const auto& motion : motions)
    {
        // The distance from the start of the array is the row's index, which names the failing
        // motion.
        SCOPED_TRACE(&motion - motions);
        bool reported = false;
        Node* node = onStage();
        // A null node must be ignored, here with an empty callback as well.
        motion.start(nullptr, {});
        motion.start(node, [&] { reported = true; });

        // Looks 0.05 s before the end and 0.05 s after it, so a motion that is too short fails the
        // first look and one that is too long fails the second.
        game->wait(motion.seconds - 0.05);
        EXPECT_TRUE(node->hasActions() && !reported);
        game->wait(0.1);
        EXPECT_FALSE(node->hasActions());
        EXPECT_EQ(reported, motion.reports);
        EXPECT_THAT(node->scale(), IsAt(motion.scale, motion.scale));
        EXPECT_THAT(node->position(), IsAt(motion.position.x, motion.position.y));
    }
}

TEST_F(Motion, TheHandGoesItsWayAndBackWithoutEnd)
{
    // The distance of 125 passed below counts only for the three directions: the still hand stays
    // put and the pressing one moves by 20 each way.
    const std::pair<KivTips::ETipsType, Vec2> hands[] = {{KivTips::ETipsType_Right, {125, 0}},
                                                         {KivTips::ETipsType_Left, {-125, 0}},
                                                         {KivTips::ETipsType_Down, {0, -125}},
                                                         {KivTips::ETipsType_Still, {0, 0}},
                                                         {KivTips::ETipsType_Press, {20, 20}}};
    for (const auto& [type, farthest] : hands)
    {
        const Node* hand = onStage(KivTips::ShowHandTips(type, 125));
        EXPECT_FALSE(hand->size().isEmpty());
        // The hand must be at its start at 0.5 s and at its farthest at 0.75 s, so one that stops
        // once it is back fails the second look.
        game->wait(0.5);
        EXPECT_THAT(hand->position(), IsAt(0, 0));
        game->wait(0.25);
        EXPECT_THAT(hand->position(), IsAt(farthest.x, farthest.y));
    }
}
