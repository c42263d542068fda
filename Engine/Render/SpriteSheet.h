#pragma once

#include "Engine/Render/Picture.h"

#include <map>
#include <vector>

namespace engine
{

/// What a sprite sheet's property list says.
struct SpriteSheet
{
    /// Throws `ContentError`.
    static SpriteSheet parse(const std::string& text);

    /// The asset name of the packed picture.
    std::string texture;
    /// Each frame's box in design units, from the picture's top left corner.
    std::map<std::string, Rect> frames;
};

/// The frames of a sheet by name, without the cache's knowing. A bad file is reported and gives none.
std::map<std::string, Ptr<SpriteFrame>> loadSheetFrames(const std::string& file);

/// Puts the frames of a sheet into `cache<SpriteFrame>()`.
void addSpriteSheet(const std::string& file);

/// Puts the frames of a sheet into the cache, as `addSpriteSheet` does, and returns those the cache then
/// holds, for a screen that must keep them while the cache is cleared of what nothing shows.
std::vector<Ptr<SpriteFrame>> addSpriteSheetFrames(const std::string& file);

/// Takes the frames of a sheet out of the cache. A sheet that is not there, or never was, is ignored.
void removeSpriteSheet(const std::string& file);

/// The cached frame of that name. One that is missing is reported and gives null.
SpriteFrame* spriteFrame(const std::string& name);

} // namespace engine
