#pragma once

#include "Classes/GUI/Game/Item/ItemBase.h"

/// A piece chosen from a sub-menu rather than dragged: a hairstyle, the eyes, a garment. Each choice puts it
/// on the girl and completes the tool.
class ItemReplace : public ItemBase
{
public:
    /// The entry that takes a garment off.
    static constexpr int takeOffEntry = 170;

    /// A built tool, handed to the engine, or null.
    static ItemReplace* createInst(EGameItemType type, engine::Image* toolImage, engine::Image* slotImage);

    using ItemBase::ItemBase;

    bool init() override;
    /// A piece is not dragged; its touches are only traced.
    void TouchBegin() override;
    void TouchMove() override;
    void TouchEnd() override;
    void RefreshItemAndMonsterImage(int subMenuId) override;

private:
    /// The girl's plain top and skirt as a garment of this tool goes on.
    void dressOver(PersonLayer* person) const;
};
