/*
 * Turns the host's reports of a finished video or a granted gift into payments to the player, once
 * a player exists.
 */
#include "Classes/Platform/HostCallbacks.h"

#include "Classes/Daily.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/Save.h"
#include "Classes/StoredKeys.h"
#include "Engine/Core/Log.h"

using namespace engine;

namespace
{

bool playerExists()
{
    return EntityMgr::existing() && EntityMgr::existing()->pPlayer();
}

} // namespace

void onRewardVideoFinished()
{
    if (!playerExists())
        return;

    const SaveBatch batch;
    // Read before the reward is paid, so the choice below rests on the state in which the report
    // arrived.
    const bool forStore = player().getStoreis();
    player().rewardVideo();
    if (forStore)
        spendStoreVideo();
    logDebug("a rewarded video has finished");
}

void onGiftGranted(int amount)
{
    if (!playerExists() || amount < 1)
        return;

    // In the first mode every grant pays its amount; in the other, a gift already marked as given
    // pays nothing.
    if (KivSDK::instance()->gettype())
        player().payByScene(amount);
    else if (!store().getBool(keys::socialGiftGiven))
        player().getfacebookgift(amount);
    logDebug("*******finishgift******");
}
