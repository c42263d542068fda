#pragma once

#include "Tools/Bake/Plan.h"
#include "Tools/Bake/Sources.h"

namespace bake
{

/// Plans the pictures, sprite sheets and character atlases that the manifests list.
void planArt(const Sources& sources, Plan& plan, Problems& problems);

} // namespace bake
