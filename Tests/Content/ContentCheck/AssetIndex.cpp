/*
 * Walks the baked asset folder once, in the constructor, and fills sets and maps with the names of
 * files, frames, nodes, animations and messages; the queries afterwards just read them. Loose file
 * names go through resolve, which adds the search path when only that form exists. A node or
 * animation query is narrowed in two steps: layoutsAmong or animatedAmong turns loose names into
 * full keys of the maps, and hasNode, anyNode, hasAnimation or anyAnimation then search those
 * entries. When the narrowing leaves no name, the query covers the whole content.
 */
#include "AssetIndex.h"

#include "Engine/Animation/RigData.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Json.h"
#include "Engine/Render/SpriteSheet.h"

#include <algorithm>

namespace tests
{

namespace fs = std::filesystem;
using namespace engine;

namespace
{

// Where the game looks for a name that is not found as it stands.
const std::string searchPath = "res/";
// Compared with the indexed names, so it has to stay relative to the asset folder and keep its
// forward slashes.
const std::string messageFile = "res/Config/messageBox.json";

// The engine's classes that a node of each kind of a layout is.
const std::map<std::string, std::set<std::string>> classesOfKind{
    {"Node", {"Node"}},
    {"Sprite", {"Sprite", "Node"}},
    {"Particles", {"ParticleSystem", "Node"}},
    {"Panel", {"Panel", "Widget", "Node"}},
    {"Image", {"Image", "Widget", "Node"}},
    {"Button", {"Button", "Image", "Widget", "Node"}},
    {"LoadingBar", {"LoadingBar", "Image", "Widget", "Node"}},
    {"Text", {"Text", "Label", "Widget", "Node"}},
    {"AtlasLabel", {"AtlasLabel", "Label", "Widget", "Node"}},
    {"ScrollView", {"ScrollView", "Panel", "Widget", "Node"}},
    {"ListView", {"ListView", "ScrollView", "Panel", "Widget", "Node"}},
};

// The keys of the maps that `among` names, or of all of them when it names none.
template <class Value>
std::vector<const Value*> within(const std::map<std::string, Value>& map,
                                 const std::vector<std::string>& among)
{
    // Pointers into the map, so they hold only while the map is unchanged. Keys are compared as
    // they stand: callers pass full names, and a list of nothing but unknown names selects no
    // entry rather than all of them.
    std::vector<const Value*> values;
    for (const auto& [key, value] : map)
    {
        if (among.empty() || std::ranges::find(among, key) != among.end())
            values.push_back(&value);
    }
    return values;
}

} // namespace

AssetIndex::AssetIndex(const fs::path& assets)
{
    for (const auto& entry : fs::recursive_directory_iterator(assets))
    {
        if (!entry.is_regular_file())
            continue;
        // Forward slashes on every platform, since the names in the code and the records are
        // written so.
        const std::string name = entry.path().lexically_relative(assets).generic_string();
        // The first test sees the whole relative path, so it drops hidden entries at the top of
        // the folder with all they contain. A double-size picture is left out, so that it cannot
        // stand in for a missing plain one.
        if (name.starts_with('.') || name.ends_with("@2x.png"))
            continue;
        // Entered before the extension is looked at, so pictures, sounds and files that fail to
        // parse below still count as files.
        _files.insert(name);

        const std::string extension = entry.path().extension();
        if (extension != ".csb" && extension != ".json" && extension != ".plist" && extension != ".atlas")
            continue;
        const std::string text = readFile(entry.path()).value_or("");
        try
        {
            if (extension == ".plist" || extension == ".atlas")
            {
                // A particle system is a property list too, with no frames.
                const SpriteSheet sheet = SpriteSheet::parse(text);
                // Frames go in without the name of their sheet, as the code asks for them by frame
                // name alone.
                for (const auto& frame : sheet.frames)
                    _frames.insert(frame.first);
                continue;
            }
            const Json file = Json::parse(text);
            if (name == messageFile)
            {
                for (const auto& [id, message] : file.items().at(0).members())
                    _messages.insert(id);
            }
            else if (file.has("root"))
            {
                // Makes the entry even when no node below has a name, because a key in _nodes is
                // what marks a file as a layout.
                auto& named = _nodes[name];
                std::vector<Json> nodes{file["root"]};
                while (!nodes.empty())
                {
                    const Json node = nodes.back();
                    nodes.pop_back();
                    // A node without a name, or of a kind outside the table, is left out, but its
                    // children are still visited. Nodes that share a name pool their classes: an
                    // Image and a Text both called "a" give Image, Text, Label, Widget and Node,
                    // so a lookup of either kind succeeds. merge takes elements out of its source,
                    // hence the copy of the constant set.
                    if (node.has("name") && classesOfKind.contains(node["type"].as<std::string>()))
                        named[node["name"].as<std::string>()].merge(
                            std::set(classesOfKind.at(node["type"].as<std::string>())));
                    for (const Json& child : node.items("children"))
                        nodes.push_back(child);
                }
                for (const auto& [animation, value] : file.members("timelines"))
                    _animations[name].insert(animation);
            }
            else if (file.has("bones"))
            {
                const Ptr<RigData> rig = RigData::parse(text);
                for (const RigData::Animation& animation : rig->animations)
                    _animations[name].insert(animation.name);
            }
        }
        catch (const ContentError&)
        {
            // Not one of these kinds, or refused by the baker already.
        }
    }
}

std::string AssetIndex::resolve(const std::string& name) const
{
    // The name as it stands wins. "home.csb" becomes "res/home.csb" only when just the latter
    // exists, and an unknown name comes back unchanged, so that later lookups miss it.
    return _files.contains(name) || !_files.contains(searchPath + name) ? name : searchPath + name;
}

bool AssetIndex::hasFile(const std::string& name) const
{
    return _files.contains(resolve(name));
}

bool AssetIndex::anyPicture(const std::regex& pattern) const
{
    const auto matches = [&](const std::string& name) { return std::regex_match(name, pattern); };
    // A file in the search path is tried with and without the prefix, as the game finds it by
    // both: "res/a.png" is also matched as "a.png".
    return std::ranges::any_of(_frames, matches) || std::ranges::any_of(_files, [&](const std::string& file) {
               return matches(file) ||
                      (file.starts_with(searchPath) && matches(file.substr(searchPath.size())));
           });
}

std::vector<std::string> AssetIndex::layoutsAmong(const std::vector<std::string>& files) const
{
    std::vector<std::string> layouts;
    for (const std::string& file : files)
    {
        // Names that are no layout are dropped silently; the rest keep their order.
        if (_nodes.contains(resolve(file)))
            layouts.push_back(resolve(file));
    }
    return layouts;
}

std::vector<std::string> AssetIndex::animatedAmong(const std::vector<std::string>& files) const
{
    std::vector<std::string> animated;
    for (const std::string& file : files)
    {
        if (_animations.contains(resolve(file)))
            animated.push_back(resolve(file));
    }
    return animated;
}

bool AssetIndex::hasNode(const std::string& name, const std::string& kind,
                         const std::vector<std::string>& layouts) const
{
    return std::ranges::any_of(within(_nodes, layouts), [&](const auto* nodes) {
        const auto found = nodes->find(name);
        return found != nodes->end() && found->second.contains(kind);
    });
}

bool AssetIndex::anyNode(const std::regex& pattern, const std::string& kind,
                         const std::vector<std::string>& layouts) const
{
    return std::ranges::any_of(within(_nodes, layouts), [&](const auto* nodes) {
        return std::ranges::any_of(*nodes, [&](const auto& node) {
            return std::regex_match(node.first, pattern) && node.second.contains(kind);
        });
    });
}

bool AssetIndex::hasAnimation(const std::string& name, const std::vector<std::string>& files) const
{
    return std::ranges::any_of(within(_animations, files),
                               [&](const auto* animations) { return animations->contains(name); });
}

bool AssetIndex::anyAnimation(const std::regex& pattern, const std::vector<std::string>& files) const
{
    return std::ranges::any_of(within(_animations, files), [&](const auto* animations) {
        return std::ranges::any_of(*animations,
                                   [&](const std::string& name) { return std::regex_match(name, pattern); });
    });
}

const std::set<std::string>* AssetIndex::timelinesOf(const std::string& file) const
{
    const auto found = _animations.find(resolve(file));
    // Rigs have animations too, and the test against _nodes is what turns them away.
    return found == _animations.end() || !_nodes.contains(found->first) ? nullptr : &found->second;
}

} // namespace tests
