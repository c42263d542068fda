#pragma once

#include "Classes/GUI/Game/Item/ItemBase.h"

/// A sheet patch: it sticks to the first bare spot that it meets and stays there until the finger lifts.
/// Let go anywhere else, it slides down, fades and grows back in its slot. It is complete once every spot
/// has been patched.
class ItemTiepian : public ItemBase
{
public:
    /// A built tool, handed to the engine, or null.
    static ItemTiepian* createInst(EGameItemType type, engine::Image* toolImage, engine::Image* slotImage);

    using ItemBase::ItemBase;

    bool init() override;
    void TouchEnd() override;
    bool onTriggerMonster() override;
    void ItemShowImg() override;
    void RefreshItemAndMonsterImage(int subMenuId) override;

    /// The patch that met nothing: it moves by the offset and fades, then the callback, if any.
    void ShowDisappearAni(engine::Vec2 offset, std::function<void()> callback);
};
