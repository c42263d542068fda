#pragma once

// The tags, depths and waits that the parts of the hub share.
namespace hub
{

/// Tags of the nodes that the hub looks for again.
namespace tags
{
/// The idle curtain of a locked room.
inline constexpr int lockedCurtain = 10;
/// The visiting girl, on the picture of the room she wishes to go to.
inline constexpr int girl = 77777;
/// The mask of a coin reward.
inline constexpr int rewardMask = 333;
/// The mask that keeps the hub from being touched while the free house is on its way.
inline constexpr int newHouseMask = 999;
/// The burst of sparkles of a house change.
inline constexpr int houseChangeBurst = 50000;
/// The achievements' badge, while it shows.
inline constexpr int achievementBadge = 99999;
} // namespace tags

/// Depths on the hub form.
namespace depth
{
inline constexpr int layout = 0;
inline constexpr int buttons = 1;
inline constexpr int hud = 10;
/// The sign-in calendar and the house chooser, when opened from their buttons.
inline constexpr int buttonPopup = 10;
/// Whatever opens over the hub by itself: the calendar or the girl chooser on entry, tips, announcements.
inline constexpr int popup = 20;
/// Effects on a room's picture.
inline constexpr int roomEffect = 10;
} // namespace depth

/// Most steps of the hub wait this long between deciding and showing.
inline constexpr float showDelay = 0.5f;

} // namespace hub
