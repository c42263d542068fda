/*
 * Reads sprite sheets and keeps their frames by name in `cache<SpriteFrame>()`. `parse` turns the
 * text into names and boxes, and `loadSheetFrames` makes these into frames that share one texture;
 * adding, removing and finding then go by name alone.
 */
#include "Engine/Render/SpriteSheet.h"

#include "Engine/Core/Content.h"
#include "Engine/Core/PropertyList.h"

namespace engine
{

SpriteSheet SpriteSheet::parse(const std::string& text)
{
    const Json root = parsePropertyList(text);
    root.allowOnly({"texture", "frames"});
    SpriteSheet sheet{root["texture"].as<std::string>()};
    for (const auto& [name, box] : root["frames"].members())
        sheet.frames[name] = box.as<Rect>();
    return sheet;
}

std::map<std::string, Ptr<SpriteFrame>> loadSheetFrames(const std::string& file)
{
    const SpriteSheet sheet = parseContent(file, SpriteSheet::parse);
    std::map<std::string, Ptr<SpriteFrame>> frames;
    // A sheet without frames does not load its picture, and a picture that fails to load leaves
    // the map empty.
    if (Texture* texture = sheet.frames.empty() ? nullptr : loadTexture(sheet.texture))
    {
        for (const auto& [name, area] : sheet.frames)
            frames[name] = make<SpriteFrame>(texture, area);
    }
    return frames;
}

void addSpriteSheet(const std::string& file)
{
    addSpriteSheetFrames(file);
}

std::vector<Ptr<SpriteFrame>> addSpriteSheetFrames(const std::string& file)
{
    std::vector<Ptr<SpriteFrame>> held;
    for (const auto& [name, frame] : loadSheetFrames(file))
    {
        // A name that is already cached keeps its frame, and the new one is dropped.
        SpriteFrame* cached = cache<SpriteFrame>().find(name);
        held.emplace_back(cached ? cached : cache<SpriteFrame>().add(name, frame));
    }
    return held;
}

void removeSpriteSheet(const std::string& file)
{
    if (!files().find(file))
        return;
    // The names are read from the file again, so what it lists now is what gets removed.
    for (const auto& [name, area] : parseContent(file, SpriteSheet::parse).frames)
        cache<SpriteFrame>().remove(name);
}

SpriteFrame* spriteFrame(const std::string& name)
{
    SpriteFrame* frame = cache<SpriteFrame>().find(name);
    if (!frame)
        files().reportBad(name, "no sprite sheet that is loaded has this frame");
    return frame;
}

} // namespace engine
