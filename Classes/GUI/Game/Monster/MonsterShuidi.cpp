/*
 * A drop switches between hidden and shown, with the visual flag as its state. A Rinse hit on a
 * hidden drop pops it in and then lets it run down and fade, while a Fade hit on a shown one wipes
 * it sooner. Both endings call RefreshMonster, which readies the drop for the next rinse.
 */
#include "Classes/GUI/Game/Monster/MonsterShuidi.h"

#include "Engine/Action/Actions.h"

using namespace engine;

namespace
{

constexpr float runSeconds = 2.0f;
constexpr Vec2 runOffset{0, -20};

} // namespace

MonsterShuidi* MonsterShuidi::createInst(const Monster* record)
{
    return create<MonsterShuidi>(record);
}

bool MonsterShuidi::init()
{
    return MonsterBase::init();
}

void MonsterShuidi::onHitStart(ItemBase* tool, EGameItemHitProcessId id, bool fromTarget)
{
    if (!takeHit(tool, fromTarget))
        return;
    Image* image = getImage();
    if (id == EGameItemHitProcessId_Rinse && !getMonsterVisual())
    {
        setMonsterVisual(true);
        image->setVisible(true);
        image->setScale(0.0f);
        // The run-down is chained behind the pop-in, so the drop has finished growing before it
        // starts to fall.
        image->run(sequence(popIn(), call([this] { ShowAutoDisappear(); })));
        setMonsterStatus(EMonsterStatus_Reacted);
    }
    else if (id == EGameItemHitProcessId_Fade && getMonsterVisual())
        wipe([this] { RefreshMonster(); });
}

void MonsterShuidi::ShowAutoDisappear()
{
    Image* image = getImage();
    // The visual flag is set before the pop-in starts, so a towel hit can come in before this
    // point; the state is therefore tested again here.
    if (!image || isBlocked())
        return;
    image->run(sequence(fadeAway(runSeconds, runOffset), call([this] { RefreshMonster(); })),
               blockingActionTag);
}

void MonsterShuidi::RefreshMonster()
{
    setMonsterVisual(false);
    hidePicture();
}
