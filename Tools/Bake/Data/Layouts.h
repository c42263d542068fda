#pragma once

#include "Tools/Bake/Plan.h"
#include "Tools/Bake/Sources.h"

namespace bake
{

/// Plans the layouts, which become assets with their pieces written out, once the engine has accepted them
/// and the assets that they name are known to exist.
void planLayouts(const Sources& sources, Plan& plan, Problems& problems);

} // namespace bake
