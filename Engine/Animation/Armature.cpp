/*
 * Keeps parsed rig files in a cache under their bare names and builds armatures from them. A file
 * has to be added before an armature is made, since the constructor only looks the name up and
 * does not read from disk.
 */
#include "Engine/Animation/Armature.h"

#include "Engine/Core/Content.h"

namespace engine
{

namespace
{

struct ArmatureFile : Ref
{
    explicit ArmatureFile(const std::string& file) : name(file), data(parseContent(file, RigData::parse)) {}

    std::string name;
    // Null when the file is bad.
    Ptr<RigData> data;
};

std::string armatureNameOf(const std::string& file)
{
    return std::filesystem::path(file).stem();
}

bool isAdded(const std::string& file)
{
    const ArmatureFile* known = cache<ArmatureFile>().find(armatureNameOf(file));
    // "A/Cat.json" and "B/Cat.json" share the name "Cat". Comparing the whole path keeps the
    // removal of one from dropping the entry of the other.
    return known && known->name == file;
}

} // namespace

void addArmatureFile(const std::string& file)
{
    if (!isAdded(file))
        cache<ArmatureFile>().add(armatureNameOf(file), make<ArmatureFile>(file));
}

void removeArmatureFile(const std::string& file)
{
    if (isAdded(file))
        cache<ArmatureFile>().remove(armatureNameOf(file));
}

Armature::Armature(const std::string& name)
{
    setAnchor({0.5f, 0.5f});
    const ArmatureFile* file = cache<ArmatureFile>().find(name);
    if (!file)
        files().reportBad(name, "no armature file of this name has been added");
    // An entry without data belongs to a bad file, which was reported when it was added, so only
    // an unknown name is reported here.
    if (!file || !file->data)
        return;
    // Has to come before load, because the shift to the middle of the box reads size().
    Node::setSize(file->data->size);
    load(*file->data, file->name, Transform::shift(size().center()), [&](const std::string& frameName) {
        SpriteFrame* frame = cache<SpriteFrame>().find(frameName);
        if (!frame)
            files().reportBad(file->name,
                              "no sprite sheet that is loaded has the frame \"" + frameName + "\"");
        return frame;
    });
}

} // namespace engine
