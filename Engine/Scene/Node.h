#pragma once

#include "Engine/Action/Action.h"
#include "Engine/Action/Activity.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Timers.h"
#include "Engine/Input/Touch.h"
#include "Engine/Render/DrawState.h"

#include <optional>
#include <string>
#include <vector>

namespace engine
{

class Renderer;

/// The tag of a node or an action that has none.
inline constexpr int noTag = -1;

/// Something in the scene: it has a place, children, actions, timers and touch listeners, and draws nothing.
/// Its own space has the origin at the lower left corner of its box.
class Node : public Ref
{
public:
    Node() = default;
    ~Node() override;

    /// The second half of construction, where virtual calls work. `create` runs it; false means failure.
    virtual bool init() { return true; }
    /// Called when the node comes on stage and when it leaves. An override must call this one too.
    virtual void onEnter();
    virtual void onExit();

    // ---- Place

    /// Where the anchor stands in the parent's space.
    Vec2 position() const { return _traits.position; }
    void setPosition(Vec2 position) { _traits.position = position; }
    void setX(float x) { _traits.position.x = x; }
    void setY(float y) { _traits.position.y = y; }
    /// The point about which the node turns and scales, in fractions of its size.
    Vec2 anchor() const { return _traits.anchor; }
    void setAnchor(Vec2 anchor) { _traits.anchor = anchor; }
    /// The size of its box, before scaling.
    Size size() const { return _traits.size; }
    virtual void setSize(Size size) { _traits.size = size; }
    Vec2 scale() const { return _traits.scale; }
    void setScale(Vec2 scale) { _traits.scale = scale; }
    void setScale(float scale) { _traits.scale = Vec2(scale); }
    void setScaleX(float scale) { _traits.scale.x = scale; }
    void setScaleY(float scale) { _traits.scale.y = scale; }
    /// Clockwise degrees.
    float rotation() const { return _traits.rotation; }
    void setRotation(float degrees) { _traits.rotation = degrees; }
    /// Degrees about its upright axis, like a coin spun on a table.
    float turn() const { return _traits.turn; }
    void setTurn(float degrees) { _traits.turn = degrees; }
    /// Swaps left and right about the anchor, children included, whatever the scale does.
    bool isMirrored() const { return _traits.mirrored; }
    void setMirrored(bool mirrored) { _traits.mirrored = mirrored; }

    /// From its own space to its parent's, and to the screen's.
    Transform localTransform() const;
    Transform worldTransform() const;
    /// A point of its own space on the screen, and back.
    Vec2 toWorld(Vec2 point) const { return worldTransform().apply(point); }
    Vec2 fromWorld(Vec2 point) const { return worldTransform().inverse().apply(point); }
    /// Where its position lies on the screen.
    Vec2 worldPosition() const;
    /// The upright box around it in its parent's space, and on the screen.
    Rect boundingBox() const { return localTransform().apply(Rect({}, size())); }
    Rect worldBox() const { return worldTransform().apply(Rect({}, size())); }

    // ---- Look

    bool isVisible() const { return _traits.visible; }
    void setVisible(bool visible) { _traits.visible = visible; }
    /// Whether it and all its ancestors are visible.
    bool isShown() const;
    /// The colour that it is filtered through. Alpha is not part of it: see `opacity`.
    Color color() const;
    void setColor(Color color);
    /// From 0 to 255.
    int opacity() const { return _traits.tint.a; }
    void setOpacity(int opacity) { _traits.tint.a = Color::channel(float(opacity)); }
    /// Whether colour and opacity pass on to the children. At first both do.
    void setCascadesColor(bool cascades) { _traits.cascadesColor = cascades; }
    void setCascadesOpacity(bool cascades) { _traits.cascadesOpacity = cascades; }
    /// Whether children are cut off at its box, for the eye and for the finger.
    bool clipsChildren() const { return _traits.clips; }
    void setClipsChildren(bool clips) { _traits.clips = clips; }
    /// Whether an ancestor cuts off that point of the screen.
    bool isClippedAt(Vec2 worldPoint) const;

    // ---- Tree

    const std::string& name() const { return _traits.name; }
    void setName(std::string name) { _traits.name = std::move(name); }
    int tag() const { return _traits.tag; }
    void setTag(int tag) { _traits.tag = tag; }
    /// Higher is in front; below 0 is behind the parent. Among equals the latest is in front.
    int zOrder() const { return _traits.zOrder; }
    void setZOrder(int zOrder);

    Node* parent() const { return _parent; }
    /// Back to front.
    const std::vector<Ptr<Node>>& children() const { return _children; }
    /// Whether `ancestor` is its parent, or its parent's parent, and so on.
    bool isBelow(const Node& ancestor) const;
    /// Takes a child, which keeps its z-order and tag unless others are given. Null is ignored.
    void addChild(Node* child, std::optional<int> zOrder = {}, std::optional<int> tag = {});
    /// Ends the actions and timers of a child and of all below it, and lets go of it: unless somebody else
    /// holds it, it is destroyed at once. A node that is not a child is ignored.
    void removeChild(Node* child);
    void removeChildByTag(int tag);
    void removeAllChildren();
    void removeFromParent();

