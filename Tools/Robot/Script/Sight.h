#pragma once

// What the robot can see of the running scene.
#include "Engine/Scene/Node.h"

#include <ostream>

namespace robot
{

/// The middle of a node's box, on the screen.
engine::Vec2 centerOf(const engine::Node& node);

/// The nodes that are visible, not shrunk to nothing, and whose middle is on the screen and not clipped, the
/// front-most first.
std::vector<engine::Node*> nodesInSight();

/// The front-most node in sight that fits a name, an "@TAG", or a path of those such as "Panel_1/@3", in
/// which each step lies somewhere below the one before. Throws `ScriptError` when there is none.
engine::Node& findInSight(const std::string& path);
/// Whether `findInSight` would find a node.
bool isInSight(const std::string& path);

/// Lists the visible nodes, indented, each with its class, name, tag, box on the screen and text.
void printTree(std::ostream& out);

} // namespace robot
