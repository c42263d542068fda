/*
 * Runs a tool that starts a hit on each trigger but judges success only in TouchEnd(), where the
 * share of reacted targets decides completion. The tool flies home and turns idle either way.
 */
#include "Classes/GUI/Game/Item/ItemXifaye.h"

#include "Classes/GUI/Game/Monster/MonsterBase.h"

#include <algorithm>

using namespace engine;

namespace
{

// Compared in double precision, so that 9 of 10 (0.89999998 in single precision) is not enough.
constexpr double completeShare = 0.9;

} // namespace

ItemXifaye* ItemXifaye::createInst(EGameItemType type, Image* toolImage, Image* slotImage)
{
    return create<ItemXifaye>(type, toolImage, slotImage);
}

bool ItemXifaye::init()
{
    return initListening();
}

bool ItemXifaye::onTriggerMonster()
{
    markUsed();
    startHit();
    return true;
}

float ItemXifaye::latheredShare() const
{
    const std::vector<MonsterBase*> monsters = getMonsterWidgets();
    // Counts status, not visibility: MonsterPaomo keeps Reacted after a rinse, so rinsed foam
    // still counts as lathered.
    const auto lathered = std::count_if(monsters.begin(), monsters.end(), [](const MonsterBase* monster) {
        return monster->getMonsterStatus() == EMonsterStatus_Reacted;
    });
    return float(lathered) / float(monsters.size());
}

void ItemXifaye::TouchEnd()
{
    // Without targets the share is not a number, so the comparison fails and the tool stays
    // incomplete.
    if (getItemUse() != EItemUseType_Complete && double(latheredShare()) >= completeShare)
        setItemUse(EItemUseType_Complete);
    flyHome();
    setState(EItemState_Idle);
}
