#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Render/Material.h"

namespace engine
{

/// The place and look of a node or a bone at one moment.
struct Pose
{
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    Color color;
    float opacity = fullOpacity;
    bool visible = true;
};

/// What one animation does to one node or bone.
struct Motion
{
    /// Reads a track, which may also hold `otherKeys` for the caller to read. Throws `ContentError`.
    static Motion parse(const Json& track, std::vector<std::string_view> otherKeys = {});

    /// The pose at a time. What has no curve is as in `rest`.
    Pose at(float time, const Pose& rest) const;
    /// The time of the last key.
    float end() const;

    Curve<Vec2> position;
    /// Added to the position.
    Curve<Vec2> offset;
    Curve<float> rotation;
    Curve<Vec2> scale;
    Curve<Color> color;
    Curve<float> opacity;
    Curve<bool> visible;
};

/// A number from 0 to 255. Throws `ContentError`.
float parseOpacity(const Json& value);

/// The "blend" of something that may add light: "normal", as when it is absent, or "add".
/// Throws `ContentError`.
Blend parseBlend(const Json& owner);

/// An animation's "duration", or else the time of its last key. Throws `ContentError`.
float parseDuration(const Json& animation, float lastKey);

} // namespace engine
