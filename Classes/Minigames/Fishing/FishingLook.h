#pragma once

#include "Engine/Core/Geometry.h"

/// Where fishing's pieces stand and what they are called in its sheet.
namespace fishing
{

inline constexpr const char* sheetFile = "Minigames/Fishing/Fishing.plist";
inline constexpr const char* hookFrame = "fishing_ani_hook.png";
/// The clocks that time fish carry.
inline constexpr const char* plusTimeAnimation = "ANI_ZENGYI";
inline constexpr const char* minusTimeAnimation = "ANI_JIANYI";

/// The boat's lower left corner stands this high, in the middle of the screen; the rod's tip and the mouth
/// of the bucket are measured from there.
inline constexpr float boatFoot = 670;
inline constexpr engine::Vec2 rodTip{5, 165};
inline constexpr engine::Vec2 bucketMouth{188, 88};

/// The line's length at rest and fully cast, and its angles: clockwise from the right, so 90 hangs straight
/// down.
inline constexpr float restingLine = 100;
inline constexpr float fullLine = 800;
inline constexpr float hangingAngle = 90;
inline constexpr float leftmostAngle = 135;
inline constexpr float rightmostAngle = 45;

/// The hook's actions: out and back, and reeling in.
inline constexpr int castTag = 1000;
inline constexpr int reelTag = 1001;

/// On the layout: the boat behind the bubbles.
inline constexpr int boatZOrder = 2;
inline constexpr int bubblesZOrder = 10;
/// On the game layer: the fish behind the line, and the flash with the rewards in front.
inline constexpr int fishZOrder = 5;
inline constexpr int lineZOrder = 10;
inline constexpr int flashZOrder = 10;

} // namespace fishing
