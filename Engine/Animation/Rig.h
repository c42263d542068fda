#pragma once

#include "Engine/Animation/Playhead.h"
#include "Engine/Animation/RigPose.h"
#include "Engine/Render/Picture.h"
#include "Engine/Scene/Node.h"

#include <deque>

namespace engine
{

/// A cut-out figure that plays animations, one at a time; `Skeleton` and `Armature` are the two ways to load
/// one. It is posed from the moment it is made and at once by `play`, without any time having to pass.
/// A name or an index that its file lacks is logged and changes nothing.
class Rig : public Node
{
public:
    /// Starts an animation in place of the present one and of all that is queued. Unless `loop` says
    /// otherwise, it loops if its file says so.
    void play(const std::string& name, std::optional<bool> loop = {});
    /// Likewise, by its place in the file, counted from 0.
    void play(int index, std::optional<bool> loop = {});
    /// Plays an animation when those before it have ended; one that loops ends with its round.
    void queue(const std::string& name, std::optional<bool> loop = {});
    /// Stays in the present pose and drops what is queued.
    void stop();
    /// Stops and goes back to how the bones stand without any animation.
    void showSetupPose();

    bool isPlaying() const { return _playing; }
    /// The name of the animation that it shows, even after its end; empty in the set-up pose.
    std::string currentAnimation() const { return _current.animation ? _current.animation->name : ""; }

    /// Sets what hears the animations' events.
    void setEventCallback(std::function<void(const RigEvent&)> callback) { _onEvent = std::move(callback); }
    /// Sets what is told an animation's name when it reaches its end, in every round if it loops, and before
    /// the next one starts. An animation that is stopped or replaced does not reach its end.
    void setEndCallback(std::function<void(const std::string&)> callback) { _onEnd = std::move(callback); }

    /// Where a bone is now, in the node's own space.
    Vec2 bonePosition(const std::string& bone) const;
    /// A hit polygon of a bone as it is now, in the node's own space.
    Polygon polygon(const std::string& bone, const std::string& name) const;

protected:
    /// Gives the frame of a name, or null.
    using FrameSource = std::function<SpriteFrame*(const std::string&)>;

    /// Takes a rig, whose origin and scale in the node's space `placement` gives. Until then the node
    /// shows, plays and reports nothing.
    void load(const RigData& data, const std::string& file, const Transform& placement,
              const FrameSource& frames);

    void update(float seconds) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Request
    {
        const RigData::Animation* animation = nullptr;
        bool loops = false;
    };

    std::optional<size_t> animationNamed(const std::string& name) const;
    std::optional<size_t> boneNamed(const std::string& name) const;
    Request request(size_t index, std::optional<bool> loop) const;
    void start(Request next, double headStart = 0);
    void pose();
    bool deliverEvents();
    void endRound();

    Ptr<const RigData> _data;
    std::string _file;
    Transform _placement;
    std::vector<Picture> _pictures;

    Request _current;
    std::deque<Request> _queue;
    Playhead _playhead;
    size_t _nextEvent = 0;
    bool _playing = false;
    // Counts starts and stops, which is how a callback is seen to have taken over.
    long _changes = 0;
    RigPose _pose;
    RigPose _fadingFrom;

    std::function<void(const RigEvent&)> _onEvent;
    std::function<void(const std::string&)> _onEnd;
};

} // namespace engine
