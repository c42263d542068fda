/*
 * Reads a layout's timelines and plays them on the nodes below the one that runs the `Timeline`.
 * `play` and `onStart` may come in either order; whichever is second finds both node and animation
 * in place, and `takeTargets` then resolves the paths and records each node's pose at rest. From
 * there `advance` moves the playhead and `showFrame` applies the curves to those resting poses.
 * When another animation starts, the keyed parts of the old targets are first returned to rest.
 */
#include "Engine/Animation/Timeline.h"

#include "Engine/Core/Log.h"

#include <deque>
#include <set>

namespace engine
{

namespace
{

TimelineSet::Animation parseAnimation(const Json& source)
{
    source.allowOnly({"duration", "tracks"});
    TimelineSet::Animation animation;
    float lastKey = 0;
    for (const auto& [path, track] : source.members("tracks"))
    {
        // The added slashes catch every empty name with one search: "", "/a", "a/" and "a//b" all
        // then contain two slashes in a row.
        if (("/" + path + "/").find("//") != std::string::npos)
            track.fail("a path is made of names with a slash between them");
        animation.tracks.push_back({path, Motion::parse(track)});
        lastKey = std::max(lastKey, animation.tracks.back().motion.end());
    }
    animation.duration = parseDuration(source, lastKey);
    return animation;
}

// Compares from the last name upwards: for "arm/hand" the node must be called "hand" and its
// direct parent "arm". A path need not begin at the top node.
bool isNamedBy(const Node& node, std::string_view path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string_view::npos)
        return node.name() == path;
    return node.name() == path.substr(slash + 1) && node.parent() &&
           isNamedBy(*node.parent(), path.substr(0, slash));
}

// `top` or a node below it, the nearest first.
Node* findTrackTarget(Node& top, std::string_view path)
{
    // Breadth first, so a match higher up wins over one deeper down.
    for (std::deque<Node*> waiting{&top}; !waiting.empty(); waiting.pop_front())
    {
        if (isNamedBy(*waiting.front(), path))
            return waiting.front();
        for (const Ptr<Node>& child : waiting.front()->children())
            waiting.push_back(child.get());
    }
    return nullptr;
}

Pose poseOf(const Node& node)
{
    return {node.position(), node.rotation(),       node.scale(),
            node.color(),    float(node.opacity()), node.isVisible()};
}

// What has no curve belongs to the game, which may be changing it at the same time.
void setKeyedParts(Node& node, const Motion& motion, const Pose& pose)
{
    // An offset also ends up in the position, so either curve means that the position is animated.
    if (motion.position || motion.offset)
        node.setPosition(pose.position);
    if (motion.rotation)
        node.setRotation(pose.rotation);
    if (motion.scale)
        node.setScale(pose.scale);
    if (motion.color)
        node.setColor(pose.color);
    if (motion.opacity)
        node.setOpacity(Color::channel(pose.opacity));
    if (motion.visible)
        node.setVisible(pose.visible);
}

} // namespace

Ptr<TimelineSet> TimelineSet::parse(const Json& timelines)
{
    Ptr<TimelineSet> set = make<TimelineSet>();
    for (const auto& [name, animation] : timelines.members())
    {
        if (!set->animations.emplace(name, parseAnimation(animation)).second)
            animation.fail("the name is used twice");
    }
    return set;
}

std::vector<std::string> TimelineSet::targets() const
{
    // The set drops repeated paths and leaves them in sorted order.
    std::set<std::string> paths;
    for (const auto& [name, animation] : animations)
    {
        for (const Track& track : animation.tracks)
            paths.insert(track.path);
    }
    return {paths.begin(), paths.end()};
}

void Timeline::play(const std::string& name, bool loop)
{
    const TimelineSet::Animation* animation = animationNamed(name);
    if (!animation)
        return;
    // The animation and a fresh playhead must be in place before `takeTargets`, which shows the
    // first frame straight away.
    _animation = animation;
    _playhead = Playhead(animation->duration);
    _loops = loop;
    _playing = true;
    takeTargets();
}

void Timeline::setEndCallback(const std::string& name, std::function<void()> callback)
{
    if (const TimelineSet::Animation* animation = animationNamed(name))
        _endCallbacks[animation] = std::move(callback);
}

void Timeline::advance(Node&, float seconds)
{
    if (!_playing)
        return;
    _playhead.advance(seconds);
    const bool ends = _playhead.isAtEnd();
    // Wrapped before the frame is shown: with a duration of 2 and 2.5 seconds elapsed, a loop
    // shows 0.5. Without a loop the time is held at the end, so the last frame stays.
    if (ends && _loops)
        _playhead.wrap();
    showFrame();
    if (!ends)
        return;

    // Set before the callback, which may call `play`; setting it afterwards would undo that.
    _playing = _loops;
    // A copy, since the callback may replace itself.
    if (const auto callback = _endCallbacks[_animation])
        callback();
}

void Timeline::onStart(Node& node)
{
    _node = &node;
    takeTargets();
}

const TimelineSet::Animation* Timeline::animationNamed(const std::string& name) const
{
    if (!_set)
        return nullptr;
    const auto found = _set->animations.find(name);
    // The address serves as the key for the callbacks too. It is stable, since a map does not move
    // its entries and `_set` keeps the map alive.
    if (found != _set->animations.end())
        return &found->second;
    logError("the layout has no timeline \"{}\"", name);
    return nullptr;
}

void Timeline::takeTargets()
{
    // This has to come before new targets are taken, or a node that both animations use would have
    // its half-animated state recorded as its rest.
    for (const Target& target : std::exchange(_targets, {}))
    {
        if (target.node)
            setKeyedParts(*target.node.get(), *target.motion, target.rest);
    }
    if (!_node || !_animation)
        return;
    // All resting poses are recorded before any frame is shown, so two tracks on the same node
    // start from the same pose.
    for (const TimelineSet::Track& track : _animation->tracks)
    {
        if (Node* node = findTrackTarget(*_node.get(), track.path))
            _targets.push_back({node, &track.motion, poseOf(*node)});
    }
    showFrame();
}

void Timeline::showFrame() const
{
    for (const Target& target : _targets)
    {
        if (target.node)
            setKeyedParts(*target.node.get(), *target.motion,
                          target.motion->at(_playhead.time(), target.rest));
    }
}

} // namespace engine
