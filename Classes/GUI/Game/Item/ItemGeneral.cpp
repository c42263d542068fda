/*
 * Starts a hit on whatever target the tool meets, and for the combs also brings back hidden
 * wet-hair drops and calls playChoutoufaAni(false) when the finger lifts.
 */
#include "Classes/GUI/Game/Item/ItemGeneral.h"

#include "Classes/GUI/Form/Room/PersonLayer.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"

using namespace engine;

ItemGeneral* ItemGeneral::createInst(EGameItemType type, Image* toolImage, Image* slotImage)
{
    return create<ItemGeneral>(type, toolImage, slotImage);
}

bool ItemGeneral::init()
{
    return initListening();
}

void ItemGeneral::TouchEnd()
{
    ItemBase::TouchEnd();
    if (isComb(getItemType()))
        if (PersonLayer* person = findPerson())
            person->playChoutoufaAni(false);
}

bool ItemGeneral::onTriggerMonster()
{
    startHit();
    // Combing wets the hair again.
    if (isComb(getItemType()))
        for (MonsterBase* monster : getMonsterWidgets())
            if (monster->getMonster()->getMType() == EGameMonsterType_WetHair && !monster->getMonsterVisual())
                monster->RefreshMonster(true);
    // The tool is not held up by a hit, so one drag can go on to further targets.
    return true;
}
