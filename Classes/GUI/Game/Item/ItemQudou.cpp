/*
 * Two tools share this class and differ only in the pimple status they treat and the one they wait
 * for. Hits start as a pimple is met, while completion is judged when the finger lifts.
 */
#include "Classes/GUI/Game/Item/ItemQudou.h"

#include "Classes/GUI/Game/Monster/MonsterBase.h"

using namespace engine;

ItemQudou* ItemQudou::createInst(EGameItemType type, Image* toolImage, Image* slotImage)
{
    return create<ItemQudou>(type, toolImage, slotImage);
}

bool ItemQudou::init()
{
    return initListening();
}

EMonsterStatus ItemQudou::treats() const
{
    return getItemType() == EGameItemType_Qudou1 ? EMonsterStatus_Initial : EMonsterStatus_Reacted;
}

bool ItemQudou::onTriggerMonster()
{
    // Meeting a pimple of the wrong status counts as use too, though no hit starts.
    markUsed();
    const MonsterBase* monster = getCurrentMonster();
    if (monster && monster->getMonsterStatus() == treats())
    {
        startHit();
    }
    return true;
}

void ItemQudou::TouchEnd()
{
    if (getItemUse() != EItemUseType_Complete)
    {
        // With one pimple reacted and one fading, the first tool is done, but the second is not
        // until both fade.
        const bool done = getItemType() == EGameItemType_Qudou1
                              ? allMonsters([](const MonsterBase& monster) {
                                    return monster.getMonsterStatus() != EMonsterStatus_Initial;
                                })
                              : allMonsters([](const MonsterBase& monster) {
                                    return monster.getMonsterStatus() == EMonsterStatus_Fading;
                                });
        if (done)
            setItemUse(EItemUseType_Complete);
    }
    // The base's TouchEnd is not called, so the flight home and the return to idle have to happen
    // here.
    flyHome();
    setState(EItemState_Idle);
}
