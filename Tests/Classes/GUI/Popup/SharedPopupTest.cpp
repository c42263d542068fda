/*
 * Finds a named node inside an open form, looking through visible nodes only, and turns a tap on
 * it into a touch at its centre in world coordinates.
 */
#include "SharedPopupTest.h"

#include "Classes/GUI/Form/Form.h"

namespace tests
{

using namespace engine;

namespace
{

Node* shownBelow(Node& node, std::string_view name)
{
    for (const Ptr<Node>& child : node.children())
    {
        // Skipping a hidden node skips its whole subtree, so a visible child of a hidden panel is
        // not found.
        if (!child->isVisible())
            continue;
        if (child->name() == name)
            return child.get();
        if (Node* found = shownBelow(*child, name))
            return found;
    }
    return nullptr;
}

} // namespace

Node* SharedPopupTest::shown(WINDOW_ID id, std::string_view name)
{
    Form* form = UIManager::instance()->findForm(id);
    return form ? shownBelow(*form, name) : nullptr;
}

void SharedPopupTest::tap(WINDOW_ID id, std::string_view name)
{
    Node* node = shown(id, name);
    ASSERT_NE(node, nullptr) << name;
    game->tap(node->toWorld(node->size().center()));
}

} // namespace tests
