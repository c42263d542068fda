#pragma once

#include "Classes/Common/Kiv_tpls/KivSingleton.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/Timers.h"

/// The names that `KivSDK::ShowUmEvent` counts.
namespace analytics
{

inline constexpr std::string_view miniGamesEntered = "MINIGAME_UM";
inline constexpr std::string_view moreGamesOpened = "MORE_UM";
inline constexpr std::string_view offerWallOpened = "OFFER_UM";
inline constexpr std::string_view doubleGoldPressed = "DOUB_UM";
inline constexpr std::string_view socialPressed = "FACEBOOK_UM";
inline constexpr std::string_view giftBoxTapped = "GIFT_UM";

} // namespace analytics

/// The game's only way to its host. Where the host lacks a method, the rest of the operation still happens,
/// and a question is answered no unless it says otherwise.
class KivSDK : public kiv::Singleton<KivSDK, engine::Ref>
{
public:
    KivSDK();

    // ---- Pages, pictures and reports (KivSDK.cpp)

    /// The host's pages: more games, the offer wall, sharing, rating, for parents, the social network.
    void More();
    void showOffer();
    void share();
    void comment();
    void showParentsMail();
    void showfacebook();
    /// Whether a message is to be shown in place of the social page.
    bool getfacebooktype();
    /// Asks the player whether to quit.
    void ExitAD();

    /// Brings the red dot of the More or the Coins button back five minutes after the first call.
    void updateMoredot();
    void updatecoinsdot();
    /// True until then.
    bool moreDotTiming = false;
    bool coinsDotTiming = false;

    /// Where a picture is to be saved; empty when the host names no place.
    std::string getCaptureImgPath();
    /// Tells the host that a picture has been written.
    void FlushCapturePicture(const std::string& path);
    /// Has the host send a picture by e-mail.
    void shareToEmail(const std::string& path);

    /// Counts one of the `analytics` events.
    void ShowUmEvent(std::string_view event);
    /// Reports a pause, and a new start.
    void gamePause();
    void gameAgain();
    /// Whether a granted gift is its amount in coins, rather than the one-time social gift.
    bool gettype();
    /// Whether the host holds a gift.
    bool getgift();
    /// Whether the device has its app store's services.
    bool isFindGooglePlay();
    /// The local time in 14 digits.
    std::string getcurrTime();

    // ---- Rewarded videos (KivSDKVideos.cpp)

    /// Whether the host offers videos in this run at all.
    bool palywang();
    /// The game itself never hides them.
    bool getVideoVisable() const { return true; }
    /// Whether a video is ready. Its reward comes through `onRewardVideoFinished`.
    bool canPlayVideo();
    void playVideo();
    /// Whether a gift video is ready: yes when the host cannot say. Its reward comes before it plays.
    bool CanVideoGift();
    void playVideoGift();
    /// True for two minutes from the start of a video. Further videos do not prolong it.
    bool videoCooldown = false;

    // ---- Ads (KivSDKAds.cpp)

    void showBannerAD();
    void hideBannerAD();

    /// A whole-screen ad, which starts the limiter's count again.
    void showPopAD();
    /// The two halves of one around a pause.
    void showPopADBegin(bool);
    void showPopADEnd(bool);
    /// One that the limiter does not know of.
    void showFullAD();
    /// The limiter: whether half a minute has passed since the last whole-screen ad, and its last answer.
    bool CheckPopAdShow();
    bool CanPopAdShow() const { return popAdAllowed; }
    void ResetPopAdLimit();

    /// Whether a native ad is loaded, and whether the host wants no native ad beside a whole-screen one.
    bool HaveNativeAd();
    bool IsNativeWithPop();
    /// Shows it: where the host likes, on a loading screen, in a box of design units, in a box of pixels.
    void ShowNativeAd();
    void ShowNativeAdForLoading();
    void showNativeWithRect(const engine::Rect& box, int type);
    void ShowNativeAdWithRect(int x, int y, int width, int height, int type);
    /// Hides the banner too.
    void HideNativeAd();

    /// Whether the promotion button works, and its press.
    bool HaveDevAd();
    void ClickDevAd();

    /// The ad icon, in a box of design units.
    bool CanShowOptAD();
    void showOptAD(int x, int y, int width, int height);
    void hideOptAD();

private:
    void Tick(float seconds);
    void TickMore(float seconds);
    void TickCoins(float seconds);
    void TickVideo();

    void tickDot(float seconds, int& count, bool& timing, std::string_view notice);
    void startVideoCooldown();
    void applyBannerRule();

    engine::Ptr<engine::Timers> _timers;
    float popAdTimer = 0;
    bool popAdAllowed = false;
    int moreDotSeconds = 0;
    int coinsDotSeconds = 0;
};
