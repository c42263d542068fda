#pragma once

#include "Classes/Common/Kiv_tpls/KivSingleton.h"
#include "Classes/GUI/Game/Item/ItemBase.h"

/// Makes the tool of each id, of the kind that the id calls for.
class ItemFactory : public kiv::Singleton<ItemFactory, engine::Ref>
{
public:
    /// A tool for the tool image and slot image of the tool bar, not yet added anywhere; null for no tool.
    ItemBase* Create(EGameItemType type, engine::Image* toolImage, engine::Image* slotImage);
};
