#pragma once

#include "Tools/Bake/Art/Studio.h"
#include "Tools/Bake/Plan.h"

namespace bake
{

/// Makes the jobs for the entries of one manifest. Each function throws `ContentError` for a bad name.
struct ArtJobs
{
    /// One picture.
    Job picture(const Variant& picture) const;
    /// A sprite sheet: its property list, and a texture of the same name.
    Job sheet(const Variant& sheet, const std::vector<Variant>& frames) const;
    /// A character atlas.
    Job atlas(const Variant& atlas, const std::vector<Variant>& cells) const;

    std::shared_ptr<const Studio> studio;
    std::string manifest;
};

} // namespace bake
