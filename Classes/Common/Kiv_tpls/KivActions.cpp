/*
 * Builds engine actions from a few parameters and runs them on a node. `play` is the common way
 * in: it ignores a null node and stops earlier actions only on request, so most animations here
 * run alongside whatever the node is already doing. Helpers wrap an action before that: `thenCall`
 * appends the callback, `foreverIf` the repetition, and `playFromScale` sets the starting scale at
 * once.
 */
#include "Classes/Common/Kiv_tpls/KivActions.h"

#include "Engine/Action/Actions.h"

namespace kiv
{

using namespace engine;

namespace
{

constexpr float squashStep = 0.1f;
constexpr float squashRest = 1.0f;
constexpr float bulgeInTime = 0.3f;
constexpr float bulgeOutTime = 0.4f;
constexpr float slideTime = 0.5f;
constexpr int rockings = 3;
constexpr float rockingRest = 2.0f;

void play(Node* node, Action action, bool stopFirst = false)
{
    if (!node)
        return;
    // Stopping has to come before `run`, or it would stop the new action as well.
    if (stopFirst)
        node->stopAllActions();
    node->run(std::move(action));
}

void playFromScale(Node* node, Vec2 scale, Action action)
{
    if (node)
        node->setScale(scale);
    play(node, std::move(action));
}

// An empty `std::function` throws when called, so without a callback none is added to the
// sequence.
Action thenCall(Action action, const KivActions::Done& done)
{
    return done ? sequence(std::move(action), call(done)) : action;
}

Action foreverIf(bool repeats, Action action)
{
    return repeats ? forever(std::move(action)) : action;
}

// Takes 0.3 seconds and ends at the absolute scale 1, whatever scale the node had before.
Action squash()
{
    return sequence(scaleTo(squashStep, {1.2f, 0.8f}), scaleTo(squashStep, {0.8f, 1.2f}),
                    scaleTo(squashStep, 1));
}

void wobble(Node* node, float startScale, const Action& bounce, const KivActions::Done& done, float wait)
{
    if (!node)
        return;
    node->stopAllActions();
    node->setVisible(true);
    // The starting scale is set before the wait, so a node about to appear stays at scale 0 until
    // its wobble begins, and one about to disappear stays at full size.
    playFromScale(node, Vec2(startScale), thenCall(wait > 0 ? sequence(delay(wait), bounce) : bounce, done));
}

} // namespace

void KivActions::ButtonAction(Node* node)
{
    play(node, squash(), true);
}

void KivActions::ButtonActionForever(Node* node)
{
    // One round lasts 1.3 seconds: 0.3 of squash and 1 of rest.
    play(node, forever(sequence(squash(), delay(squashRest))), true);
}

void KivActions::ButtonActionyuan(Node* node)
{
    // `play` checks for null too, but the scale is read before that.
    if (!node)
        return;
    const Vec2 rest = node->scale();
    // The steps are multiples of the present scale: a node at 0.5 goes to 0.4, 0.6 and back to
    // 0.5.
    play(node,
         sequence(scaleTo(squashStep, rest * 0.8f), scaleTo(squashStep, rest * 1.2f),
                  scaleTo(squashStep, rest)),
         true);
}

void KivActions::BulgeNode(Node* node, float from, float to, const Done& done)
{
    BulgeNode(node, Vec2(from), Vec2(to), done);
}

void KivActions::BulgeNode(Node* node, Vec2 from, Vec2 to, const Done& done)
{
    playFromScale(node, from, thenCall(backOut(scaleTo(bulgeInTime, to)), done));
}

// Starts at `from`, the last argument. `BulgeNode(node, 0.5f, 1)` is undone by
// `BulgeNodeReverse(node, 0.5f, 1)`, which runs from 1 to 0.5.
void KivActions::BulgeNodeReverse(Node* node, float to, float from, const Done& done)
{
    playFromScale(node, Vec2(from), thenCall(backIn(scaleTo(bulgeOutTime, to)), done));
}

void KivActions::PulseNode(Node* node, float first, float second, float seconds, bool repeats, bool stopFirst)
{
    // A pulse lasts twice `seconds` and ends at `second`, from where a repeated one starts again.
    const Action pulse =
        sequence(exponentialIn(scaleTo(seconds, first)), exponentialOut(scaleTo(seconds, second)));
    play(node, foreverIf(repeats, pulse), stopFirst);
}

void KivActions::RoteNode(Node* node, float first, float second, float seconds, bool repeats, bool stopFirst)
{
    const Action upright = rotateTo(seconds, 0);
    // Four swings make one rock. With `seconds` at 0.1, three rocks take 1.2 seconds, and the rest
    // makes a round of 3.2.
    const Action rock = sequence(rotateTo(seconds, first), upright, rotateTo(seconds, second), upright);
    play(node, foreverIf(repeats, sequence(repeat(rock, rockings), delay(rockingRest))), stopFirst);
}

void KivActions::JeteNode3(Node* node, float height, float seconds, bool repeats, float wait)
{
    // The two moves are relative and cancel out, so the node lands where it started and does not
    // drift when repeated. The wait is part of the hop and comes before each one.
    const Action hop = sequence(delay(wait), exponentialIn(moveBy(seconds, {0, height})),
                                bounceOut(moveBy(seconds, {0, -height})));
    play(node, foreverIf(repeats, hop));
}

void KivActions::JeteNode3Scale(Node* node, float rest, float peak, float seconds, bool repeats, float wait)
{
    const Action swell =
        sequence(delay(wait), exponentialIn(scaleTo(seconds, peak)), bounceOut(scaleTo(seconds, rest)));
    // The node jumps to `rest` even before the first wait, so that a round starts and ends at the
    // same scale.
    playFromScale(node, Vec2(rest), foreverIf(repeats, swell));
}

void KivActions::MoveTo(Node* node, Vec2 position, float seconds)
{
    play(node, backIn(moveTo(seconds, position)));
}

void KivActions::MoveTo2(Node* node, Vec2 position, float wait)
{
    play(node, sequence(delay(wait), backOut(moveTo(slideTime, position))));
}

void KivActions::NodeIn(Node* node, Vec2 from, Vec2 to, float wait)
{
    // `place` comes after the delay: until then the node stays where it is, not at `from`.
    play(node, sequence(delay(wait), place(from), exponentialOut(moveTo(slideTime, to))));
}

void KivActions::NodeOut(Node* node, Vec2 to)
{
    play(node, exponentialIn(moveTo(slideTime, to)));
}

void KivActions::NodeElasticAppear(Node* node, const Done& done, float wait)
{
    wobble(node, 0, genBounceShowAction(), done, wait);
}

void KivActions::NodeElasticDisAppear(Node* node, const Done& done, float wait)
{
    wobble(node, 1, genBounceDisappearAction(), done, wait);
}

// Lasts 0.7 seconds in all. The first step drops to scale 0 in no time, so the action also works
// on a node of another scale.
Action KivActions::genBounceShowAction()
{
    return sequence(scaleTo(0, 0), easeInOut(scaleTo(0.08f, {0.3f, 1.1f}), 1.2f),
                    easeIn(scaleTo(0.08f, {0.8f, 1.1f}), 1.3f), easeInOut(scaleTo(0.14f, {1.1f, 0.6f}), 1.3f),
                    elasticOut(scaleTo(0.4f, 1)));
}

// Lasts 0.38 seconds and ends at scale 0. The node is not hidden or removed; that is left to the
// caller.
Action KivActions::genBounceDisappearAction()
{
    return sequence(scaleTo(0, 1), scaleTo(0.1f, {1.1f, 0.65f}), scaleTo(0.1f, {0.75f, 1.1f}),
                    scaleTo(0.1f, {0.3f, 1.1f}), scaleTo(0.08f, 0));
}

void KivActions::FadeInNode(Node* node, float seconds, bool fromZero, const Done& done)
{
    if (!node)
        return;
    // Visibility comes first, as a hidden node would fade in unseen.
    node->setVisible(true);
    if (fromZero)
        node->setOpacity(0);
    play(node, thenCall(fadeIn(seconds), done));
}

// The node stays in the scene and is not set invisible; a caller that wants that does it in
// `done`.
void KivActions::FadeOutNode(Node* node, float seconds, const Done& done)
{
    play(node, thenCall(fadeOut(seconds), done));
}

} // namespace kiv
