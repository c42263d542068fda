/*
 * Turns a tool id into a tool of the matching kind. Pieces chosen from a sub-menu are tested
 * first, the other ids go through a switch, and an id that neither picks out becomes an
 * ItemGeneral. The result is whatever the kind's createInst returns, so a caller must expect null.
 */
#include "Classes/GUI/Game/Item/ItemFactory.h"

#include "Classes/GUI/Game/Item/ItemChuifengji.h"
#include "Classes/GUI/Game/Item/ItemGeneral.h"
#include "Classes/GUI/Game/Item/ItemHair.h"
#include "Classes/GUI/Game/Item/ItemQudou.h"
#include "Classes/GUI/Game/Item/ItemReplace.h"
#include "Classes/GUI/Game/Item/ItemTiepian.h"
#include "Classes/GUI/Game/Item/ItemXifaye.h"
#include "Classes/GUI/Game/Item/ItemZhenglian.h"
#include "Engine/Core/Log.h"

using namespace engine;

namespace
{

// The pieces that a sub-menu puts on the girl: her hairstyle, her eyes, and the garments from 35 to 42
// and 44.
bool isChosenPiece(int id)
{
    // Both ends of the range count; 43 is matched neither by the range nor by the last test.
    return id == EGameItemType_Hairstyle || id == EGameItemType_Eyeball ||
           (id >= 35 && id <= EGameItemType_OnePiece) || id == 44;
}

} // namespace

ItemBase* ItemFactory::Create(EGameItemType type, Image* toolImage, Image* slotImage)
{
    if (isChosenPiece(type))
        return ItemReplace::createInst(type, toolImage, slotImage);
    switch (int(type))
    {
    // Without this case, no tool would fall through to the default and be built as an ItemGeneral.
    case EGameItemType_None:
        check(false);
        return nullptr;
    case EGameItemType_Xifaye:
    case EGameItemType_Ximiannai:
        return ItemXifaye::createInst(type, toolImage, slotImage);
    case EGameItemType_Chuifengji:
        return ItemChuifengji::createInst(type, toolImage, slotImage);
    case EGameItemType_Hair:
        return ItemHair::createInst(type, toolImage, slotImage);
    case EGameItemType_Zhenglian:
        return ItemZhenglian::createInst(type, toolImage, slotImage);
    case EGameItemType_Qudou1:
    case EGameItemType_Qudou2:
        return ItemQudou::createInst(type, toolImage, slotImage);
    case EGameItemType_Tiepian1:
    case EGameItemType_Tiepian2:
        return ItemTiepian::createInst(type, toolImage, slotImage);
    // A new id lands here until it gets a case of its own or isChosenPiece accepts it.
    default:
        return ItemGeneral::createInst(type, toolImage, slotImage);
    }
}
