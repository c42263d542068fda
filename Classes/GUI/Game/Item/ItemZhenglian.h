#pragma once

#include "Classes/GUI/Game/Item/ItemBase.h"

/// The face steamer: it steams every target that it passes over, and is complete once none is left
/// unsteamed when the finger lifts.
class ItemZhenglian : public ItemBase
{
public:
    /// A built tool, handed to the engine, or null.
    static ItemZhenglian* createInst(EGameItemType type, engine::Image* toolImage, engine::Image* slotImage);

    using ItemBase::ItemBase;

    bool init() override;
    void TouchEnd() override;
    bool onTriggerMonster() override;
};
