#pragma once

#include <array>

/// The `ItemSubMenu` entries that the code names.
namespace subMenuIds
{

/// No entry: no demand yet, no house yet.
inline constexpr int none = -1;

/// The two things in the social gift, and the picture that announces them.
inline constexpr int socialGiftBackground = 185;
inline constexpr int socialGiftDress = 195;
inline constexpr int socialGiftPicture = 196;

/// The gift for rating the game.
inline constexpr int rateGift = 144;

/// The house that a new player lives in, the free house that the hub gives, and the first house that coins
/// buy.
inline constexpr int firstHouse = 163;
inline constexpr int newHouse = 164;
inline constexpr int firstBoughtHouse = 165;
/// Every house, from the first to the grandest.
inline constexpr std::array<int, 4> houses{firstHouse, newHouse, firstBoughtHouse, 169};

/// What the girl wishes for first in the spa, the make-up and the dress-up room: free choices, so that the
/// first visits show how a wish is met.
inline constexpr int firstSpaWish = 157;
inline constexpr int firstMakeupWish = 41;
inline constexpr int firstDressWish = 142;

} // namespace subMenuIds
