/*
 * Builds a target with the base reactions unchanged, mirroring its picture only for a paired spot
 * whose record flag is 1.
 */
#include "Classes/GUI/Game/Monster/MonsterGeneral.h"

using namespace engine;

MonsterGeneral* MonsterGeneral::createInst(const Monster* record)
{
    return create<MonsterGeneral>(record);
}

bool MonsterGeneral::init()
{
    if (!MonsterBase::init())
        return false;
    if (getImage() && getMonster()->getMType() == EGameMonsterType_PairedSpot &&
        getMonster()->getMFlag() == 1)
        getImage()->setMirrored(true);
    return true;
}
