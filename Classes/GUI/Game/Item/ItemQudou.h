#pragma once

#include "Classes/GUI/Game/Item/ItemBase.h"

/// The two spot tools: the first squeezes the pimples that are still whole, the second lets the squeezed ones
/// fade. Each passes freely over the pimples that are not its to treat.
class ItemQudou : public ItemBase
{
public:
    /// A built tool, handed to the engine, or null.
    static ItemQudou* createInst(EGameItemType type, engine::Image* toolImage, engine::Image* slotImage);

    using ItemBase::ItemBase;

    bool init() override;
    void TouchEnd() override;
    bool onTriggerMonster() override;

private:
    /// The state of a pimple that this tool treats.
    EMonsterStatus treats() const;
};
