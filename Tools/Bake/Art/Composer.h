#pragma once

#include "Tools/Bake/Art/Drawings.h"
#include "Tools/Bake/Art/Palettes.h"

namespace bake
{

/// Makes markup that stands alone: some elements, each where its drawing has it, with all that they refer to
/// and nothing else, and with the named colours filled in. `text` takes the place of "{text}" in lettering.
/// Throws a `ContentError` with every fault that it met.
std::string compose(const std::vector<Element>& elements, const Colors& colors, const std::string& text,
                    const Drawings& drawings, const Palettes& palettes);

} // namespace bake
