#pragma once

#include "Tools/Bake/Plan.h"
#include "Tools/Bake/Sources.h"

namespace bake
{

/// Plans the rigs and the particle files, which become assets as they are once the engine has accepted them
/// and their pictures are known to exist.
void planAnimations(const Sources& sources, Plan& plan);

} // namespace bake
