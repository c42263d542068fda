#pragma once

#include "Classes/GUI/Game/Monster/MonsterBase.h"

/// Foam on the hair or the face: hidden until lathered, it swells, and rinsing washes it down.
class MonsterPaomo : public MonsterBase
{
public:
    /// A built target, handed to the engine, or null.
    static MonsterPaomo* createInst(const Monster* record);

    using MonsterBase::MonsterBase;

    bool init() override;
    void onHitStart(ItemBase* tool, EGameItemHitProcessId id, bool fromTarget) override;
    /// Rinses foam that is there.
    void initMonsterStatus() override;

    /// No foam: hidden, in place and opaque.
    using MonsterBase::RefreshMonster;
    void RefreshMonster();

private:
    void rinse();
};
