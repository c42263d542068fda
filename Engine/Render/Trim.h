#pragma once

#include "Engine/Render/Material.h"

#include <vector>

namespace engine
{

/// Cuts a quad down to the parts that show some of its texture's ink (see `InkMap`) and adds them to `parts`,
/// which may stay empty when nothing would show. Answers false, and adds nothing, when the quad is better
/// drawn whole: its texture is one that is drawn into, its texture coordinates are no upright box, the ink
/// fills nearly all of it, or its parts would cost more than the blank pixels that they spare.
/// `pixelsPerUnit` is the density of the target.
///
/// The parts look exactly like the whole quad. Where it stands upright, they are the map's boxes; where it is
/// turned, they are its cells, which share their corners so that no seam opens between them.
bool trimToInk(const Quad& quad, const Texture& texture, float pixelsPerUnit, std::vector<Quad>& parts);

/// Whether the quad's sides run along the axes.
bool isUpright(const Quad& quad);

} // namespace engine
