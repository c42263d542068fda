#pragma once

#include "Classes/GUI/Game/Monster/MonsterBase.h"

/// A plain target that the generic hits wear away; the one on the girl's other side is mirrored.
class MonsterGeneral : public MonsterBase
{
public:
    /// A built target, handed to the engine, or null.
    static MonsterGeneral* createInst(const Monster* record);

    using MonsterBase::MonsterBase;

    bool init() override;
};
