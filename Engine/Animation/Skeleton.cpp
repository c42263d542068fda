#include "Engine/Animation/Skeleton.h"

#include "Engine/Core/Content.h"
#include "Engine/Render/SpriteSheet.h"

namespace engine
{

Skeleton::Skeleton(const std::string& rigFile, const std::string& sheetFile, float scale)
{
    const RigData* data = loadContent<RigData>(rigFile, RigData::parse);
    if (!data)
        return;
    const auto frames = loadSheetFrames(sheetFile);
    // Without its pictures it still plays, since the game may be waiting for an event or an end.
    load(*data, rigFile, Transform({}, 0, Vec2(scale)), [&](const std::string& name) -> SpriteFrame* {
        if (frames.contains(name))
            return frames.at(name).get();
        // A sheet without any frames has been reported already.
        if (!frames.empty())
            files().reportBad(sheetFile, "it has no frame \"" + name + "\"");
        return nullptr;
    });
}

} // namespace engine
