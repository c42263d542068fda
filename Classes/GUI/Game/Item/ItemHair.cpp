/*
 * Ties the hair and hides the wet-hair drops whenever the tool meets a target, using the same
 * method that sets up its targets.
 */
#include "Classes/GUI/Game/Item/ItemHair.h"

#include "Classes/GUI/Form/Room/PersonLayer.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"

using namespace engine;

ItemHair* ItemHair::createInst(EGameItemType type, Image* toolImage, Image* slotImage)
{
    return create<ItemHair>(type, toolImage, slotImage);
}

bool ItemHair::init()
{
    return initListening();
}

bool ItemHair::onTriggerMonster()
{
    // The use jumps from none to complete with no used stage between; later touches still run the
    // hit and the tying below.
    if (getItemUse() == EItemUseType_None)
        setItemUse(EItemUseType_Complete);
    startHit();
    initMonsterImage(false);
    return true;
}

void ItemHair::initMonsterImage(bool flag)
{
    if (!flag)
        if (PersonLayer* person = findPerson())
            person->RefreshHair(PersonLayer::tiedHair);
    for (MonsterBase* monster : getMonsterWidgets())
        if (monster->getMonster()->getMType() == EGameMonsterType_WetHair)
            monster->RefreshMonster(false);
}
