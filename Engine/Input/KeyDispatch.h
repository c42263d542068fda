#pragma once

#include "Engine/Input/Key.h"

#include <span>

namespace engine
{

class Node;

/// Hands a key to every layer under `roots` whose keyboard is on, front-most first. None can hold it back.
void dispatchKey(KeyEvent event, std::span<Node* const> roots);

} // namespace engine
