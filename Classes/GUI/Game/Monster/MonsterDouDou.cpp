/*
 * Takes a target through two stages held in its status. A squeeze works only from Initial and
 * swaps the picture without using the count; fading works only after that and lowers the opacity
 * hit by hit.
 */
#include "Classes/GUI/Game/Monster/MonsterDouDou.h"

#include "Engine/Action/Actions.h"

using namespace engine;

namespace
{

constexpr float fadeSeconds = 0.5f;

} // namespace

MonsterDouDou* MonsterDouDou::createInst(const Monster* record)
{
    return create<MonsterDouDou>(record);
}

bool MonsterDouDou::init()
{
    return MonsterBase::init();
}

void MonsterDouDou::onHitStart(ItemBase* tool, EGameItemHitProcessId id, bool fromTarget)
{
    if (!takeHit(tool, fromTarget))
        return;
    Image* image = getImage();
    if (id == EGameItemHitProcessId_Squeeze && getMonsterStatus() == EMonsterStatus_Initial)
    {
        setMonsterStatus(EMonsterStatus_Reacted);
        image->setVisible(true);
        image->setPicture(squeezedPicture);
    }
    else if (id == EGameItemHitProcessId_Fade && getMonsterStatus() != EMonsterStatus_Initial)
    {
        if (isGuarded() || countHit() < 0)
            return;
        // It fades away but stays with the tools, which judge by its state.
        setMonsterStatus(EMonsterStatus_Fading);
        // With a count of 2 the opacity goes to 127, then 0. No callback follows, so
        // onHitComplete() never detaches the target from its tool.
        image->run(fadeTo(fadeSeconds, remainingOpacity()), blockingActionTag);
    }
}
