#pragma once

#include "Engine/Animation/RigData.h"
#include "Engine/Render/DrawState.h"

namespace engine
{

/// Where every bone of a rig is at one moment, and how it looks.
class RigPose
{
public:
    struct Bone
    {
        /// In its parent's space.
        Pose local;
        /// In the rig's space, with all that it inherits. A hidden bone is fully transparent.
        DrawState placed;
        int picture;
    };

    /// The pose of a rig with no bones.
    RigPose() = default;
    /// The pose at a time of an animation; without one, the set-up pose. While the animation fades in, it is
    /// mixed with `before`, unless that has no bones.
    RigPose(const RigData& rig, const RigData::Animation* animation, float time, const RigPose& before);

    /// In the rig's order.
    const std::vector<Bone>& bones() const { return _bones; }

private:
    std::vector<Bone> _bones;
};

} // namespace engine
