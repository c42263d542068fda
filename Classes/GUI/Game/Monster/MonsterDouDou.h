#pragma once

#include "Classes/GUI/Game/Monster/MonsterBase.h"

/// A pimple: squeezed by the first spot tool, it then fades under the second.
class MonsterDouDou : public MonsterBase
{
public:
    /// A built target, handed to the engine, or null.
    static MonsterDouDou* createInst(const Monster* record);

    using MonsterBase::MonsterBase;

    bool init() override;
    void onHitStart(ItemBase* tool, EGameItemHitProcessId id, bool fromTarget) override;

    /// The picture of a squeezed pimple.
    static constexpr const char* squeezedPicture = "res/spa/monster_doudou02.png";
};
