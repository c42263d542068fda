#pragma once

#include "Engine/Animation/Motion.h"
#include "Engine/Animation/Playhead.h"
#include "Engine/Scene/Node.h"

#include <map>

namespace engine
{

/// The named animations of a layout.
struct TimelineSet : Ref
{
    /// What an animation does to the node that a path names.
    struct Track
    {
        std::string path;
        Motion motion;
    };

    struct Animation
    {
        float duration = 0;
        std::vector<Track> tracks;
    };

    /// Reads the value of a layout's "timelines". Throws `ContentError`.
    static Ptr<TimelineSet> parse(const Json& timelines);

    /// The paths that its tracks name, each once.
    std::vector<std::string> targets() const;

    std::map<std::string, Animation> animations;
};

/// Plays a layout's animations, one at a time, on the node that runs it: `node->run(timeline)`.
/// Tracks that find no node there are ignored.
class Timeline : public Activity
{
public:
    /// Null stands in for a file that has been reported: it plays nothing and reports nothing more.
    explicit Timeline(const TimelineSet* set) : _set(set) {}

    /// Starts an animation, before or after a node has begun to run the timeline. What the last one changed
    /// is put back first. An unknown name is logged and changes nothing.
    void play(const std::string& name, bool loop);
    /// Whether an animation has been started and has yet to end.
    bool isPlaying() const { return _playing && !isStopped(); }
    /// Sets what is called whenever that animation reaches its end, in every round if it loops.
    void setEndCallback(const std::string& name, std::function<void()> callback);

    void advance(Node& node, float seconds) override;

protected:
    void onStart(Node& node) override;

private:
    struct Target
    {
        Weak<Node> node;
        const Motion* motion;
        Pose rest;
    };

    const TimelineSet::Animation* animationNamed(const std::string& name) const;
    void takeTargets();
    void showFrame() const;

    Ptr<const TimelineSet> _set;
    Weak<Node> _node;
    std::map<const TimelineSet::Animation*, std::function<void()>> _endCallbacks;
    const TimelineSet::Animation* _animation = nullptr;
    std::vector<Target> _targets;
    Playhead _playhead;
    bool _loops = false;
    bool _playing = false;
};

} // namespace engine
