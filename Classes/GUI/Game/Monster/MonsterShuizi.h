#pragma once

#include "Classes/GUI/Game/Monster/MonsterBase.h"

/// A water stain that the shower leaves and the towel wipes away.
class MonsterShuizi : public MonsterBase
{
public:
    /// A built target, handed to the engine, or null.
    static MonsterShuizi* createInst(const Monster* record);

    using MonsterBase::MonsterBase;

    bool init() override;
    void onHitStart(ItemBase* tool, EGameItemHitProcessId id, bool fromTarget) override;
    /// No stain.
    void initMonsterStatus() override;

    /// No stain: hidden, in place and opaque.
    using MonsterBase::RefreshMonster;
    void RefreshMonster();
};
