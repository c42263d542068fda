#pragma once

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace tests
{

/// What the baked assets hold, by the names that the game can ask for: files, the frames of the sprite
/// sheets, the nodes and timelines of the layouts and the animations of the rigs.
class AssetIndex
{
public:
    /// Reads every asset below `assets`. A layout, sheet or rig that does not parse is passed over, since the
    /// baker has refused it already.
    explicit AssetIndex(const std::filesystem::path& assets);

    /// Whether the game finds a file of that name, as it stands or in the search path "res".
    bool hasFile(const std::string& name) const;
    bool hasFrame(const std::string& name) const { return _frames.contains(name); }
    /// A file or a frame: what a picture's name can be.
    bool hasPicture(const std::string& name) const { return hasFile(name) || hasFrame(name); }
    /// Whether some file or frame has a name that `pattern` matches whole.
    bool anyPicture(const std::regex& pattern) const;

    /// Those of `files` that are layouts, by their full names.
    std::vector<std::string> layoutsAmong(const std::vector<std::string>& files) const;
    /// Those of `files` that have animations: layouts with timelines, and rigs.
    std::vector<std::string> animatedAmong(const std::vector<std::string>& files) const;

    /// Whether one of `layouts` (any layout, when there are none) has a node of that name which is a `kind`:
    /// a class of the engine such as "Image" or "Widget", or "Node" for any.
    bool hasNode(const std::string& name, const std::string& kind,
                 const std::vector<std::string>& layouts) const;
    /// The same for a node whose name `pattern` matches whole.
    bool anyNode(const std::regex& pattern, const std::string& kind,
                 const std::vector<std::string>& layouts) const;

    /// Whether one of `files` (any layout or rig, when there are none) has an animation of that name, or one
    /// that `pattern` matches whole.
    bool hasAnimation(const std::string& name, const std::vector<std::string>& files) const;
    bool anyAnimation(const std::regex& pattern, const std::vector<std::string>& files) const;

    /// Whether the message boxes have a text of that id.
    bool hasMessage(const std::string& id) const { return _messages.contains(id); }

    /// The names of the timelines of a layout that the game finds by `file`; null when it is no layout.
    const std::set<std::string>* timelinesOf(const std::string& file) const;

private:
    std::string resolve(const std::string& name) const;

    std::set<std::string> _files;
    std::set<std::string> _frames;
    /// For each layout, and each name of a node of it, the classes that a node of that name is.
    std::map<std::string, std::map<std::string, std::set<std::string>>> _nodes;
    /// The animations of each layout with timelines and of each rig.
    std::map<std::string, std::set<std::string>> _animations;
    std::set<std::string> _messages;
};

} // namespace tests