    /// The child of that name and type, or null.
    template <class T = Node>
    T* findChild(std::string_view name) const
    {
        return static_cast<T*>(named(name, isA<T>, false));
    }
    /// The node of that name and type anywhere below, the nearest first, or null.
    template <class T = Node>
    T* findBelow(std::string_view name) const
    {
        return static_cast<T*>(named(name, isA<T>, true));
    }
    /// The child with that tag and type, or null.
    template <class T = Node>
    T* findByTag(int tag) const
    {
        return dynamic_cast<T*>(tagged(tag));
    }
    /// Like `findChild` and `findBelow`, for a node that must be there. When it is not, an error is logged
    /// and an empty node takes its place, so that a broken layout costs a picture and not the game.
    template <class T = Node>
    T* child(std::string_view name)
    {
        return orStandIn(findChild<T>(name), name);
    }
    template <class T = Node>
    T* below(std::string_view name)
    {
        return orStandIn(findBelow<T>(name), name);
    }
    /// Marks a node that stands in for something already reported missing: what it lacks is not reported
    /// again.
    void markAsStandIn() { _traits.standIn = true; }

    // ---- Time

    /// How many nodes exist, on stage or not: a count that keeps growing from one visit of a screen to the
    /// next is a leak.
    static long liveCount();

    /// Whether it is part of the running scene.
    bool isOnStage() const { return _onStage; }
    /// Stops its own actions, timers, animation and touches. Its children and its back key go on.
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }
    /// Whether time passes for it: on stage and not paused.
    bool isAwake() const { return _onStage && !_paused; }

    /// Starts a copy of an action, beside any others.
    void run(Action action, int tag = noTag);
    /// Starts something that its owner goes on steering, such as a timeline. Null is ignored.
    void run(Activity* activity, int tag = noTag);
    /// Whether an action with that tag has yet to end.
    bool isRunning(int tag) const;
    bool hasActions() const { return !_activities.empty(); }
    /// Stops the actions with that tag where they are.
    void stopAction(int tag);
    void stopAllActions();
    /// Its timers: `timers().once("close", 2.0f, [this] { close(); })`.
    Timers& timers();

    // ---- Touch

    /// Adds a listener, which lasts as long as the node.
    void addTouchListener(TouchListener listener);
    const std::vector<std::shared_ptr<const TouchListener>>& touchListeners() const
    {
        return _touchListeners;
    }

    // ---- For the engine

    /// Draws it and its children inside what `outer` says of its parent.
    void render(Renderer& renderer, const DrawState& outer);
    /// Ends the actions and timers of it and of all below it.
    void stopTree();
    /// Whether the scheduler has anything to do here, and its two passes.
    bool needsTime() const;
    void advanceActions(float seconds);
    void advanceTimers(float seconds);
    /// A copy of it and of all below it, without actions, timers or listeners. See `clone`.
    Ptr<Node> copyTree() const;

protected:
    /// Copies place, look and names; the copy is a new node, counted from nothing.
    // NOLINTNEXTLINE(bugprone-copy-constructor-init,readability-redundant-member-init)
    Node(const Node& other) : Ref(), _traits(other._traits) {}

    /// Draws the node itself.
    virtual void draw(Renderer&, const DrawState&) {}
    /// Draws the node and its children; an override can wrap that.
    virtual void drawWithChildren(Renderer& renderer, const DrawState& own, const DrawState& inherited);
    /// Called every frame while the node is awake, after `enableUpdates`.
    virtual void update(float /*seconds*/) {}
    void enableUpdates() { _traits.updates = true; }
    /// A copy without children. Every class that can be cloned overrides it.
    virtual Ptr<Node> copyAlone() const;

    /// Makes the position mean the lower left corner; the anchor is then only what it turns and scales about.
    void positionByCorner() { _traits.positionedByCorner = true; }
    /// Shifts all children at once, as a scroll view does.
    Vec2 childOffset() const { return _traits.childOffset; }
    void setChildOffset(Vec2 offset) { _traits.childOffset = offset; }

private:
    // All that a copy takes over.
    struct Traits
    {
        Vec2 position;
        Vec2 anchor;
        Size size;
        Vec2 scale{1, 1};
        Vec2 childOffset;
        float rotation = 0;
        float turn = 0;
        Color tint;
        int tag = noTag;
        int zOrder = 0;
        bool visible = true;
        bool mirrored = false;
        bool positionedByCorner = false;
        bool cascadesColor = true;
        bool cascadesOpacity = true;
        bool clips = false;
        bool updates = false;
        bool standIn = false;
        std::string name;
    };

    struct Running
    {
        Ptr<Activity> activity;
        int tag;
        long startFrame;
    };

    template <class T>
    static bool isA(const Node* node)
    {
        return dynamic_cast<const T*>(node) != nullptr;
    }

    Node* named(std::string_view name, bool (*fits)(const Node*), bool anywhereBelow) const;
    Node* tagged(int tag) const;
    void insertInOrder(Ptr<Node> child);
    void adoptStandIn(Node* standIn, std::string_view name);
    void stopActionsIf(const std::function<bool(const Running&)>& matches);
    Transform parentToWorld() const;

    template <class T>
    T* orStandIn(T* found, std::string_view name)
    {
        if (!found)
            adoptStandIn(found = create<T>(), name);
        return found;
    }

    // Counts every node made, copies included, and every node gone.
    struct LiveCounter
    {
        LiveCounter();
        LiveCounter(const LiveCounter&) : LiveCounter() {}
        LiveCounter& operator=(const LiveCounter&) = default;
        ~LiveCounter();
    };

    LiveCounter _liveCounter;
    Traits _traits;
    Node* _parent = nullptr;
    std::vector<Ptr<Node>> _children;
    std::vector<Running> _activities;
    Ptr<Timers> _timers;
    std::vector<std::shared_ptr<const TouchListener>> _touchListeners;
    bool _onStage = false;
    bool _paused = false;
};

/// A copy of a node with copies of all its children. Like a created node, it lives to the end of the frame.
template <std::derived_from<Node> T>
T* clone(const T* node)
{
    const Ptr<Node> copy = node->copyTree();
    keepForFrame(copy);
    return dynamic_cast<T*>(copy.get());
}

} // namespace engine
