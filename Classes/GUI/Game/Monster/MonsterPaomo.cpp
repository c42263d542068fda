/*
 * Moves foam between hidden and shown, with the visual flag deciding which hit counts: Lather
 * works only while it is off, Rinse only while it is on. Rinsing ends in the RefreshMonster()
 * without arguments, which readies the picture for the next lather.
 */
#include "Classes/GUI/Game/Monster/MonsterPaomo.h"

#include "Engine/Action/Actions.h"

using namespace engine;

namespace
{

constexpr float rinseSeconds = 0.5f;
constexpr Vec2 rinseOffset{0, -50};

} // namespace

MonsterPaomo* MonsterPaomo::createInst(const Monster* record)
{
    return create<MonsterPaomo>(record);
}

bool MonsterPaomo::init()
{
    return MonsterBase::init();
}

void MonsterPaomo::onHitStart(ItemBase* tool, EGameItemHitProcessId id, bool fromTarget)
{
    if (!takeHit(tool, fromTarget))
        return;
    if (id == EGameItemHitProcessId_Lather && !getMonsterVisual())
    {
        setMonsterVisual(true);
        Image* image = getImage();
        image->setVisible(true);
        image->setScale(0.0f);
        image->setZOrder(getMonster()->getZorder());
        // Not a blocking animation: the foam can be rinsed while it still swells.
        image->run(popIn());
        // Rinsing leaves this status alone, so the foam tool can still count this target
        // afterwards.
        setMonsterStatus(EMonsterStatus_Reacted);
    }
    else if (id == EGameItemHitProcessId_Rinse && getMonsterVisual())
        rinse();
}

void MonsterPaomo::rinse()
{
    // Cleared before the animation starts, so a second rinse hit during the fade is ignored.
    setMonsterVisual(false);
    if (isBlocked())
        return;
    getImage()->run(sequence(fadeAway(rinseSeconds, rinseOffset), call([this] { RefreshMonster(); })),
                    blockingActionTag);
}

void MonsterPaomo::RefreshMonster()
{
    hidePicture();
}

void MonsterPaomo::initMonsterStatus()
{
    // No takeHit() has checked the picture on this path, so it is tested here before rinse() uses
    // it.
    if (getMonsterVisual() && getImage())
        rinse();
}
