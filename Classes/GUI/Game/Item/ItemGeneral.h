#pragma once

#include "Classes/GUI/Game/Item/ItemBase.h"

/// A tool that hits whatever of its targets it meets, and is complete when they are all finished or, for a
/// brush, when its picture is painted. The combs also comb the girl's hair while they are held.
class ItemGeneral : public ItemBase
{
public:
    /// A built tool, handed to the engine, or null.
    static ItemGeneral* createInst(EGameItemType type, engine::Image* toolImage, engine::Image* slotImage);

    using ItemBase::ItemBase;

    bool init() override;
    void TouchEnd() override;
    bool onTriggerMonster() override;
};
