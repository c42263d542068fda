/*
 * Puts a sub-menu choice on the girl at once, without a drag. A hairstyle or an eye picture goes
 * straight to the PersonLayer, while a garment goes to those targets that pass a few filters.
 * Beside each garment, the girl's plain top and skirt and a stored one-piece flag are kept in
 * step, so that a later skirt or top knows what it replaces.
 */
#include "Classes/GUI/Game/Item/ItemReplace.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Room/PersonLayer.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"
#include "Classes/Platform/Save.h"
#include "Classes/StoredKeys.h"
#include "Engine/Core/Log.h"

using namespace engine;

namespace
{

// The garments that can be taken off altogether; the skirt, the top and the one-piece are always replaced.
bool canTakeOff(int type)
{
    return (type >= 35 && type <= 38) || type == 41;
}

// The garments that go on the targets of their own flag only.
bool matchesFlag(int type)
{
    // This relies on the order of the enumerators: an id placed between these two would be matched
    // by flag as well.
    return type >= EGameItemType_Skirt && type <= EGameItemType_OnePiece;
}

} // namespace

ItemReplace* ItemReplace::createInst(EGameItemType type, Image* toolImage, Image* slotImage)
{
    return create<ItemReplace>(type, toolImage, slotImage);
}

bool ItemReplace::init()
{
    // Touches start no hit here, so there is no end of a hit animation to listen for.
    return ItemBase::init();
}

void ItemReplace::TouchBegin()
{
    // The base is not called, so a touch on the tool image starts no drag.
    logDebug("ItemReplace::TouchBegin\n");
}

void ItemReplace::TouchMove()
{
    logDebug("ItemReplace::TouchMove\n");
}

void ItemReplace::TouchEnd()
{
    logDebug("ItemReplace::TouchEnd\n");
}

void ItemReplace::RefreshItemAndMonsterImage(int subMenuId)
{
    playItemSound(EItemSoundType_Trigger);
    if (getItemUse() != EItemUseType_Complete)
        setItemUse(EItemUseType_Complete);
    const ItemSubMenu* entry = player().getItemSubMenuList()->getItemSubMenuByID(subMenuId);
    if (!check(entry != nullptr))
        return;
    PersonLayer* person = findPerson();
    if (person && getItemType() == EGameItemType_Hairstyle)
    {
        person->RefreshHair(entry->getSImage());
        return;
    }
    if (person && getItemType() == EGameItemType_Eyeball)
    {
        person->RefreshEyeBall(entry->getSImage());
        return;
    }
    const int type = getItemType();
    for (MonsterBase* monster : getMonsterWidgets())
    {
        // Hiding comes before the filters, so a target that is then skipped stays hidden. If the
        // entry's flag is 2, a skirt target with flag 1 only loses its old picture, and one with
        // flag 2 gets the new one.
        if (Image* image = monster->getImage())
            image->setVisible(false);
        // Taking off ends here: the plain clothes and the one-piece flag stay as they are.
        if (canTakeOff(type) && subMenuId == takeOffEntry)
            continue;
        if (isPaintTarget(*monster))
            continue;
        if (matchesFlag(type) && monster->getMonster()->getMFlag() != entry->getSFlag())
            continue;
        // This runs once for each target that is dressed. Repeating it is harmless, because the
        // first pass clears the flag that the replacement branches need.
        dressOver(person);
        monster->ChangeMonsterImage(subMenuId);
    }
}

void ItemReplace::dressOver(PersonLayer* person) const
{
    const int type = getItemType();
    if (person && (type == EGameItemType_Top || type == EGameItemType_OnePiece))
        person->setDefaultShangyiVisble(false);
    if (person && (type == EGameItemType_OnePiece || type == EGameItemType_Skirt))
        person->setDefaultQunziVisble(false);
    if (type == EGameItemType_OnePiece)
        saveBool(keys::onePieceOn, true);
    const bool onePieceOn = store().getBool(keys::onePieceOn);
    // A skirt or a top in place of the one-piece brings back the plain half that it leaves bare.
    if (type == EGameItemType_Skirt && onePieceOn)
    {
        if (person)
        {
            person->setDefaultQunziVisble(false);
            person->setDefaultShangyiVisble(true);
        }
        // Once this is cleared, a top chosen next leaves the plain skirt hidden; with the flag
        // still on, it would show the plain skirt again along with the chosen one.
        saveBool(keys::onePieceOn, false);
    }
    if (type == EGameItemType_Top && onePieceOn)
    {
        if (person)
        {
            person->setDefaultQunziVisble(true);
            person->setDefaultShangyiVisble(false);
        }
        saveBool(keys::onePieceOn, false);
    }
}
