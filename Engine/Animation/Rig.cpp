/*
 * Drives a loaded rig through its animations, one frame at a time. Each `update` moves the
 * playhead, rebuilds the whole pose from it, delivers the events that have come due and then, at
 * the end, either begins another round or starts the next queued animation. `draw`, `bonePosition`
 * and `polygon` read the pose that was built last and compute no motion themselves. Callbacks may
 * call back into the rig at two points, so `_changes` is compared before and after them to notice
 * that the state has been replaced.
 */
#include "Engine/Animation/Rig.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Shapes.h"

namespace engine
{

void Rig::load(const RigData& data, const std::string& file, const Transform& placement,
               const FrameSource& frames)
{
    _data = &data;
    _file = file;
    _placement = placement;
    // The order matters: a bone's picture is an index into `data.pictures`, and `draw` uses the
    // same index here.
    for (const std::string& name : data.pictures)
        _pictures.emplace_back(frames(name));
    enableUpdates();
    pose();
}

void Rig::play(const std::string& name, std::optional<bool> loop)
{
    if (const auto index = animationNamed(name))
        play(int(*index), loop);
}

void Rig::play(int index, std::optional<bool> loop)
{
    // Before `load` there is nothing to search, so the call is silent instead of logging an error.
    if (!_data)
        return;
    if (index < 0 || index >= std::ssize(_data->animations))
        return logError("{} has no animation {}", _file, index);
    _queue.clear();
    start(request(size_t(index), loop));
}

void Rig::queue(const std::string& name, std::optional<bool> loop)
{
    // After `stop`, or once the last animation has ended, nothing would ever take from the queue,
    // so the animation starts at once.
    if (!_playing)
        play(name, loop);
    else if (const auto index = animationNamed(name))
        _queue.push_back(request(*index, loop));
}

void Rig::stop()
{
    _queue.clear();
    _playing = false;
    ++_changes;
}

void Rig::showSetupPose()
{
    stop();
    _current = {};
    if (_data)
        pose();
}

Vec2 Rig::bonePosition(const std::string& bone) const
{
    const auto index = boneNamed(bone);
    // The bone's own origin is its joint. An unknown bone gives the zero vector.
    return index ? (_placement * _pose.bones()[*index].placed.transform).apply(Vec2()) : Vec2();
}

Polygon Rig::polygon(const std::string& bone, const std::string& name) const
{
    const auto index = boneNamed(bone);
    if (!index)
        return {};
    const auto& polygons = _data->bones[*index].polygons;
    if (!polygons.contains(name))
    {
        logError("{} has no polygon \"{}\" on the bone \"{}\"", _file, name, bone);
        return {};
    }
    // A copy is moved, since the data keeps its corners in the bone's space.
    Polygon result = polygons.at(name);
    const Transform toNode = _placement * _pose.bones()[*index].placed.transform;
    for (Vec2& point : result.points)
        point = toNode.apply(point);
    return result;
}

std::optional<size_t> Rig::animationNamed(const std::string& name) const
{
    const auto index = _data ? _data->findAnimation(name) : std::nullopt;
    if (_data && !index)
        logError("{} has no animation \"{}\"", _file, name);
    return index;
}

std::optional<size_t> Rig::boneNamed(const std::string& name) const
{
    const auto index = _data ? _data->findBone(name) : std::nullopt;
    if (_data && !index)
        logError("{} has no bone \"{}\"", _file, name);
    return index;
}

// The index must be valid and the data loaded. The pointer stays good because `_data` keeps the
// animations alive.
Rig::Request Rig::request(size_t index, std::optional<bool> loop) const
{
    const RigData::Animation& animation = _data->animations[index];
    return {&animation, loop.value_or(animation.loops)};
}

void Rig::start(Request next, double headStart)
{
    // Taken before the pose is rebuilt, so a fade that is itself interrupted goes on from what was
    // visible. From the set-up pose there is no fade, as an empty pose switches it off.
    _fadingFrom = _current.animation ? _pose : RigPose();
    _current = next;
    _playhead = Playhead(next.animation->duration);
    _playhead.advance(headStart);
    _nextEvent = 0;
    _playing = true;
    ++_changes;
    pose();
}

void Rig::pose()
{
    _pose = RigPose(*_data, _current.animation, _playhead.time(), _fadingFrom);
}

void Rig::update(float seconds)
{
    if (!_playing)
        return;
    _playhead.advance(seconds);
    pose();
    if (deliverEvents() && _playhead.isAtEnd())
        endRound();
}

// Answers false when a callback has replaced the animation, or has paused or removed the rig.
bool Rig::deliverEvents()
{
    // A callback that starts another animation changes `_current` and `_nextEvent`, after which
    // `events` no longer belongs to them. The loop must then end without another look.
    const long changes = _changes;
    const std::vector<RigEvent>& events = _current.animation->events;
    while (_nextEvent < events.size() && _playhead.hasReached(events[_nextEvent].time))
    {
        // The index moves on before the callback runs, so a rig paused by it does not repeat this
        // event when it resumes.
        const RigEvent& event = events[_nextEvent++];
        // Callbacks are copied, since one may replace itself.
        if (const auto callback = _onEvent)
            callback(event);
        if (_changes != changes || !isAwake())
            return false;
    }
    return true;
}

void Rig::endRound()
{
    const long changes = _changes;
    // Settled before the callback, so that a call to `queue` from there starts at once when
    // nothing else is left to play.
    _playing = _current.loops || !_queue.empty();
    if (const auto callback = _onEnd)
        callback(_current.animation->name);
    if (_changes != changes || !_playing)
        return;

    if (_queue.empty())
    {
        // With a duration of 2 and 5 seconds elapsed, the overrun is 3 and the new round starts at
        // 1. The fade source is cleared below, or every round would fade in again from the old
        // animation.
        _playhead.wrap();
        _nextEvent = 0;
        _fadingFrom = {};
        pose();
    }
    else
    {
        // If an animation of 1 second has reached 1.05, the next one starts at 0.05, so no time is
        // lost between them.
        start(_queue.front(), _playhead.overrun());
        _queue.pop_front();
    }
}

void Rig::draw(Renderer& renderer, const DrawState& state)
{
    if (!_data)
        return;
    const Transform toScreen = state.transform * _placement;
    for (const size_t index : _data->drawOrder)
    {
        const RigPose::Bone& posed = _pose.bones()[index];
        if (posed.picture == RigData::noPicture || posed.placed.tint.a == 0)
            continue;
        const RigData::Bone& bone = _data->bones[index];
        const Picture& picture = _pictures[size_t(posed.picture)];
        // The anchor lands on the joint: for a picture of 100 by 40 with an anchor of 0.25 and
        // 0.5, the rectangle starts at -25, -20.
        drawPicture(renderer, {toScreen * posed.placed.transform, state.tint * posed.placed.tint}, picture,
                    Rect(-bone.anchor * picture.size().extent(), picture.size()), {bone.blend});
    }
}

} // namespace engine
