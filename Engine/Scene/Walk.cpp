/*
 * Lists node trees by walking them in drawing order and then reversing the list.
 */
#include "Engine/Scene/Walk.h"

#include <algorithm>

namespace engine
{

namespace
{

void appendBackToFront(Node& node, std::vector<Node*>& nodes)
{
    // Relies on children sorted by zOrder: with -1, 0 and 2, the first precedes its parent and the
    // others follow.
    auto child = node.children().begin();
    for (; child != node.children().end() && (*child)->zOrder() < 0; ++child)
        appendBackToFront(**child, nodes);
    nodes.push_back(&node);
    for (; child != node.children().end(); ++child)
        appendBackToFront(**child, nodes);
}

} // namespace

std::vector<Node*> frontToBack(std::span<Node* const> roots)
{
    std::vector<Node*> nodes;
    for (Node* root : roots)
        appendBackToFront(*root, nodes);
    std::ranges::reverse(nodes);
    return nodes;
}

} // namespace engine
