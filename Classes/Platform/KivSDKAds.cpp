/*
 * Shows and hides ads through the host and keeps the clock that limits whole-screen ones. Tick
 * moves the clock on and CheckPopAdShow compares it with the minimum gap; showPopAD sets it back
 * but does not ask the limiter itself, so a caller that wants the limit must check first. Boxes in
 * design units are turned into pixels before they reach the host.
 */
#include "Classes/Platform/HostCall.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"

#include <array>

using namespace engine;

namespace
{

constexpr float secondsBetweenPopAds = 30;
constexpr float longestPopAdCount = 1000;

// x, y, width and height, still measured from the bottom left.
std::array<int, 4> inPixels(const Rect& box)
{
    // Each axis has its own scale. With a window of 960 by 640 and a frame of 1920 by 1280 both
    // are 2, so x = 100 becomes 200; fractions are cut off below.
    const Vec2 scale = director().view()->frameSize().extent() / director().windowSize().extent();
    const Vec2 origin = box.origin * scale;
    const Vec2 extent = box.size.extent() * scale;
    return {int(origin.x), int(origin.y), int(extent.x), int(extent.y)};
}

} // namespace

void KivSDK::showBannerAD()
{
    hostCalls::showBanner();
}

void KivSDK::hideBannerAD()
{
    hostCalls::hideBanner();
}

// The banner makes way for a native ad. The hub looks after its own.
void KivSDK::applyBannerRule()
{
    if (SceneManager::instance()->getCurrSceneID() == ESceneID_Select)
        return;
    // The host is asked afresh on each call, so the banner follows the native ad's present state.
    if (HaveNativeAd())
        hideBannerAD();
    else
        showBannerAD();
}

void KivSDK::showPopAD()
{
    popAdTimer = 0;
    hostCalls::showPopAd();
    applyBannerRule();
}

void KivSDK::showPopADBegin(bool)
{
    hostCalls::beginPauseAd();
}

void KivSDK::showPopADEnd(bool)
{
    hostCalls::endPauseAd();
}

void KivSDK::showFullAD()
{
    hostCalls::showFullAd();
}

bool KivSDK::CheckPopAdShow()
{
    // Exactly 30 is enough. The answer is kept for CanPopAdShow, which does not look at the clock
    // and repeats it until the next check or reset.
    popAdAllowed = popAdTimer >= secondsBetweenPopAds;
    return popAdAllowed;
}

void KivSDK::ResetPopAdLimit()
{
    popAdAllowed = false;
    popAdTimer = 0;
}

void KivSDK::Tick(float seconds)
{
    // The cap keeps the count from growing without end. It lies far above the gap, so it does not
    // change the limiter's answer.
    popAdTimer = std::min(popAdTimer + seconds, longestPopAdCount);
    logDebug("pop_ad_limit_time_{:f}", popAdTimer);
}

bool KivSDK::HaveNativeAd()
{
    return hostCalls::nativeAdLoaded.askOr(false);
}

bool KivSDK::IsNativeWithPop()
{
    return hostCalls::nativeAdWithPopAd.askOr(false);
}

void KivSDK::ShowNativeAd()
{
    hostCalls::showNativeAd();
    applyBannerRule();
}

void KivSDK::ShowNativeAdForLoading()
{
    hostCalls::showLoadingNativeAd();
}

void KivSDK::showNativeWithRect(const Rect& box, int type)
{
    logDebug("typetypetype{}", type);
    const auto [x, y, width, height] = inPixels(box);
    ShowNativeAdWithRect(x, y, width, height, type);
}

void KivSDK::ShowNativeAdWithRect(int x, int y, int width, int height, int type)
{
    logDebug("=ShowNativeAdWithRect======x={},y={},w={},h={}", x, y, width, height);
    hostCalls::showNativeAdIn({x, y, width, height, type});
}

void KivSDK::HideNativeAd()
{
    hostCalls::hideNativeAd();
    hideBannerAD();
}

bool KivSDK::HaveDevAd()
{
    return hostCalls::promotionWorks.askOr(false);
}

void KivSDK::ClickDevAd()
{
    hostCalls::openPromotion();
}

bool KivSDK::CanShowOptAD()
{
    return hostCalls::adIconAllowed.askOr(false);
}

void KivSDK::showOptAD(int x, int y, int width, int height)
{
    const auto box = inPixels({float(x), float(y), float(width), float(height)});
    hostCalls::showAdIcon({box[0], box[1], box[2], box[3]});
}

void KivSDK::hideOptAD()
{
    hostCalls::hideAdIcon();
}
