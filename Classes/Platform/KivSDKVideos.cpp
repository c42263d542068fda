/*
 * Asks the host about rewarded videos, plays them and runs the cool-down that both kinds start.
 */
#include "Classes/Entity/EntityMgr.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/HostCall.h"
#include "Classes/Platform/KivSDK.h"
#include "Engine/Core/NotificationCenter.h"

using namespace engine;

namespace
{

constexpr float videoCooldownTime = 120.0f;

} // namespace

bool KivSDK::palywang()
{
    return hostCalls::videosOffered.askOr(false);
}

bool KivSDK::canPlayVideo()
{
    return hostCalls::videoReady.askOr(false);
}

void KivSDK::playVideo()
{
    hostCalls::playVideo();
    startVideoCooldown();
}

bool KivSDK::CanVideoGift()
{
    return hostCalls::giftVideoReady.askOr(true);
}

void KivSDK::playVideoGift()
{
    // The gift is paid before the host is called, so it does not depend on the video being played
    // or finished.
    player().rewardVideo();
    hostCalls::playGiftVideo();
    startVideoCooldown();
}

void KivSDK::startVideoCooldown()
{
    videoCooldown = true;
    // The flag changes first, so that listeners who read it on the notice see the new state.
    notifications().post(notices::videoCooldownChanged);
    _timers->once("videoCooldown", videoCooldownTime, [this] { TickVideo(); });
}

void KivSDK::TickVideo()
{
    videoCooldown = false;
    notifications().post(notices::videoCooldownChanged);
}
