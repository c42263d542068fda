#pragma once

#include "Tools/Bake/Problems.h"
#include "Tools/Bake/Sources.h"

#include <pugixml.hpp>

namespace bake
{

/// The folder of the drawings, the manifests and the palettes.
inline const std::string artFolder = "Art";

/// An SVG file.
struct Drawing
{
    std::string file;
    std::string text;
    /// Empty when the file is malformed.
    pugi::xml_document document;
    std::map<std::string, pugi::xml_node> elements;

    /// "Art/spa.svg:12", for a byte of the text.
    std::string placeOf(std::ptrdiff_t offset) const;
};

/// An element of a drawing.
struct Element
{
    const Drawing* drawing;
    pugi::xml_node node;

    /// "Art/spa.svg:12"
    std::string place() const { return drawing->placeOf(node.offset_debug()); }
};

/// Every drawing of the content.
class Drawings
{
public:
    Drawings(const Sources& sources, Problems& problems);

    /// The file that `name` means in the file `from`: the one beside it, or else the one of that name from
    /// the art folder. Throws `ContentError`.
    std::string locate(const std::string& name, const std::string& from) const;
    /// What "id", "#id" or "other.svg#id" means in the drawing `from`. An id that it lacks is looked for in
    /// the kit. Throws `ContentError`.
    Element find(const std::string& reference, const std::string& from) const;

private:
    Element findIn(const std::string& file, const std::string& id) const;
    Element findInKit(const std::string& id, const std::string& from) const;

    std::map<std::string, Drawing> _drawings;
    std::multimap<std::string, Element> _kit;
};

} // namespace bake
