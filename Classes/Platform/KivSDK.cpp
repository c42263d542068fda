/*
 * Passes the game's requests on to the host and runs the clocks that bring back the red dots.
 * Questions to the host fall back to no, or to an empty string, when it gives no answer of the
 * right type. Each dot has a flag, a count of seconds and a timer, and the shared step in tickDot
 * ends all three before it posts the notice.
 */
#include "Classes/Platform/KivSDK.h"

#include "Classes/Common/Kiv_str/KivUtils.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/HostCall.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Scheduler.h"

using namespace engine;

namespace
{

constexpr float tickInterval = 1.0f;
constexpr int secondsWithoutDot = 300;

} // namespace

KivSDK::KivSDK() : _timers(scheduler().makeTimers())
{
    // The count for whole-screen ads starts here from zero, so the limiter refuses them at first.
    _timers->every("popAdLimiter", tickInterval, [this](float seconds) { Tick(seconds); });
}

void KivSDK::More()
{
    ShowUmEvent(analytics::moreGamesOpened);
    hostCalls::moreGames();
}

void KivSDK::showOffer()
{
    ShowUmEvent(analytics::offerWallOpened);
    hostCalls::offerWall();
}

void KivSDK::share()
{
    hostCalls::share();
}

void KivSDK::comment()
{
    hostCalls::rate();
}

void KivSDK::showParentsMail()
{
    hostCalls::parentsPage();
}

void KivSDK::showfacebook()
{
    hostCalls::socialPage();
}

bool KivSDK::getfacebooktype()
{
    return hostCalls::socialPageReplaced.askOr(false);
}

void KivSDK::ExitAD()
{
    hostCalls::exitPrompt();
}

// A dot's timer runs under the name of the notice that ends it.
void KivSDK::updateMoredot()
{
    moreDotTiming = true;
    // The count is not set back here, so a further call while it runs keeps the seconds already
    // counted.
    _timers->every(notices::moreDotDue, tickInterval, [this](float seconds) { TickMore(seconds); });
}

void KivSDK::updatecoinsdot()
{
    coinsDotTiming = true;
    _timers->every(notices::coinsDotDue, tickInterval, [this](float seconds) { TickCoins(seconds); });
}

void KivSDK::TickMore(float seconds)
{
    tickDot(seconds, moreDotSeconds, moreDotTiming, notices::moreDotDue);
}

void KivSDK::TickCoins(float seconds)
{
    tickDot(seconds, coinsDotSeconds, coinsDotTiming, notices::coinsDotDue);
}

void KivSDK::tickDot(float seconds, int& count, bool& timing, std::string_view notice)
{
    // Only whole seconds count: a step of 1.0 adds 1, one of 0.9 adds nothing. A count of 300
    // still waits, so steps of 1 end on the 301st.
    count += int(seconds);
    if (count <= secondsWithoutDot)
        return;
    count = 0;
    timing = false;
    // Cancelled before the notice goes out, because a listener may start the same timer again and
    // a later cancel would stop the new one.
    _timers->cancel(notice);
    notifications().post(notice);
}

std::string KivSDK::getCaptureImgPath()
{
    return hostCalls::capturePath.askOr(std::string());
}

void KivSDK::FlushCapturePicture(const std::string& path)
{
    const HostCall& call = hostCalls::pictureWritten;
    call({path});
    logDebug("{} isHaved = {}, end", call.label, call.exists());
}

void KivSDK::shareToEmail(const std::string& path)
{
    hostCalls::sendEmail({path});
}

void KivSDK::ShowUmEvent(std::string_view event)
{
    hostCalls::countEvent({std::string(event)});
}

void KivSDK::gamePause()
{
    hostCalls::gamePaused();
}

void KivSDK::gameAgain()
{
    hostCalls::gameRestarted();
}

bool KivSDK::gettype()
{
    return hostCalls::giftsArePlainGold.askOr(false);
}

bool KivSDK::getgift()
{
    return hostCalls::giftWaiting.askOr(false);
}

bool KivSDK::isFindGooglePlay()
{
    return hostCalls::storeServicesFound.askOr(false);
}

std::string KivSDK::getcurrTime()
{
    return kiv::KivUtils::getcurrTime();
}
