/*
 * Works out which nodes of the running scene a script can name, and lists the tree. The lookups
 * share one filtered list, front-most first, built anew on each call, so a result reflects the
 * scene at that moment. The listing walks the scene itself and tests visibility alone, so it can
 * show nodes that the lookups do not find.
 */
#include "Tools/Robot/Script/Sight.h"

#include "Engine/Core/Director.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Walk.h"
#include "Engine/Widget/Label.h"
#include "Tools/Robot/Script/Words.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

namespace robot
{

using namespace engine;

namespace
{

// Matches from the right: for "Panel_1/@3" the node must fit "@3", then some ancestor must fit
// "Panel_1". The search climbs to the root, so an ancestor that fits its own step but not the
// steps before it does not end it.
bool fits(const Node& node, std::string_view path)
{
    const size_t slash = path.rfind('/');
    const std::string_view step = path.substr(slash + 1);
    // An empty step is refused, or "" and "Panel_1/" would fit nodes without a name.
    if (step.empty() ||
        (step != node.name() && (node.tag() == noTag || step != fmt::format("@{}", node.tag()))))
        return false;
    if (slash == std::string_view::npos)
        return true;
    for (const Node* above = node.parent(); above; above = above->parent())
    {
        if (fits(*above, path.substr(0, slash)))
            return true;
    }
    return false;
}

std::string classOf(const Node& node)
{
    // The demangler allocates its result with malloc, hence `free` as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> spelt(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
    const std::string name = spelt ? spelt.get() : typeid(node).name();
    // "engine::Label" gives "Label"; without a colon, `npos + 1` wraps to 0 and the name stays
    // whole.
    return name.substr(name.rfind(':') + 1);
}

void printBranch(std::ostream& out, const Node& node, size_t depth)
{
    // Leaves out the whole branch, even children that are visible themselves.
    if (!node.isVisible())
        return;
    out << std::string(2 * depth, ' ') << classOf(node);
    if (!node.name().empty())
        out << ' ' << node.name();
    if (node.tag() != noTag)
        out << " @" << node.tag();
    const Rect box = node.worldBox();
    out << fmt::format(" [{:.0f} {:.0f} {:.0f} {:.0f}]", box.minX(), box.minY(), box.size.width,
                       box.size.height);
    if (const auto* label = dynamic_cast<const Label*>(&node))
        out << " \"" << label->text() << '"';
    out << '\n';
    for (const Ptr<Node>& child : node.children())
        printBranch(out, *child, depth + 1);
}

// A node shrunk to nothing, as a popup's part is before it pops in, shows nothing a finger could find.
bool isShrunkToNothing(const Node& node)
{
    for (const Node* each = &node; each; each = each->parent())
    {
        if (each->scale().x == 0 || each->scale().y == 0)
            return true;
    }
    return false;
}

} // namespace

Vec2 centerOf(const Node& node)
{
    return node.toWorld(node.size().center());
}

std::vector<Node*> nodesInSight()
{
    Node* const scene = director().runningScene();
    // With no running scene the count is 0, so the null pointer is not passed on.
    std::vector<Node*> nodes = frontToBack({&scene, scene ? 1u : 0u});
    const Rect screen({}, director().windowSize());
    // The middle decides: a wide panel centred off the screen is dropped even if part of it shows.
    // Erasing keeps the order, on which `findInSight` relies.
    std::erase_if(nodes, [&](const Node* node) {
        return !node->isShown() || isShrunkToNothing(*node) || !screen.contains(centerOf(*node)) ||
               node->isClippedAt(centerOf(*node));
    });
    return nodes;
}

Node& findInSight(const std::string& path)
{
    for (Node* node : nodesInSight())
    {
        if (fits(*node, path))
            return *node;
    }
    throw ScriptError(fmt::format("no node \"{}\" is visible on the screen", path));
}

bool isInSight(const std::string& path)
{
    const std::vector<Node*> nodes = nodesInSight();
    return std::ranges::any_of(nodes, [&path](const Node* node) { return fits(*node, path); });
}

void printTree(std::ostream& out)
{
    if (const Scene* scene = director().runningScene())
        printBranch(out, *scene, 0);
}

} // namespace robot
