#pragma once

#include "Tools/Bake/Plan.h"
#include "Tools/Bake/Sources.h"

namespace bake
{

/// Plans the files that become assets as they are: shaders, sounds, and the configuration, which has to be
/// strict JSON.
void planCopies(const Sources& sources, Plan& plan);

} // namespace bake
