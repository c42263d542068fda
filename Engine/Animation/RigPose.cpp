/*
 * Computes a full pose from nothing but the rig, an animation, a time and an optional earlier
 * pose. For each bone it takes the set-up, applies the animation's track, mixes in the earlier
 * pose during a fade, and then places the result within its parent.
 */
#include "Engine/Animation/RigPose.h"

#include <cmath>

namespace engine
{

namespace
{

// Only the place glides: a look that lagged behind would show what the new animation means to hide.
void glide(const Pose& from, Pose& to, float share)
{
    constexpr float fullTurn = 360;
    to.position = between(from.position, to.position, share);
    to.scale = between(from.scale, to.scale, share);
    // Turns the short way round: from 350 to 10 degrees the remainder is -20, so a quarter of the
    // way gives -5, not 265.
    to.rotation += between(std::remainder(from.rotation - to.rotation, fullTurn), 0.0f, share);
}

DrawState placeWithin(const DrawState& parent, const Pose& pose)
{
    Color tint = pose.color;
    // Tints multiply down the tree, so a hidden bone hides its children as well.
    tint.a = pose.visible ? Color::channel(pose.opacity) : 0;
    return {parent.transform * Transform(pose.position, pose.rotation, pose.scale), parent.tint * tint};
}

} // namespace

RigPose::RigPose(const RigData& rig, const RigData::Animation* animation, float time, const RigPose& before)
{
    _bones.reserve(rig.bones.size());
    for (const RigData::Bone& source : rig.bones)
    {
        const size_t index = _bones.size();
        Bone bone{.local = source.setup, .picture = source.picture};
        if (animation)
        {
            const RigData::Track& track = animation->tracks[index];
            bone.local = track.motion.at(time, source.setup);
            bone.picture = track.picture.at(time, source.picture);
            // `before` must come from the same rig, as bones are matched by index. A fade of 0
            // never gets here, so the division is sound.
            if (time < animation->fadeIn && !before._bones.empty())
                glide(before._bones[index].local, bone.local, time / animation->fadeIn);
        }
        // The parent comes earlier in the list, so it has already been placed.
        bone.placed = placeWithin(source.parent ? _bones[*source.parent].placed : DrawState(), bone.local);
        _bones.push_back(bone);
    }
}

} // namespace engine
