#pragma once

#include "Engine/Input/Touch.h"
#include "Engine/Scene/Layer.h"

/// An invisible layer over the whole screen that claims every touch reaching it, so that nothing drawn behind
/// it reacts while a reward flies to its counter. Its owner adds it with a tag and removes it by that tag.
class UIMask : public engine::ColorLayer
{
public:
    /// A mask handed to the engine, or null. The number has no effect.
    static UIMask* create(int unused);

    UIMask();

    using ColorLayer::init;
    /// Clear, full-screen, and listening.
    bool init(int unused);

    /// Claims the touch.
    bool TouchBegan(const engine::Touch& touch);
    /// The rest of a claimed touch goes nowhere.
    void TouchMoved(const engine::Touch& touch);
    void TouchEnded(const engine::Touch& touch);

    /// Removes a mask from its parent.
    static void cols(engine::Node* mask);
    // Kept for screens that build a list or a panel on a mask; they do nothing.
    void creatlist() {}
    void creatui() {}
    void slideCallbacka() {}

private:
    void creatinit();
};
