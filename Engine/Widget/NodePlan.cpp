/*
 * Reads a layout node and its children into a tree of plans, and later builds real nodes from it.
 * Reading leaves a maker and a list of setters with their values; `build` runs the maker, then the
 * setters, then does the same for the children. As `build` changes nothing in the plan, it can run
 * many times.
 */
#include "Engine/Widget/NodePlan.h"

#include "Engine/Widget/NodeKinds.h"
#include "Engine/Widget/Widget.h"

namespace engine
{

NodePlan::NodePlan(const Json& node, std::set<std::string>& files)
    : _name(node.get<std::string>("name", "")), _placeInParent(node.get("at", Vec2()))
{
    const NodeKind& kind = nodeKind(node["type"]);
    std::vector<std::string_view> keys{"type",   "name",    "tag",   "z",        "at",       "position",
                                       "anchor", "size",    "scale", "rotation", "mirrored", "visible",
                                       "color",  "opacity", "clips", "children"};
    keys.insert(keys.end(), kind.keys.begin(), kind.keys.end());
    if (kind.isWidget)
        keys.emplace_back("touchable");
    node.allowOnly(keys);

    _make = kind.read(node, files);
    readProperties(node);
    for (const Json& child : node.items("children"))
        _children.emplace_back(child, files);
}

void NodePlan::readProperties(const Json& node)
{
    const auto read = [&]<class Kind, class Value>(const std::string& key, void (Kind::*set)(Value)) {
        if (node.has(key))
            _settings.emplace_back(
                [set, value = node[key].as<Value>()](Node& made) { (static_cast<Kind&>(made).*set)(value); });
    };
    read("name", &Node::setName);
    read("tag", &Node::setTag);
    read("z", &Node::setZOrder);
    read("position", &Node::setPosition);
    read("anchor", &Node::setAnchor);
    // `setSize` is virtual, so this reaches the override of a `Text` or a scroll view.
    read("size", &Node::setSize);
    read("rotation", &Node::setRotation);
    read("mirrored", &Node::setMirrored);
    read("visible", &Node::setVisible);
    read("color", &Node::setColor);
    read("opacity", &Node::setOpacity);
    read("clips", &Node::setClipsChildren);
    // The cast to `Widget` rests on the constructor, which lets this key through only for widget
    // kinds.
    read("touchable", &Widget::setTouchable);
    if (node.has("scale"))
        _settings.emplace_back([scale = node["scale"].asScale()](Node& made) { made.setScale(scale); });
}

Ptr<Node> NodePlan::build(Size parentSize) const
{
    Ptr<Node> node = _make();
    for (const auto& setting : _settings)
        setting(*node);
    // A "position" of (10, 0) with "at" (0.5, 0.5) in a parent of 400 by 300 gives (210, 150).
    node->setPosition(node->position() + _placeInParent * parentSize.extent());
    // The children are placed by the node's final size, so they come after the settings.
    for (const NodePlan& child : _children)
        node->addChild(child.build(node->size()).get());
    return node;
}

void NodePlan::collectPaths(const std::string& above, std::vector<std::string>& paths) const
{
    // A node without a name still adds its slash, as in "/Panel//ok".
    const std::string path = above + '/' + _name;
    paths.push_back(path);
    for (const NodePlan& child : _children)
        child.collectPaths(path, paths);
}

} // namespace engine
