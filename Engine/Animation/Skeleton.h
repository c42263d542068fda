#pragma once

#include "Engine/Animation/Rig.h"

namespace engine
{

/// A rig with a sheet of its own. Its box is empty, so the rig's origin is both the node's position and the
/// origin for its children.
class Skeleton : public Rig
{
public:
    /// `scale` enlarges the figure, but neither the node's own space nor its children. A bad file is reported
    /// and gives a node that shows nothing.
    Skeleton(const std::string& rigFile, const std::string& sheetFile, float scale = 1);
};

} // namespace engine
