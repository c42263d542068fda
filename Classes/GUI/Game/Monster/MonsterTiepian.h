#pragma once

#include "Classes/GUI/Game/Monster/MonsterBase.h"

/// A spot that a sheet patch covers. The stuck patch peels off when touched, or when another patch is chosen.
class MonsterTiepian : public MonsterBase
{
public:
    /// A built target, handed to the engine, or null.
    static MonsterTiepian* createInst(const Monster* record);

    using MonsterBase::MonsterBase;

    bool init() override;
    void onHitStart(ItemBase* tool, EGameItemHitProcessId id, bool fromTarget) override;
    /// Takes the picture of the chosen patch, peeling off the one that is stuck first.
    void ChangeMonsterImage(int subMenuId) override;
    /// Peels off a stuck patch.
    void initMonsterStatus() override;

    /// The patch slides by the offset and fades, then the callback, if any.
    void ShowDisappearAni(engine::Vec2 offset, std::function<void()> callback);
    /// Loads the chosen patch, hidden.
    void changeMonsterAfter();
    /// No patch: hidden, in place and opaque.
    using MonsterBase::RefreshMonster;
    void RefreshMonster();

private:
    int _subMenuId = -1;
};
