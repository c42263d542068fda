#include "Classes/Platform/HostCallbacks.h"

#include "Engine/Core/Log.h"

using namespace engine;

void onRewardVideoFinished()
{
    logDebug("a rewarded video has finished");
}

void onGiftGranted(int)
{
    logDebug("*******finishgift******");
}
