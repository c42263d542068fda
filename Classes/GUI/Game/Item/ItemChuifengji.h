#pragma once

#include "Classes/GUI/Game/Item/ItemBase.h"

/// The hair dryer: it blows away the drops on wet hair, and once none is left it dries the hair, unless the
/// hair is tied.
class ItemChuifengji : public ItemBase
{
public:
    /// The hair before and after drying.
    static constexpr const char* looseHair = "res/makeup/makeup_toufa01.png";
    static constexpr const char* driedHair = "res/makeup/makeup_toufa02.png";

    /// A built tool, handed to the engine, or null.
    static ItemChuifengji* createInst(EGameItemType type, engine::Image* toolImage, engine::Image* slotImage);

    using ItemBase::ItemBase;

    bool init() override;
    bool onTriggerMonster() override;
    /// True lets the hair down; false makes the hair wet again, with every drop back, and the tool unused.
    void initMonsterImage(bool flag) override;
};
