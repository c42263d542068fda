/*
 * Swaps a target's picture for the one of a sub-menu entry, found by its id in the player's list;
 * init() mirrors a paired garment whose record flag is 1.
 */
#include "Classes/GUI/Game/Monster/MonsterReplace.h"

#include "Classes/Entity/EntityMgr.h"
#include "Engine/Core/Log.h"

using namespace engine;

MonsterReplace* MonsterReplace::createInst(const Monster* record)
{
    return create<MonsterReplace>(record);
}

bool MonsterReplace::init()
{
    if (!MonsterBase::init())
        return false;
    if (getImage() && getMonster()->getMType() == EGameMonsterType_PairedGarment &&
        getMonster()->getMFlag() == 1)
        getImage()->setMirrored(true);
    return true;
}

void MonsterReplace::ChangeMonsterImage(int subMenuId)
{
    const ItemSubMenu* entry = player().getItemSubMenuList()->getItemSubMenuByID(subMenuId);
    // An unknown id is logged and leaves the current picture as it was.
    if (!check(entry != nullptr) || !getImage())
        return;
    getImage()->setPicture(entry->getSImage());
    // The record may have made the picture hidden, so a choice also has to show it.
    getImage()->setVisible(true);
}
