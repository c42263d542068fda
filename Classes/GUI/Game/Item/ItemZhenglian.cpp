/*
 * Runs a tool that starts a hit on each trigger and, when the finger lifts, completes itself if no
 * target still has the initial status; it flies home and turns idle either way.
 */
#include "Classes/GUI/Game/Item/ItemZhenglian.h"

#include "Classes/GUI/Game/Monster/MonsterBase.h"

using namespace engine;

ItemZhenglian* ItemZhenglian::createInst(EGameItemType type, Image* toolImage, Image* slotImage)
{
    return create<ItemZhenglian>(type, toolImage, slotImage);
}

bool ItemZhenglian::init()
{
    return initListening();
}

bool ItemZhenglian::onTriggerMonster()
{
    markUsed();
    startHit();
    return true;
}

void ItemZhenglian::TouchEnd()
{
    // A status past Initial is enough, Fading as well as Reacted.
    if (getItemUse() != EItemUseType_Complete && allMonsters([](const MonsterBase& monster) {
            return monster.getMonsterStatus() != EMonsterStatus_Initial;
        }))
        setItemUse(EItemUseType_Complete);
    flyHome();
    setState(EItemState_Idle);
}
