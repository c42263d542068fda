#pragma once

#include "Classes/GUI/Game/Monster/MonsterBase.h"

/// A garment or a piece of the girl that a sub-menu choice replaces; the one on her other side is mirrored.
class MonsterReplace : public MonsterBase
{
public:
    /// A built target, handed to the engine, or null.
    static MonsterReplace* createInst(const Monster* record);

    using MonsterBase::MonsterBase;

    bool init() override;
    /// Shows the picture of the chosen entry.
    void ChangeMonsterImage(int subMenuId) override;
};
