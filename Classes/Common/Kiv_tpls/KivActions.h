#pragma once

#include "Engine/Scene/Node.h"

namespace kiv
{

/// The ready-made animations of the screens. Each ignores a null node.
class KivActions
{
public:
    /// Called when an animation has ended. It may be empty.
    using Done = std::function<void()>;

    /// The squash of a pressed button, ending at scale 1: once, or every so often. Stops other actions.
    static void ButtonAction(engine::Node* node);
    static void ButtonActionForever(engine::Node* node);
    /// The press of a round button: in, out and back to the scale that it has now. Stops other actions.
    static void ButtonActionyuan(engine::Node* node);

    /// How a popup opens: from one scale to another, with a small overshoot.
    static void BulgeNode(engine::Node* node, float from, float to, const Done& done = {});
    static void BulgeNode(engine::Node* node, engine::Vec2 from, engine::Vec2 to, const Done& done = {});
    /// How it closes, with a small wind-up. The scales come in the order of the `BulgeNode` that it undoes.
    static void BulgeNodeReverse(engine::Node* node, float to, float from, const Done& done = {});

    /// Scales to `first` and then to `second`, taking `seconds` for each.
    static void PulseNode(engine::Node* node, float first, float second, float seconds, bool repeats,
                          bool stopFirst);
    /// Rocks three times between two angles, taking `seconds` for each swing out or back, and then rests.
    static void RoteNode(engine::Node* node, float first, float second, float seconds, bool repeats,
                         bool stopFirst);
    /// Waits, hops up and bounces back down.
    static void JeteNode3(engine::Node* node, float height, float seconds, bool repeats, float wait);
    /// Waits, swells from the scale `rest` to `peak` and bounces back.
    static void JeteNode3Scale(engine::Node* node, float rest, float peak, float seconds, bool repeats,
                               float wait);

    /// Moves with a wind-up.
    static void MoveTo(engine::Node* node, engine::Vec2 position, float seconds);
    /// Waits, then moves with an overshoot.
    static void MoveTo2(engine::Node* node, engine::Vec2 position, float wait);
    /// Waits, then rushes in from a place; and rushes out to one.
    static void NodeIn(engine::Node* node, engine::Vec2 from, engine::Vec2 to, float wait);
    static void NodeOut(engine::Node* node, engine::Vec2 to);

    /// Shows a node and wobbles it in from nothing, or out to nothing. Stops other actions.
    static void NodeElasticAppear(engine::Node* node, const Done& done, float wait);
    static void NodeElasticDisAppear(engine::Node* node, const Done& done, float wait);
    /// The two wobbles by themselves.
    static engine::Action genBounceShowAction();
    static engine::Action genBounceDisappearAction();

    /// Shows a node and fades it in, from nothing or from its present opacity.
    static void FadeInNode(engine::Node* node, float seconds, bool fromZero, const Done& done = {});
    /// Fades a node out.
    static void FadeOutNode(engine::Node* node, float seconds, const Done& done = {});
};

} // namespace kiv
