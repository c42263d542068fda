#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Scene/Node.h"

#include <set>

namespace engine
{

/// How to build one node of a layout and all below it. Reading a plan needs no running engine.
class NodePlan
{
public:
    /// Adds the assets that the node names to `files`. Throws `ContentError`.
    NodePlan(const Json& node, std::set<std::string>& files);

    /// The nodes, for a parent of that size.
    Ptr<Node> build(Size parentSize) const;
    /// Adds the path of names of this node and of each below it, as "/Panel_1/Button_ok".
    void collectPaths(const std::string& above, std::vector<std::string>& paths) const;

private:
    void readProperties(const Json& node);

    std::string _name;
    Vec2 _placeInParent;
    std::function<Ptr<Node>()> _make;
    std::vector<std::function<void(Node&)>> _settings;
    std::vector<NodePlan> _children;
};

} // namespace engine
