/*
 * Keeps the tree of nodes: parents own their children through counted pointers, while a child's
 * link back is a bare pointer that has to be cleared when they part. Child lists stay sorted by
 * z-order, and every insertion goes through insertInOrder. Entering, leaving and stopping can run
 * code that changes the tree, so these walks use copies or weak lists and check again what they
 * find.
 */
#include "Engine/Core/Log.h"
#include "Engine/Scene/Node.h"

#include <algorithm>
#include <deque>
#include <typeinfo>

namespace engine
{

namespace
{

// A list to walk while the calls made along it change the real one.
std::vector<Weak<Node>> watchList(const std::vector<Ptr<Node>>& nodes)
{
    std::vector<Weak<Node>> list;
    list.reserve(nodes.size());
    for (const Ptr<Node>& node : nodes)
        list.emplace_back(node.get());
    return list;
}

long liveNodes = 0;

} // namespace

Node::LiveCounter::LiveCounter()
{
    ++liveNodes;
}

Node::LiveCounter::~LiveCounter()
{
    --liveNodes;
}

long Node::liveCount()
{
    return liveNodes;
}

Node::~Node()
{
    stopAllActions();
    // Taken out first, so that a child's destructor finds neither a parent nor half-destroyed siblings.
    const auto children = std::exchange(_children, {});
    // A child that somebody else holds lives on, and its bare parent pointer would dangle.
    for (const Ptr<Node>& child : children)
        child->_parent = nullptr;
}

void Node::onEnter()
{
    _onStage = true;
    for (const Weak<Node>& each : watchList(_children))
    {
        // An earlier child's onEnter may have destroyed this one, moved it, already brought it on
        // stage, or taken the parent off.
        if (const Ptr<Node> child = each.lock();
            child && _onStage && child->_parent == this && !child->_onStage)
            child->onEnter();
    }
}

void Node::onExit()
{
    _onStage = false;
    for (const Weak<Node>& each : watchList(_children))
    {
        if (const Ptr<Node> child = each.lock();
            child && !_onStage && child->_parent == this && child->_onStage)
            child->onExit();
    }
}

bool Node::isBelow(const Node& ancestor) const
{
    return _parent && (_parent == &ancestor || _parent->isBelow(ancestor));
}

void Node::insertInOrder(Ptr<Node> child)
{
    // The place after all equals: a new 0 among 0, 0, 5 goes third, in front of the older ones.
    const auto place = std::ranges::upper_bound(_children, child->zOrder(), {}, &Node::zOrder);
    _children.insert(place, std::move(child));
}

void Node::setZOrder(int zOrder)
{
    // An unchanged order keeps its place among equals; a changed one is inserted anew, as the
    // latest.
    if (std::exchange(_traits.zOrder, zOrder) == zOrder || !_parent)
        return;
    // Erasing from the parent's list may drop the last other hold on this node.
    const Ptr<Node> self = this;
    std::erase(_parent->_children, self);
    _parent->insertInOrder(self);
}

void Node::addChild(Node* child, std::optional<int> zOrder, std::optional<int> tag)
{
    // Refuses a child that already has a parent, the node itself, and any of its ancestors, which
    // would close a loop.
    if (!child || !check(!child->_parent && child != this && !isBelow(*child)))
        return;
    const Ptr<Node> held = child;
    child->_traits.zOrder = zOrder.value_or(child->zOrder());
    child->_traits.tag = tag.value_or(child->tag());
    child->_parent = this;
    insertInOrder(held);
    // Comes last, so that onEnter finds the child already linked and listed.
    if (_onStage)
        child->onEnter();
}

void Node::removeChild(Node* child)
{
    if (!child || child->_parent != this)
        return;
    // onExit may let go of the parent or the child, and both are needed below. It runs while the
    // child is still linked, so it can reach its parent.
    const Ptr<Node> self = this;
    const Ptr<Node> held = child;
    if (child->_onStage)
        child->onExit();
    // Its leaving may have removed it already, or even have put it back.
    if (child->_parent != this || child->_onStage)
        return;
    child->_parent = nullptr;
    std::erase(_children, held);
    child->stopTree();
}

void Node::removeChildByTag(int tag)
{
    removeChild(tagged(tag));
}

void Node::removeAllChildren()
{
    const Ptr<Node> self = this;
    // A child destroyed on the way gives null, which removeChild ignores. Children added meanwhile
    // stay.
    for (const Weak<Node>& child : watchList(_children))
        removeChild(child.get());
}

void Node::removeFromParent()
{
    if (_parent)
        _parent->removeChild(this);
}

void Node::stopTree()
{
    stopAllActions();
    if (_timers)
        _timers->cancelAll();
    for (const Ptr<Node>& child : std::vector(_children))
        child->stopTree();
}

Node* Node::named(std::string_view name, bool (*fits)(const Node*), bool anywhereBelow) const
{
    // Searches level by level, so the nearest match wins. Without anywhereBelow nothing is queued
    // and the loop ends after the direct children.
    for (std::deque<const Node*> parents{this}; !parents.empty(); parents.pop_front())
    {
        for (const Ptr<Node>& child : parents.front()->_children)
        {
            if (child->name() == name && fits(child.get()))
                return child.get();
            if (anywhereBelow)
                parents.push_back(child.get());
        }
    }
    return nullptr;
}

Node* Node::tagged(int tag) const
{
    const auto found = std::ranges::find(_children, tag, &Node::tag);
    return found == _children.end() ? nullptr : found->get();
}

void Node::adoptStandIn(Node* standIn, std::string_view name)
{
    if (!_traits.standIn)
        logError("\"{}\" has no node \"{}\" of the kind that is needed", this->name(), name);
    standIn->setName(std::string(name));
    standIn->markAsStandIn();
    addChild(standIn);
}

Ptr<Node> Node::copyAlone() const
{
    return Ptr<Node>::adopt(new Node(*this));
}

Ptr<Node> Node::copyTree() const
{
    Ptr<Node> copy = copyAlone();
    // A class that does not override copyAlone yields a copy of its base class. That is logged,
    // but the copy is still filled and returned.
    if (const Node& made = *copy; typeid(made) != typeid(*this))
        logError("\"{}\" is of a kind that cannot be cloned", name());
    // Going back to front with kept z-orders preserves the order among equals.
    for (const Ptr<Node>& child : _children)
        copy->addChild(child->copyTree().get());
    return copy;
}

} // namespace engine
