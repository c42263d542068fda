#pragma once

#include "Engine/Core/Geometry.h"

// The tags, depths and waits that the parts of the hub share.
namespace hub
{

/// Where the gift box lands: on the top of the roof, in the house's space, since the house keeps its size and
/// the buttons along the bottom of the screen leave no room for it. The box stands this high above that
/// point.
inline constexpr engine::Vec2 giftBoxOnRoof{296, 833};
inline constexpr float giftBoxHeight = 130;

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
/// The gift box, on the layout's root; and, on the form itself, the counter of a coin shower.
inline constexpr int giftBox = 90000;
inline constexpr int coinCounter = 90000;
/// A won item on its way to its room, and the glow behind it.
inline constexpr int rewardItem = 5000;
inline constexpr int rewardItemGlow = 6000;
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
/// The gift box, on the layout's root.
inline constexpr int giftBox = 10;
/// The store, on the running scene, after coins that a mini-game or the store's video won.
inline constexpr int store = 5;
/// The gift-video offer.
inline constexpr int videoOffer = 10;
/// A coin shower's coins and its counter.
inline constexpr int coins = 10;
inline constexpr int coinCounter = 11;
/// The lucky draw, on the running scene.
inline constexpr int luckyDraw = 20;
/// A won item in flight, over the HUD bar; and the mask that keeps the hub still meanwhile.
inline constexpr int rewardItem = 21;
inline constexpr int rewardMask = 23;
} // namespace depth

/// Most steps of the hub wait this long between deciding and showing.
inline constexpr float showDelay = 0.5f;

} // namespace hub
