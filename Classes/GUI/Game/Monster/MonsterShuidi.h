#pragma once

#include "Classes/GUI/Game/Monster/MonsterBase.h"

/// A water drop that the shower leaves: it runs down and dries by itself, unless the towel wipes it first.
class MonsterShuidi : public MonsterBase
{
public:
    /// A built target, handed to the engine, or null.
    static MonsterShuidi* createInst(const Monster* record);

    using MonsterBase::MonsterBase;

    bool init() override;
    void onHitStart(ItemBase* tool, EGameItemHitProcessId id, bool fromTarget) override;

    /// The drop runs down and fades.
    void ShowAutoDisappear();
    /// No drop: hidden, in place and opaque.
    using MonsterBase::RefreshMonster;
    void RefreshMonster();
};
