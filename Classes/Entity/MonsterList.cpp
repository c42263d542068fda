/*
 * Sorts target records into a map of rooms, each holding a map of kinds, each holding a list.
 * Lookups walk down these levels and give null at the first one that is missing. Removal prunes
 * upwards, so a list that is found has at least one target.
 */
#include "Classes/Entity/MonsterList.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/Json/ConfigDataCenter.h"
#include "Engine/Core/Log.h"

#include <algorithm>

using namespace engine;

namespace
{

// A null map gives null, which lets one lookup feed the next. Testing with contains also avoids
// operator[], which would add an empty entry.
template <class Key, class Value>
const Value* valueIn(const std::map<Key, Value>* map, Key key)
{
    return map && map->contains(key) ? &map->at(key) : nullptr;
}

} // namespace

void MonsterList::initMonsterList()
{
    initMonsterList(ConfigDataCenter::instance()->monster(player().getCurrRoleType()));
}

void MonsterList::initMonsterList(const rapidjson::Value& document)
{
    add(document, [](EGameRoom) { return true; });
}

void MonsterList::refillRoom(EGameRoom room)
{
    // Needed because add only appends: targets still in the room would otherwise be listed twice.
    _rooms.erase(room);
    add(ConfigDataCenter::instance()->monster(player().getCurrRoleType()),
        [room](EGameRoom other) { return other == room; });
}

void MonsterList::add(const rapidjson::Value& document, const std::function<bool(EGameRoom)>& wanted)
{
    RecordReader::forEachIn(document, [this, &wanted](RecordReader& json) {
        const Ptr<const Monster> record = make<Monster>(json);
        // isSound is asked after the constructor has read the fields. A record that fails it is
        // dropped.
        if (json.isSound() && wanted(record->getMSceneID()))
            _rooms[record->getMSceneID()][record->getMType()].push_back(record);
    });
}

const MonsterList::Kinds* MonsterList::getMonsterType(EGameRoom room) const
{
    return valueIn(&_rooms, room);
}

const MonsterList::Monsters* MonsterList::getMonsters(EGameRoom room, EGameMonsterType kind) const
{
    return valueIn(getMonsterType(room), kind);
}

const Monster* MonsterList::getMonster(EGameRoom room, EGameMonsterType kind, int id) const
{
    const Monsters* monsters = getMonsters(room, kind);
    if (!monsters)
        return nullptr;
    const auto found = std::ranges::find(*monsters, id, &Monster::getMID);
    return found == monsters->end() ? nullptr : found->get();
}

void MonsterList::removeMonster(EGameRoom room, EGameMonsterType kind, int id)
{
    if (!getMonsters(room, kind))
        return;

    Kinds& kinds = _rooms[room];
    kinds[kind].remove_if([id](const Ptr<const Monster>& record) { return record->getMID() == id; });
    // The kind goes before the room is tested, since that may be what empties the room. The
    // reference kinds dangles once the room is erased.
    if (kinds[kind].empty())
        kinds.erase(kind);
    if (kinds.empty())
        _rooms.erase(room);
}

void MonsterList::removeMonster(const Monster* record)
{
    // Passes the room, kind and id by value, so the removal can finish even if it destroys the
    // record.
    if (check(record))
        removeMonster(record->getMSceneID(), record->getMType(), record->getMID());
}
