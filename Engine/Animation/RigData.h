#pragma once

#include "Engine/Animation/Motion.h"
#include "Engine/Core/Ref.h"

#include <map>
#include <optional>

namespace engine
{

/// Something that an animation tells the game at a set time.
struct RigEvent
{
    float time = 0;
    std::string name;
    int integer = 0;
    float number = 0;
    std::string text;
};

/// What a rig file says. As it is at first, it has nothing to show or play.
struct RigData : Ref
{
    /// What a bone that shows nothing has for a picture.
    static constexpr int noPicture = -1;

    /// A joint that its children follow, and the slot for one picture and any hit polygons.
    struct Bone
    {
        std::string name;
        /// Always an earlier bone.
        std::optional<size_t> parent;
        Pose setup;
        /// An index into `pictures`.
        int picture = noPicture;
        /// The point of the picture that lies on the joint, in fractions of its size.
        Vec2 anchor{0.5f, 0.5f};
        Blend blend = Blend::Normal;
        int zOrder = 0;
        std::map<std::string, Polygon> polygons;
    };

    /// What an animation does to one bone.
    struct Track
    {
        Motion motion;
        Curve<int> picture;
    };

    struct Animation
    {
        std::string name;
        float duration = 0;
        bool loops = false;
        /// The seconds over which the bones glide here from the animation before.
        float fadeIn = 0;
        /// One for each bone.
        std::vector<Track> tracks;
        /// The earliest first.
        std::vector<RigEvent> events;
    };

    /// Throws `ContentError`.
    static Ptr<RigData> parse(const std::string& text);

    /// The index of the bone, or of the animation, of that name.
    std::optional<size_t> findBone(const std::string& name) const;
    std::optional<size_t> findAnimation(const std::string& name) const;

    /// The size of an armature's box.
    Size size;
    /// The names of all the sheet's frames that it shows, each once.
    std::vector<std::string> pictures;
    std::vector<Bone> bones;
    /// The indices of the bones, back to front.
    std::vector<size_t> drawOrder;
    /// In the file's order.
    std::vector<Animation> animations;
};

} // namespace engine
