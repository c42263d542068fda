#pragma once

#include "Classes/GUI/Game/Monster/MonsterBase.h"

/// An eye bag: the eye patch goes on it, and a while later both are gone.
class MonsterYandai : public MonsterBase
{
public:
    /// A built target, handed to the engine, or null.
    static MonsterYandai* createInst(const Monster* record);

    using MonsterBase::MonsterBase;

    /// The eye patch's picture.
    static constexpr const char* patchPicture = "res/spa/spa_daoju_yantiemo.png";

    bool init() override;
    void onHitStart(ItemBase* tool, EGameItemHitProcessId id, bool fromTarget) override;

    bool isPatched() const { return _patched; }
    /// The eye patch, or null for an eye bag without a picture.
    engine::Image* getPatch() const { return _patch; }

private:
    bool _patched = false;
    engine::Image* _patch = nullptr;
};
