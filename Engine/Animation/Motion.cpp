/*
 * Reads the tracks of an animation and samples them. Parsing fills one curve for each property,
 * and sampling lays those curves over a rest pose. The end of a motion is what a caller can hand
 * to parseDuration as the last key.
 */
#include "Engine/Animation/Motion.h"

namespace engine
{

Motion Motion::parse(const Json& track, std::vector<std::string_view> otherKeys)
{
    // The caller's own keys join the list, so that allowOnly refuses just what neither side reads.
    otherKeys.insert(otherKeys.end(),
                     {"position", "offset", "rotation", "scale", "color", "opacity", "visible"});
    track.allowOnly(otherKeys);
    return {
        .position = Curve<Vec2>::parse(track, "position"),
        .offset = Curve<Vec2>::parse(track, "offset"),
        .rotation = Curve<float>::parse(track, "rotation"),
        .scale = Curve<Vec2>::parse(track, "scale", &Json::asScale),
        .color = Curve<Color>::parse(track, "color"),
        .opacity = Curve<float>::parse(track, "opacity", parseOpacity),
        .visible = Curve<bool>::parse(track, "visible"),
    };
}

Pose Motion::at(float time, const Pose& rest) const
{
    // The offset rests at zero and is added last: a rest position of (10, 0) with only an offset
    // of (0, 5) gives (10, 5).
    return {
        .position = position.at(time, rest.position) + offset.at(time, {}),
        .rotation = rotation.at(time, rest.rotation),
        .scale = scale.at(time, rest.scale),
        .color = color.at(time, rest.color),
        .opacity = opacity.at(time, rest.opacity),
        .visible = visible.at(time, rest.visible),
    };
}

float Motion::end() const
{
    return std::max({position.end(), offset.end(), rotation.end(), scale.end(), color.end(), opacity.end(),
                     visible.end()});
}

float parseOpacity(const Json& value)
{
    const float opacity = value.as<float>();
    // This bounds the keys only; an easing that overshoots can still take a blended opacity
    // outside the range.
    if (opacity < 0 || opacity > fullOpacity)
        value.fail("an opacity goes from 0 to 255");
    return opacity;
}

Blend parseBlend(const Json& owner)
{
    if (!owner.has("blend"))
        return Blend::Normal;
    return owner["blend"].asOneOf<Blend>({{"normal", Blend::Normal}, {"add", Blend::Add}});
}

float parseDuration(const Json& animation, float lastKey)
{
    const float duration = animation.get("duration", lastKey);
    // Without a "duration" both numbers are equal, so the member is there whenever this fails.
    // With a last key at 2, a duration of 1.5 is refused, while 3 holds the final pose for one
    // more second.
    if (duration < lastKey)
        animation["duration"].fail("the animation would end before its last key");
    return duration;
}

} // namespace engine
