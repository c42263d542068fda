/*
 * Blows the wet-hair drops away and swaps in the dried hair once no target shows any more.
 * Progress goes from none through used to complete, and a reset puts it back to none.
 */
#include "Classes/GUI/Game/Item/ItemChuifengji.h"

#include "Classes/GUI/Form/Room/PersonLayer.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"

using namespace engine;

ItemChuifengji* ItemChuifengji::createInst(EGameItemType type, Image* toolImage, Image* slotImage)
{
    return create<ItemChuifengji>(type, toolImage, slotImage);
}

bool ItemChuifengji::init()
{
    return initListening();
}

bool ItemChuifengji::onTriggerMonster()
{
    // Dry hair has nothing more to blow.
    if (getItemUse() == EItemUseType_Complete)
        return true;
    markUsed();
    startHit();
    // The hit is taken only at the end of its animation, so the last drop may count as gone only
    // on a later trigger.
    if (allMonsters([](const MonsterBase& monster) { return !monster.getMonsterVisual(); }))
    {
        setItemUse(EItemUseType_Complete);
        PersonLayer* person = findPerson();
        // Tied hair keeps its picture, but the tool is complete all the same.
        if (person && !person->getHairShufa())
            person->RefreshDryHair(driedHair);
    }
    return true;
}

void ItemChuifengji::initMonsterImage(bool flag)
{
    if (flag)
    {
        if (PersonLayer* person = findPerson())
            person->RefreshHair(looseHair);
        return;
    }
    // While the use is complete, onTriggerMonster returns early, so the restored drops could not
    // be blown away without this.
    setItemUse(EItemUseType_None);
    for (MonsterBase* monster : getMonsterWidgets())
        monster->RefreshMonster(true);
}
