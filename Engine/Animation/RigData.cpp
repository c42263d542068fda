/*
 * Turns the text of a rig file into a `RigData` whose parts refer to each other by index. Bones
 * are read first, since animations look them up by name and size their track lists by them.
 * Picture names are gathered along the way, from the bones and from the picture curves alike, into
 * one shared list. The draw order is worked out last, when the bones are complete. Bad content is
 * refused through `fail` on the JSON value at fault.
 */
#include "Engine/Animation/RigData.h"

#include <numeric>

namespace engine
{

namespace
{

// Every animation has a track for every bone, so neither list may grow without limit.
constexpr size_t longestList = 256;

template <class Named>
std::optional<size_t> indexByName(const std::vector<Named>& list, const std::string& name)
{
    const auto found = std::ranges::find(list, name, &Named::name);
    return found == list.end() ? std::nullopt : std::optional<size_t>(found - list.begin());
}

// `source` is the value that the entry came from, so an error is reported against it. The size is
// tested before the entry goes in, so 256 entries fit and the next one fails.
template <class Named>
void addNamed(std::vector<Named>& list, Named entry, const Json& source)
{
    if (indexByName(list, entry.name))
        source.fail("the name is used twice");
    if (list.size() == longestList)
        source.fail("the list is too long");
    list.push_back(std::move(entry));
}

// Gives a picture's index and adds the name if it is new. With "arm" and "leg" in the list, "leg"
// gives 1, while "head" gives 2 and is appended. Names are only ever appended, so indices given
// out earlier stay valid. An empty name means no picture, which lets a curve take a picture away.
int parsePicture(const Json& value, RigData& rig)
{
    const auto name = value.as<std::string>();
    if (name.empty())
        return RigData::noPicture;
    const auto index = std::ranges::find(rig.pictures, name) - rig.pictures.begin();
    if (index == std::ssize(rig.pictures))
        rig.pictures.push_back(name);
    return int(index);
}

Polygon parsePolygon(const Json& corners)
{
    Polygon polygon;
    for (const Json& corner : corners.items())
        polygon.points.push_back(corner.as<Vec2>());
    if (polygon.points.size() < 3)
        corners.fail("a polygon needs three corners or more");
    return polygon;
}

// What the file leaves out keeps the default of `Pose`. Scale and opacity have readers of their
// own, so their presence is tested first.
Pose parseSetup(const Json& bone)
{
    Pose pose;
    pose.position = bone.get("position", pose.position);
    pose.rotation = bone.get("rotation", pose.rotation);
    pose.color = bone.get("color", pose.color);
    pose.visible = bone.get("visible", pose.visible);
    if (bone.has("scale"))
        pose.scale = bone["scale"].asScale();
    if (bone.has("opacity"))
        pose.opacity = parseOpacity(bone["opacity"]);
    return pose;
}

RigData::Bone parseBone(const std::string& name, const Json& source, RigData& rig)
{
    source.allowOnly({"parent", "position", "rotation", "scale", "color", "opacity", "visible", "picture",
                      "anchor", "blend", "z", "polygons"});
    RigData::Bone bone{.name = name, .setup = parseSetup(source), .blend = parseBlend(source)};
    if (source.has("parent"))
    {
        // This bone is not in the list yet, so neither it nor a later one can be found as the
        // parent. That rules out cycles and lets a pose be computed in a single pass.
        bone.parent = rig.findBone(source["parent"].as<std::string>());
        if (!bone.parent)
            source["parent"].fail("no bone before this one has that name");
    }
    if (source.has("picture"))
        bone.picture = parsePicture(source["picture"], rig);
    bone.anchor = source.get("anchor", bone.anchor);
    bone.zOrder = source.get("z", bone.zOrder);
    for (const auto& [polygonName, corners] : source.members("polygons"))
        bone.polygons[polygonName] = parsePolygon(corners);
    return bone;
}

RigEvent parseEvent(const Json& source)
{
    source.allowOnly({"time", "name", "int", "float", "string"});
    RigEvent event{source.get("time", 0.0f), source["name"].as<std::string>(), source.get("int", 0),
                   source.get("float", 0.0f), source.get<std::string>("string", "")};
    if (event.time < 0)
        source["time"].fail("times start at 0");
    return event;
}

// Needs the finished list of bones. While it reads, `lastKey` collects the latest time of the
// fade, the curves and the events: with a fade of 0.5, a last curve key at 0.3 and an event at
// 0.8, it becomes 0.8.
RigData::Animation parseAnimation(const std::string& name, const Json& source, RigData& rig)
{
    source.allowOnly({"duration", "loop", "fadeIn", "tracks", "events"});
    RigData::Animation animation{
        .name = name, .loops = source.get("loop", false), .fadeIn = source.get("fadeIn", 0.0f)};
    if (animation.fadeIn < 0)
        source["fadeIn"].fail("cannot be negative");

    // The end of the fade counts as a key, or a short animation would come to rest halfway there.
    float lastKey = animation.fadeIn;
    // Bones without keys get an empty track too, because `RigPose` looks tracks up by the bone's
    // index.
    animation.tracks.resize(rig.bones.size());
    for (const auto& [boneName, keys] : source.members("tracks"))
    {
        const auto bone = rig.findBone(boneName);
        if (!bone)
            keys.fail("there is no such bone");
        RigData::Track& track = animation.tracks[*bone];
        // The motion is told of "picture" as an additional key, which is read separately just
        // below.
        track.motion = Motion::parse(keys, {"picture"});
        track.picture =
            Curve<int>::parse(keys, "picture", [&](const Json& value) { return parsePicture(value, rig); });
        lastKey = std::max({lastKey, track.motion.end(), track.picture.end()});
    }
    for (const Json& event : source.items("events"))
    {
        animation.events.push_back(parseEvent(event));
        lastKey = std::max(lastKey, animation.events.back().time);
    }
    // `Rig` walks the events with one index and stops at the first that is not due, so they must
    // be in order of time. Events at the same time keep the file's order.
    std::ranges::stable_sort(animation.events, {}, &RigEvent::time);
    animation.duration = parseDuration(source, lastKey);
    return animation;
}

} // namespace

Ptr<RigData> RigData::parse(const std::string& text)
{
    const Json root = Json::parse(text);
    root.allowOnly({"size", "bones", "animations"});
    Ptr<RigData> rig = make<RigData>();
    rig->size = root.get("size", rig->size);
    for (const auto& [name, bone] : root["bones"].members())
        addNamed(rig->bones, parseBone(name, bone, *rig), bone);
    for (const auto& [name, animation] : root.members("animations"))
        addNamed(rig->animations, parseAnimation(name, animation, *rig), animation);

    // Bones with z values of 1, 0 and 1 give the order 1, 0, 2. The sort is stable, so among
    // equals the later bone is drawn in front.
    rig->drawOrder.resize(rig->bones.size());
    std::iota(rig->drawOrder.begin(), rig->drawOrder.end(), 0);
    std::ranges::stable_sort(rig->drawOrder, {}, [&](size_t bone) { return rig->bones[bone].zOrder; });
    return rig;
}

// Also used during parsing, when it sees just the bones read so far.
std::optional<size_t> RigData::findBone(const std::string& name) const
{
    return indexByName(bones, name);
}

std::optional<size_t> RigData::findAnimation(const std::string& name) const
{
    return indexByName(animations, name);
}

} // namespace engine
