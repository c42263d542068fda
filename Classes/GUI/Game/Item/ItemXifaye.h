#pragma once

#include "Classes/GUI/Game/Item/ItemBase.h"

/// A foam bottle: it lathers the hidden foam that it passes over, and is complete when nine tenths of it
/// has been lathered by the time the finger lifts.
class ItemXifaye : public ItemBase
{
public:
    /// A built tool, handed to the engine, or null.
    static ItemXifaye* createInst(EGameItemType type, engine::Image* toolImage, engine::Image* slotImage);

    using ItemBase::ItemBase;

    bool init() override;
    void TouchEnd() override;
    bool onTriggerMonster() override;

    /// The share of its targets that have foamed, as a single-precision ratio; not a number without
    /// targets.
    float latheredShare() const;
};
