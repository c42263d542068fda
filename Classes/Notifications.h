#pragma once

#include <string_view>

/// The names under which the parts of the game tell each other of changes.
namespace notices
{

/// Coins have been won, and the room screen or the hub is to pay them in a shower. Carries the amount.
inline constexpr std::string_view goldWonInRoom = "GAME_ZHONG_GLOB";
inline constexpr std::string_view goldWonInHub = "Glob_lucky";
/// An item has been won in the lucky draw outside the rooms, and the hub is to show it. Carries its id.
inline constexpr std::string_view itemWonInHub = "Daoju_lucky";
/// Coins are being paid on the home screen, which is to say so.
inline constexpr std::string_view goldPaidAtHome = "TANGCHU_GLOB";
/// The coin counter is out of date. Carries the new total.
inline constexpr std::string_view goldTotalChanged = "TOTAL_GLOB";

/// A screen is to close.
inline constexpr std::string_view closeStore = "REMOVE_STORY";
inline constexpr std::string_view closeAchievements = "REMOVE_UIAchievement";
inline constexpr std::string_view closeHouseChooser = "REMOVE_HOME";
inline constexpr std::string_view closeLuckyDraw = "REMOVE_LUCKY";

/// A video that the store did not ask for has earned its reward.
inline constexpr std::string_view videoFinished = "ENotify_Finish_WatchVideo";
/// A video has started the cool-down, or the cool-down has ended.
inline constexpr std::string_view videoCooldownChanged = "UPDATE_FREE";

/// The red dot of the More or the Coins button is due again.
inline constexpr std::string_view moreDotDue = "NOT_MORE_DOT_VISIT";
inline constexpr std::string_view coinsDotDue = "NOT_COINS_DOT_VISIT";

/// The social gift has been paid; and, a moment later, it is being announced.
inline constexpr std::string_view socialGiftPaid = "UPDATE_FACEIM";
inline constexpr std::string_view socialGiftAnnounced = "FACEBOOK_jib";

/// A yes/no box was answered no in the hub, which shows its ad icon again.
inline constexpr std::string_view showAdIcon = "SHOW_ICON";

/// A coin purchase has been agreed, and whoever asked for it is to complete it. Carries the entry's id.
inline constexpr std::string_view purchaseAgreed = "ENotify_AFTERBUYITEMSUCCESSFUNC";
/// The buy tip was answered no, or yes without enough coins: nothing is being bought.
inline constexpr std::string_view purchaseDeclined = "ENotify_BuyTipDeclined";
/// A lucky-draw prize has been paid for. Carries the prize's id.
inline constexpr std::string_view luckyPrizeBought = "ENotify_AFTBUYPRICELUCKY";
/// A popup over the house chooser has gone, and the chooser is to pop back in.
inline constexpr std::string_view reopenHouseChooser = "ENotify_Reopenhouseselect";
/// The new house has been announced, and the hub is to look for achievements reached.
inline constexpr std::string_view newHouseAnnounced = "CHENG_DONG";

/// A room's work is done, and its screen is to show the result and pay for it.
inline constexpr std::string_view resultScreenDue = "ENotify_Jiesuan_Form";

/// The video offer has closed without a video.
inline constexpr std::string_view videoOfferDeclined = "SHOW_FREE";
/// A gift video has started, and the treasure box of the room or the gift box of the hub is to go.
inline constexpr std::string_view giftVideoStartedInRoom = "HIDEBAOXIANG";
inline constexpr std::string_view giftVideoStartedInHub = "SELECTBAO";

/// The sign-in calendar has closed; and, when start was tapped on the home screen, the girl is to be chosen.
inline constexpr std::string_view signInClosed = "DAY_TI";
inline constexpr std::string_view chooseGirl = "SHOW_CHOOSE";

/// The girl chooser has closed: the role button is to show the current girl; the visiting girl is to be
/// drawn again (after a choice only); the gift box may drop again, carrying 10; the rooms' opening goes on.
inline constexpr std::string_view girlButtonChanged = "UPDATE_Ren";
inline constexpr std::string_view visitingGirlChanged = "UPDATE_Ren_wu";
inline constexpr std::string_view giftBoxTimer = "BAOXIANG";
inline constexpr std::string_view roomOpeningGoesOn = "ACTION_HOUSE";

/// The hub's house was changed in the house chooser, and its badge may have changed too.
inline constexpr std::string_view houseChanged = "ENotify_Refreshbuilding";
inline constexpr std::string_view houseBadgeChanged = "SHOW_HOMETIP";
/// The achievements' badge is out of date.
inline constexpr std::string_view achievementsChanged = "UPDATE_TIP";
/// The achievements screen is opening, and the announcement of an achievement reached is to go.
inline constexpr std::string_view closeAchievementReached = "REMOVE_COMMPLT";

/// What the room screen does with touches on its tools: hand them to the tool's drag, to its flight to its
/// target, or to neither. A tool posts the second when its flight has hit.
inline constexpr std::string_view itemTargetTrigger = "ItemTargetTrigger";
inline constexpr std::string_view itemTargetNormal = "ItemTargetNormal";
inline constexpr std::string_view itemTargetStop = "ItemTargetStop";

/// The girl is leaving the spa, and puts her own hair back.
inline constexpr std::string_view roleHairBack = "UPDATE_HAIR";

} // namespace notices
