/*
 * Gathers the listening layers before calling any, so that handlers may change the tree freely.
 */
#include "Engine/Input/KeyDispatch.h"

#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Walk.h"

namespace engine
{

void dispatchKey(KeyEvent event, std::span<Node* const> roots)
{
    std::vector<Weak<Layer>> listening;
    for (Node* node : frontToBack(roots))
    {
        if (auto* layer = dynamic_cast<Layer*>(node); layer && layer->isKeyboardEnabled())
            listening.emplace_back(layer);
    }

    for (const Weak<Layer>& each : listening)
    {
        // An earlier handler may have destroyed this layer or switched it off. The strong pointer
        // keeps it alive through its own handler.
        const Ptr<Layer> layer = each.lock();
        if (!layer || !layer->isOnStage() || !layer->isKeyboardEnabled())
            continue;
        if (event.pressed)
            layer->onKeyPressed(event.key);
        else
            layer->onKeyReleased(event.key);
    }
}

} // namespace engine
