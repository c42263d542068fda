#pragma once

#include <string>

/// The keys of the saved game. docs/configuration.md gives their types and defaults.
namespace keys
{

/// A family of keys, each a prefix and a number: `keys::ownedEntry(185)` is "SubmenuItem185".
struct Numbered
{
    std::string operator()(int number) const { return prefix + std::to_string(number); }

    const char* prefix;
};

/// The settings.
inline constexpr std::string_view musicOn = "IS_MUSIC_ON";
inline constexpr std::string_view soundOn = "IS_SOUND_ON";

/// The daily counters.
inline constexpr std::string_view lastCountedDay = "TIME_JILU";
inline constexpr std::string_view daysCounted = "TIME_DAY";
inline constexpr std::string_view storeVideosLeft = "UNVIDEO_NUM";

/// True when this run's host has no videos to give, so that video items are sold for coins instead.
inline constexpr std::string_view noVideos = "UNVIDEO";

/// What the player has.
inline constexpr std::string_view gold = "TotalGoldSum";
inline constexpr std::string_view owedGold = "OwedGold";
inline constexpr std::string_view shampoo = "XifayeSum";
inline constexpr std::string_view conditioner = "HufasuSum";
inline constexpr std::string_view faceWash = "XimiannaiSum";
inline constexpr Numbered ownedEntry{"SubmenuItem"};
inline constexpr std::string_view house = "CurrHouseID";
inline constexpr std::string_view girl = "role_id";

/// What is open. Despite their names, true means unlocked.
inline constexpr std::string_view makeupOpen = "MakeupLock";
inline constexpr std::string_view dressOpen = "DressLock";
inline constexpr std::string_view cameraOpen = "CameraLock";
inline constexpr std::string_view mirrorOpen = "JingziLock";
/// Whether the hub has shown each room opening.
inline constexpr std::string_view makeupOpeningShown = "MakeupAction";
inline constexpr std::string_view dressOpeningShown = "DressAction";
inline constexpr std::string_view cameraOpeningShown = "CameraAction";

/// The achievements: progress by type, the rest by number.
inline constexpr std::string_view achievementFlag = "Achievement";
inline constexpr Numbered achievementProgress{"Achievement"};
inline constexpr Numbered achievementClaimed{"Achievement_stute"};
inline constexpr Numbered achievementAnnounced{"Achievement_show"};

/// The lucky draw.
inline constexpr Numbered luckyPrize{"lucky"};
inline constexpr std::string_view luckyPrizesWon = "count";
inline constexpr std::string_view firstLuckyDraw = "luckyOne";

/// The sign-in calendar.
inline constexpr std::string_view signInDays = "SigninDays";
inline constexpr std::string_view signInDate = "SigninDate";
inline constexpr Numbered signInChestTaken{"IsGetSigninDays"};

/// Things that are given, asked or hinted at once.
inline constexpr std::string_view socialGiftGiven = "FACEBOOK_GIFT";
inline constexpr std::string_view rateGiftGiven = "LUCKY_RATE";
inline constexpr std::string_view ratePromptRefused = "IsIgnoreRate";
inline constexpr std::string_view zoomHintUsed = "IsShowTiaojiaoAni";
inline constexpr std::string_view houseBadge = "SHOW_TIP";
inline constexpr std::string_view newHouseDue = "IsShowBAOXIANG";
inline constexpr std::string_view newHouseGiven = "XIANSHIlucky";
/// Whether the free second house has been given.
inline constexpr std::string_view freeHouseGranted = "NEWHOUSE_DONG";

/// The HUD has sent the girl to the photo studio; the hub reads and clears it.
inline constexpr std::string_view cameraVisited = "LIANGXU_DIAN";

/// True while the one-piece dress covers the girl's plain top. It outlasts the visit.
inline constexpr std::string_view onePieceOn = "XIANSHI_SHANG";

/// The gates of the back key, which reward animations shut.
inline constexpr std::string_view backKeyAllowed = "Daoju_fan";
inline constexpr std::string_view hubBackKeyBlocked = "IsFANHUI";

} // namespace keys
