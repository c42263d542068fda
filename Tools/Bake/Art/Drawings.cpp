/*
 * Loads the drawings once and then answers references to their elements. The constructor reads and
 * indexes each file, noting faults instead of stopping, and gathers the ids of the kit folder in
 * an index across files. A lookup goes to a named file, to the referring drawing itself, or to the
 * kit. The elements it hands out point into the loaded documents, so they are valid only as long
 * as this object's drawings are.
 */
#include "Tools/Bake/Art/Drawings.h"

#include <fmt/core.h>

#include <algorithm>

namespace bake
{

using namespace engine;
namespace fs = std::filesystem;

namespace
{

const std::string kitFolder = artFolder + "/Kit";

void indexElements(Drawing& drawing, pugi::xml_node node, Problems& problems)
{
    const auto complain = [&](const std::string& reason) {
        problems.add({Element{&drawing, node}.place()}, reason);
    };
    // Of two elements with the same id, the first stays in the index.
    if (const std::string id = node.attribute("id").value();
        !id.empty() && !drawing.elements.emplace(id, node).second)
        complain(fmt::format("the id \"{}\" is used twice", id));
    // A picture is made of single elements, which would leave a style sheet behind without a word.
    if (std::string_view(node.name()) == "style")
        complain("<style> is not applied: use attributes");
    for (const pugi::xml_node child : node)
        indexElements(drawing, child, problems);
}

void parse(Drawing& drawing, Problems& problems)
{
    // White space between elements is kept, since a space between two pieces of lettering matters.
    // The text must be stored before this, as places are worked out from it.
    const auto parsed = drawing.document.load_buffer(drawing.text.data(), drawing.text.size(),
                                                     pugi::parse_default | pugi::parse_ws_pcdata);
    const pugi::xml_node root = drawing.document.child("svg");
    if (parsed && root)
        return indexElements(drawing, root, problems);
    problems.add({drawing.placeOf(parsed.offset)},
                 fmt::format("malformed SVG: {}", parsed ? "there is no <svg>" : parsed.description()));
    // An empty document marks the file as malformed for the lookups later on.
    drawing.document.reset();
}

} // namespace

std::string Drawing::placeOf(std::ptrdiff_t offset) const
{
    return fmt::format("{}:{}", file, std::ranges::count(std::string_view(text).substr(0, offset), '\n') + 1);
}

Drawings::Drawings(const Sources& sources, Problems& problems)
{
    for (const std::string& file : sources.list(artFolder, ".svg"))
    {
        // The entry is made before reading, so a file that can't be read still counts as existing.
        // It is filled in place because elements keep pointers to it, and a map doesn't move its
        // entries.
        Drawing& drawing = _drawings[file];
        drawing.file = file;
        problems.attempt({file}, [&] {
            drawing.text = sources.read(file);
            parse(drawing, problems);
        });
        if (isBelow(kitFolder, file))
        {
            for (const auto& [id, node] : drawing.elements)
                _kit.insert({id, {&drawing, node}});
        }
    }
}

std::string Drawings::locate(const std::string& name, const std::string& from) const
{
    for (const fs::path& folder : {fs::path(from).parent_path(), fs::path(artFolder)})
    {
        // Normalizing makes the path match the keys: "../Kit/a.svg" in "Art/Spa/b.svg" becomes
        // "Art/Kit/a.svg".
        if (std::string file = (folder / name).lexically_normal(); _drawings.contains(file))
            return file;
    }
    throw ContentError(fmt::format("there is no drawing \"{}\"", name));
}

Element Drawings::find(const std::string& reference, const std::string& from) const
{
    const size_t mark = reference.find('#');
    // Without a mark, adding one to "not found" gives zero, and the whole reference is the id.
    const std::string id = reference.substr(mark + 1);
    if (mark != std::string::npos && mark > 0)
        return findIn(locate(reference.substr(0, mark), from), id);

    const auto own = _drawings.find(from);
    // A malformed drawing is not passed on to the kit, so that the error names the real cause and
    // not a missing id.
    const bool isForKit =
        own == _drawings.end() || (own->second.document.first_child() && !own->second.elements.contains(id));
    return isForKit ? findInKit(id, from) : findIn(from, id);
}

Element Drawings::findIn(const std::string& file, const std::string& id) const
{
    const Drawing& drawing = _drawings.at(file);
    if (!drawing.document.first_child())
        throw ContentError(file + " is malformed");
    const auto found = drawing.elements.find(id);
    if (found == drawing.elements.end())
        throw ContentError(fmt::format("there is no id \"{}\" in {}", id, file));
    return {&drawing, found->second};
}

Element Drawings::findInKit(const std::string& id, const std::string& from) const
{
    const auto [first, last] = _kit.equal_range(id);
    if (first == last)
    {
        throw ContentError(fmt::format("there is no id \"{}\" in {}{} or in the kit", id, from,
                                       _drawings.contains(from) ? "" : " (no such file)"));
    }
    // The same id in two kit files is a fault only once something asks for it, as no file takes
    // precedence.
    if (const auto second = std::next(first); second != last)
    {
        throw ContentError(fmt::format("the kit has the id \"{}\" twice: at {} and at {}", id,
                                       first->second.place(), second->second.place()));
    }
    return first->second;
}

} // namespace bake
