#pragma once

#include "Engine/Host/Host.h"

#include <initializer_list>

/// A method of the host, as the game calls it.
struct HostCall
{
    /// Calls it at once. When the host lacks it, nothing happens and there is no answer.
    engine::HostValue operator()(std::initializer_list<engine::HostValue> arguments = {}) const;
    /// Calls it, and gives `fallback` when there is no answer of that type.
    template <class Answer>
    Answer askOr(Answer fallback) const
    {
        const engine::HostValue answer = (*this)();
        return std::holds_alternative<Answer>(answer) ? std::get<Answer>(answer) : fallback;
    }
    /// Whether the host has it.
    bool exists() const { return engine::host().has({name, signature}); }

    std::string_view name;
    std::string_view signature;
    /// What the developers' trace calls it, where that is not its name.
    std::string_view label = name;
};

/// Every method that the game asks of its host.
namespace hostCalls
{

/// The signatures.
inline constexpr std::string_view command = "()V";
inline constexpr std::string_view question = "()Z";
inline constexpr std::string_view takesText = "(Ljava/lang/String;)V";
inline constexpr std::string_view givesText = "()Ljava/lang/String;";

/// Pages.
inline constexpr HostCall moreGames{"More", command};
inline constexpr HostCall offerWall{"showOffer", command, "---showOffer"};
inline constexpr HostCall share{"share", command};
inline constexpr HostCall rate{"comment", command};
inline constexpr HostCall parentsPage{"showParentsMail", command};
inline constexpr HostCall socialPage{"showfacebook", command};
inline constexpr HostCall exitPrompt{"ExitAD", command};

/// Pictures.
inline constexpr HostCall capturePath{"getCaptureImgPath", givesText};
inline constexpr HostCall pictureWritten{"flushCameraEnviroment", takesText, "FlushCapturePicture"};
inline constexpr HostCall sendEmail{"sendEmail", takesText};

/// Videos.
inline constexpr HostCall videosOffered{"palywang", question};
inline constexpr HostCall videoReady{"canPlayVideo", question};
inline constexpr HostCall playVideo{"playRewardVideo", command};
inline constexpr HostCall giftVideoReady{"canPlayVideoGift", question, "---canPlayVideoGift"};
inline constexpr HostCall playGiftVideo{"playVideoGift", command, "---playVideoGift"};

/// Ads.
inline constexpr HostCall showBanner{"showBannerAD", command};
inline constexpr HostCall hideBanner{"hideBannerAD", command};
inline constexpr HostCall showPopAd{"showPopAD", command};
inline constexpr HostCall beginPauseAd{"showPAUSEAdBegin", command, "---ShowPopADBegin"};
inline constexpr HostCall endPauseAd{"showPAUSEAdEnd", command, "---ShowPopADEnd"};
inline constexpr HostCall showFullAd{"showFullAD", command};
inline constexpr HostCall nativeAdLoaded{"isNativeLoaded", question, "----HaveNativeAd"};
inline constexpr HostCall nativeAdWithPopAd{"isNativeWithPop", question, "----IsNativeWithPop"};
inline constexpr HostCall showNativeAd{"showNativeAd", command, "---ShowNativeAd"};
inline constexpr HostCall showLoadingNativeAd{"showNativeAdForLoading", command};
inline constexpr HostCall showNativeAdIn{"showNativeAdWithRect", "(IIIII)V", "---showNativeAdWithRect"};
inline constexpr HostCall hideNativeAd{"hideNativeAd", command, "---HideNativeAd"};
inline constexpr HostCall promotionWorks{"isDevAdSwitch", question, "---HaveDevAd"};
inline constexpr HostCall openPromotion{"devAdClick", command, "---ClickDevAd"};
inline constexpr HostCall adIconAllowed{"canShowOptAD", question, "---CanShowOptAD"};
inline constexpr HostCall showAdIcon{"showOptAD", "(IIII)V", "ShowOptAD"};
inline constexpr HostCall hideAdIcon{"hideOptAD", command, "HideOptAD"};

/// Switches and reports.
inline constexpr HostCall socialPageReplaced{"getfacebooktype", question};
inline constexpr HostCall giftsArePlainGold{"giftype", question};
inline constexpr HostCall giftWaiting{"getlift", question};
inline constexpr HostCall storeServicesFound{"checkPlayServices", question};
inline constexpr HostCall countEvent{"censusEventTimes", takesText, "---ShowUmEvent"};
inline constexpr HostCall gamePaused{"gamePause", command};
inline constexpr HostCall gameRestarted{"gameAgain", command};

} // namespace hostCalls
