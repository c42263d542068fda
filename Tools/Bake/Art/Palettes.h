#pragma once

#include "Engine/Core/Json.h"
#include "Tools/Bake/Problems.h"
#include "Tools/Bake/Sources.h"

namespace bake
{

/// Colours by name.
using Colors = std::map<std::string, engine::Color, std::less<>>;

/// The colour that "$pink", the lighter "$pink+40" or the darker "$pink-25" stands for. Throws
/// `ContentError`.
engine::Color namedColor(std::string_view expression, const Colors& colors);

/// The folder of the palette files.
inline const std::string paletteFolder = "Art/Palettes";

/// The named sets of colours that drawings are painted with.
class Palettes
{
public:
    Palettes(const Sources& sources, Problems& problems);

    /// The colours that every drawing starts with.
    const Colors& base() const { return _base; }
    /// Lays the colours of a palette over `colors`. Throws `ContentError` when there is none of that name.
    void applyNamed(const std::string& name, Colors& colors) const;
    /// Lays over `colors` what a manifest gives: a palette's name, colours of its own, or a list of those.
    void apply(const engine::Json& palette, Colors& colors) const;

private:
    Colors _base;
    std::map<std::string, Colors> _palettes;
};

} // namespace bake
