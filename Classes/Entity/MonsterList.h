#pragma once

#include "Classes/Entity/Monster.h"

#include <functional>
#include <list>

/// The targets that are still on the visiting girl, by room and kind. No room or kind is ever listed empty.
class MonsterList : public engine::Ref
{
public:
    using Monsters = std::list<engine::Ptr<const Monster>>;
    using Kinds = std::map<EGameMonsterType, Monsters>;

    /// Adds the targets of the current girl, or of a document, to those already there.
    void initMonsterList();
    void initMonsterList(const rapidjson::Value& document);
    /// Lets go of every target.
    void releaseMonsterList() { _rooms.clear(); }
    /// Lists a room's targets again from the current girl's file, as on arrival; other rooms keep theirs.
    void refillRoom(EGameRoom room);

    /// The targets of a room, those of one kind in it, and the first of these with an id. Null when there are
    /// none.
    const Kinds* getMonsterType(EGameRoom room) const;
    const Monsters* getMonsters(EGameRoom room, EGameMonsterType kind) const;
    const Monster* getMonster(EGameRoom room, EGameMonsterType kind, int id) const;

    /// Lets go of every target of that room, kind and id.
    void removeMonster(EGameRoom room, EGameMonsterType kind, int id);
    void removeMonster(const Monster* record);

private:
    /// Adds the document's targets of the rooms that the filter lets through.
    void add(const rapidjson::Value& document, const std::function<bool(EGameRoom)>& wanted);

    std::map<EGameRoom, Kinds> _rooms;
};
