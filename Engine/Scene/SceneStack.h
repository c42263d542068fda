#pragma once

#include "Engine/Scene/Layer.h"

namespace engine
{

/// The scenes, one over another. The stack changes at once; the stage follows at `applyChange`, when none of
/// the game's code is running.
class SceneStack
{
public:
    Scene* running() const { return _running.get(); }

    void push(Scene* scene) { _stack.emplace_back(scene); }
    void replace(Scene* scene);
    /// The last scene cannot be popped; trying is logged.
    void pop();

    /// Whether the top scene is not yet the running one.
    bool isChangePending() const { return top() != _running.get(); }
    /// Takes the running scene off stage, ends it unless it is only covered, and puts the top scene on.
    void applyChange();
    /// Ends every scene.
    void clear();

private:
    Scene* top() const { return _stack.empty() ? nullptr : _stack.back().get(); }

    std::vector<Ptr<Scene>> _stack;
    Ptr<Scene> _running;
};

} // namespace engine
