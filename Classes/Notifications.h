#pragma once

#include <string_view>

/// The names under which the parts of the game tell each other of changes.
namespace notices
{

/// Coins have been won, and the room screen or the hub is to pay them in a shower. Carries the amount.
inline constexpr std::string_view goldWonInRoom = "GAME_ZHONG_GLOB";
inline constexpr std::string_view goldWonInHub = "Glob_lucky";
/// Coins are being paid on the home screen, which is to say so.
inline constexpr std::string_view goldPaidAtHome = "TANGCHU_GLOB";
/// The coin counter is out of date. Carries the new total.
inline constexpr std::string_view goldTotalChanged = "TOTAL_GLOB";

/// A screen is to close.
inline constexpr std::string_view closeStore = "REMOVE_STORY";
inline constexpr std::string_view closeAchievements = "REMOVE_UIAchievement";
inline constexpr std::string_view closeHouseChooser = "REMOVE_HOME";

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

/// The hub's house was changed in the house chooser, and its badge may have changed too.
inline constexpr std::string_view houseChanged = "ENotify_Refreshbuilding";
inline constexpr std::string_view houseBadgeChanged = "SHOW_HOMETIP";
/// The announcement of the free house has closed.
inline constexpr std::string_view freeHouseAnnounced = "CHENG_DONG";
/// The achievements' badge is out of date.
inline constexpr std::string_view achievementsChanged = "UPDATE_TIP";
/// Another girl has been chosen: the role button, and the girl in the house.
inline constexpr std::string_view girlChosen = "UPDATE_Ren";
inline constexpr std::string_view visitingGirlChanged = "UPDATE_Ren_wu";
/// The girl chooser has closed, and the hub may go on with what it held back.
inline constexpr std::string_view girlChooserClosed = "ACTION_HOUSE";
/// The girl chooser is to open over the hub.
inline constexpr std::string_view showGirlChooser = "SHOW_CHOOSE";
/// The sign-in calendar has closed.
inline constexpr std::string_view signInClosed = "DAY_TI";
/// A yes-or-no box in the hub was answered no, and the host's ad icon may come back.
inline constexpr std::string_view showAdIcon = "SHOW_ICON";

} // namespace notices
