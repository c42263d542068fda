#pragma once

#include "Engine/Core/Json.h"
#include "Tools/Bake/Art/Artwork.h"

#include <map>

namespace bake
{

/// The word that each variable of a list stands for, in one variant.
using Words = std::map<std::string, std::string>;

/// What a manifest says about one picture.
struct Settings
{
    /// Takes over what a level of the manifest gives: its defaults, a sheet, an entry. One that is not an
    /// object is short for its "id". `otherKeys` may stand there too. Throws `ContentError`.
    void apply(const engine::Json& level, const std::vector<std::string_view>& otherKeys = {});
    /// Takes over one setting. Answers false when there is none of that name.
    bool set(const std::string& key, const engine::Json& value);
    /// A text with the variables in it replaced by their words. Throws `ContentError`.
    std::string fill(const std::string& pattern) const;

    /// Empty for the drawing that is named like the manifest.
    std::string drawing;
    /// From back to front.
    std::optional<std::vector<std::string>> ids;
    /// Each is laid over those before it.
    std::vector<engine::Json> palettes;
    std::string text;
    /// The id of the element whose box is the canvas.
    std::string guide;
    Framing framing;
    std::optional<engine::Json> backing;
    bool dense = true;
    Words words;
};

/// A name with its settings.
struct Variant
{
    std::string name;
    Settings settings;
};

/// What a name stands for: a variant for each combination of words of the lists ("each") that it mentions.
/// `levels` go from the manifest's defaults to the entry; variables that are `chosen` keep their word.
/// Throws `ContentError`.
std::vector<Variant> variantsOf(const std::string& name, const std::vector<engine::Json>& levels,
                                const Words& chosen = {});

} // namespace bake
