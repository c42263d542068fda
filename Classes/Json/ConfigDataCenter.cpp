/*
 * Names the configuration files and hands their roots out through the shared JsonReader.
 */
#include "Classes/Json/ConfigDataCenter.h"

#include "Engine/Core/Files.h"

#include <fmt/core.h>
#include <rapidjson/document.h>

using namespace engine;

namespace
{

constexpr int monsterSets = 3;

} // namespace

ConfigDataCenter::~ConfigDataCenter()
{
    // Asks only for a reader that exists, as without one there is nothing to purge.
    if (JsonReader* reader = JsonReader::existing())
        reader->purgeAll();
}

const rapidjson::Value& ConfigDataCenter::monster(int set)
{
    // Remembered so that purgeMonster hits the same file; 3 or -1 becomes 0.
    _monsterSet = set >= 0 && set < monsterSets ? set : 0;
    return open(monsterFile());
}

std::string ConfigDataCenter::monsterFile() const
{
    return fmt::format("res/Config/Monster{}.json", _monsterSet);
}

const rapidjson::Value& ConfigDataCenter::messageBox() const
{
    const rapidjson::Value& root = open(messageBoxFile);
    if (root.IsArray() && !root.Empty() && root[0].IsObject())
        return root[0];

    files().reportBad(messageBoxFile, "expected an array that holds one object");
    // Static, so the returned reference stays valid after the call.
    static const rapidjson::Value noTexts(rapidjson::kObjectType);
    return noTexts;
}
