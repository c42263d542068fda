#pragma once

#include "Classes/GUI/Game/Monster/MonsterBase.h"

/// A drop on wet hair. While it is on it pops in, runs down and pops in again; the hair dryer blows it away.
class MonsterChuifengji : public MonsterBase
{
public:
    /// A built target, handed to the engine, or null.
    static MonsterChuifengji* createInst(const Monster* record);

    using MonsterBase::MonsterBase;

    bool init() override;
    void onHitStart(ItemBase* tool, EGameItemHitProcessId id, bool fromTarget) override;
    /// Sets the drop cycling, or stops it and hides it.
    void RefreshMonster(bool on) override;

    /// The drop runs down and fades, and comes back.
    void ShowAutoDisappear();
    /// The splash of a blown drop.
    void ShowAction();
};
