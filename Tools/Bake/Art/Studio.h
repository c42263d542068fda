#pragma once

#include "Tools/Bake/Art/Drawings.h"
#include "Tools/Bake/Art/Palettes.h"
#include "Tools/Bake/Art/Settings.h"

namespace bake
{

/// The drawings and the palettes, from which any thread can have a picture put together.
class Studio
{
public:
    Studio(const Sources& sources, Problems& problems);

    /// What a variant of an entry of the file `manifest` shows. Throws `ContentError`.
    Artwork artworkFor(const Variant& variant, const std::string& manifest) const;

private:
    Drawings _drawings;
    Palettes _palettes;
};

} // namespace bake
