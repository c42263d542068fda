#include "Engine/Scene/SceneStack.h"

#include "Engine/Core/Log.h"

#include <algorithm>

namespace engine
{

void SceneStack::replace(Scene* scene)
{
    if (_stack.empty())
        push(scene);
    else
        _stack.back() = scene;
}

void SceneStack::pop()
{
    if (check(_stack.size() > 1))
        _stack.pop_back();
}

void SceneStack::applyChange()
{
    if (_running)
    {
        _running->onExit();
        if (std::ranges::find(_stack, _running) == _stack.end())
            _running->stopTree();
    }
    // The old scene goes before the new one enters, so that its destructors cannot undo what entering does.
    _running = top();
    if (_running)
        _running->onEnter();
}

void SceneStack::clear()
{
    const auto covered = std::exchange(_stack, {});
    applyChange();
    for (const Ptr<Scene>& scene : covered)
        scene->stopTree();
}

} // namespace engine
