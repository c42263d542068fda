#pragma once

#include "Engine/Scene/Node.h"

#include <span>

namespace engine
{

/// Every node of the trees under `roots`, hidden ones too, in the reverse of the order of drawing.
std::vector<Node*> frontToBack(std::span<Node* const> roots);

} // namespace engine
