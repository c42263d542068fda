#pragma once

#include "Engine/Core/Json.h"
#include "Engine/Scene/Node.h"

#include <set>

namespace engine
{

/// One value of "type" in a layout.
struct NodeKind
{
    using Maker = std::function<Ptr<Node>()>;

    std::string_view type;
    bool isWidget;
    /// The keys that only this kind has.
    std::vector<std::string_view> keys;
    /// Reads those keys, notes the assets that they name, and gives what makes the node.
    Maker (*read)(const Json& node, std::set<std::string>& files);
};

/// The kind that a "type" names. Throws `ContentError`.
const NodeKind& nodeKind(const Json& type);

} // namespace engine
