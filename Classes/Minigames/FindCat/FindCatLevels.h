#pragma once

#include "Engine/Core/Geometry.h"

#include <array>

/// One level of find the cat: how many boxes, how many swaps and how fast, and the stars that finding her
/// pays.
struct _CatLevelData
{
    /// The row's number, from 1; nothing reads it.
    int level;
    int boxCount;
    int swapCount;
    /// Seconds per swap.
    float swapTime;
    int stars;
};

/// The levels in the order they are played. Every level after the last plays the last row again.
extern const std::array<_CatLevelData, 30> catLevelDatas;
inline constexpr int _levelDataCounts = int(std::tuple_size_v<decltype(catLevelDatas)>);

/// The most boxes a level has.
inline constexpr int maxCatBoxes = 4;

/// Where the boxes of the level being played stand, slot by slot; rewritten by every level for its count.
extern std::array<engine::Vec2, maxCatBoxes> _points;
/// The z-order of a box on each slot: the front row is drawn over the back row.
inline constexpr std::array<int, maxCatBoxes> _zOrers{2, 2, 1, 1};
/// The order in which the slots are tried by a tap.
inline constexpr std::array<int, maxCatBoxes> _checkSeq{0, 1, 2, 3};

/// The slots for a number of boxes, in fractions of the window, and the scale of the box layer that holds
/// them: more boxes stand smaller.
struct CatSlots
{
    std::array<engine::Vec2, maxCatBoxes> points;
    float scale;
};
const CatSlots& catSlotsFor(int boxCount);

/// Writes the slots of that many boxes into `_points`, for a window of that size.
void placeCatSlots(int boxCount, engine::Size window);
