#pragma once

#include "Engine/Animation/Rig.h"

namespace engine
{

/// Makes a rig file known as an armature, which is named as the file is without folder and extension:
/// "Games/Cat.json" is "Cat". A bad file is reported.
void addArmatureFile(const std::string& file);

/// Forgets it again; the armatures made from it live on. A file that was never added is ignored.
void removeArmatureFile(const std::string& file);

/// A rig whose frames come from `cache<SpriteFrame>()`. Its box has the file's size and is centred on the
/// node's position, as the rig's origin is.
class Armature : public Rig
{
public:
    /// A name that no added file has is reported and gives a node that shows nothing.
    explicit Armature(const std::string& name);
};

} // namespace engine
