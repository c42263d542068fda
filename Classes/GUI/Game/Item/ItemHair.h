#pragma once

#include "Classes/GUI/Game/Item/ItemBase.h"

/// The hair tie: its first touch on the hair ties it, and it is complete from then on.
class ItemHair : public ItemBase
{
public:
    /// A built tool, handed to the engine, or null.
    static ItemHair* createInst(EGameItemType type, engine::Image* toolImage, engine::Image* slotImage);

    using ItemBase::ItemBase;

    bool init() override;
    bool onTriggerMonster() override;
    /// False ties the hair; either way the wet-hair drops hide.
    void initMonsterImage(bool flag) override;
};
