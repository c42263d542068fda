/*
 * Finds a shown node by its name, in the running scene or below a given root, and sends touches to
 * the centre of its world box. Each touch is followed by one step, so the caller can check the
 * result at once.
 */
#include "ScreenFixture.h"

#include "Engine/Core/Director.h"
#include "Engine/Scene/Layer.h"

namespace tests
{

using namespace engine;

Node* ScreenFixture::shownBelow(Node* root, std::string_view name)
{
    if (!root)
        return nullptr;
    // Depth first: a child is tried before its own subtree, and the root itself is never matched.
    for (const Ptr<Node>& child : root->children())
    {
        if (child->name() == name && child->isShown())
            return child.get();
        if (Node* found = shownBelow(child.get(), name))
            return found;
    }
    return nullptr;
}

Node* ScreenFixture::shown(std::string_view name)
{
    return shownBelow(director().runningScene(), name);
}

Vec2 ScreenFixture::middleOf(std::string_view name, Node* root)
{
    Node* node = root ? shownBelow(root, name) : shown(name);
    if (!node)
    {
        ADD_FAILURE() << "nothing called " << name << " is shown";
        // ADD_FAILURE does not stop the test, so the touch still goes out, to this point at
        // negative coordinates.
        return {-100, -100};
    }
    return node->worldBox().center();
}

void ScreenFixture::tap(std::string_view name, Node* root)
{
    game->tap(middleOf(name, root));
    game->step();
}

void ScreenFixture::press(std::string_view name, Node* root)
{
    game->down(middleOf(name, root));
    game->step();
}

void ScreenFixture::release()
{
    game->up();
    game->step();
}

void ScreenFixture::launchToTitle()
{
    launch();
    game->wait(3.1);
}

std::optional<bool> ScreenFixture::savedBool(const std::string& key) const
{
    return save.contains(key) ? std::optional(std::get<bool>(save.at(key))) : std::nullopt;
}

} // namespace tests
