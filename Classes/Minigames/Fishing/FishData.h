#pragma once

#include "Engine/Core/Geometry.h"

#include <array>
#include <functional>
#include <string>

/// The nine kinds of fish, rows of `fishLevelDatas`.
enum FISH_ID : int
{
    FISH_ID_0,
    FISH_ID_1,
    FISH_ID_2,
    FISH_ID_3,
    FISH_ID_4,
    FISH_ID_5,
    FISH_ID_6,
    FISH_ID_7,
    FISH_ID_8,
};

/// What a caught fish gives.
enum FISH_EFFECT : int
{
    /// `value` points, paid as stars.
    FISH_EFFECT_STARS,
    /// `value` seconds off the clock.
    FISH_EFFECT_MINUS_TIME,
    /// `value` seconds on the clock.
    FISH_EFFECT_PLUS_TIME,
};

/// One kind of fish: its picture, how long it takes to cross the sea, what it gives, and how it hangs on the
/// hook.
struct _FishData
{
    int id;
    /// In the fishing sheet.
    std::string frameName;
    float swimTime;
    int effectType;
    int value;
    /// The point of the picture that hangs from the hook, and the turn that it takes there.
    engine::Vec2 hookAnchor;
    float hookRotation;
    /// How much longer than an empty line a line with this fish takes to come back.
    float reelFactor;
};

inline const std::array<_FishData, 9> fishLevelDatas{{
    {FISH_ID_0, "fishing_ani_fiah_01.png", 12.0f, FISH_EFFECT_STARS, 2, {0.1f, 0.3f}, 90, 1.0f},
    {FISH_ID_1, "fishing_ani_fiah_02.png", 15.0f, FISH_EFFECT_STARS, 1, {0.1f, 0.3f}, 90, 1.0f},
    {FISH_ID_2, "fishing_ani_fiah_03.png", 9.0f, FISH_EFFECT_STARS, 2, {0.4f, 0.9f}, 0, 1.0f},
    {FISH_ID_3, "fishing_ani_fiah_04.png", 12.0f, FISH_EFFECT_MINUS_TIME, 5, {0.1f, 0.2f}, 90, 1.0f},
    {FISH_ID_4, "fishing_ani_fiah_05.png", 7.5f, FISH_EFFECT_MINUS_TIME, 10, {0.1f, 0.2f}, 90, 1.0f},
    {FISH_ID_5, "fishing_ani_fiah_06.png", 10.5f, FISH_EFFECT_PLUS_TIME, 5, {0.1f, 0.2f}, 90, 1.0f},
    {FISH_ID_6, "fishing_ani_fiah_07.png", 7.5f, FISH_EFFECT_PLUS_TIME, 10, {0.1f, 0.2f}, 90, 1.0f},
    {FISH_ID_7, "fishing_ani_fiah_08.png", 6.0f, FISH_EFFECT_STARS, 3, {0.4f, 0.9f}, 0, 1.0f},
    {FISH_ID_8, "fishing_ani_fiah_09.png", 4.5f, FISH_EFFECT_STARS, 7, {0.1f, 0.4f}, 90, 2.0f},
}};
inline constexpr int _fishDataCounts = int(fishLevelDatas.size());

/// The kind that a roll of 0 to 99 brings: the rarer kinds have the narrower bands.
FISH_ID fishKindForRoll(int roll);

/// How many heights a new fish may draw before it takes the best of them: a fish too tall to clear the one
/// before it anywhere in the sea would draw for ever.
inline constexpr int fishHeightDraws = 20;

/// A height for a new fish of `fishHeight` in the sea, from 100 up, clear of the height band of the fish
/// placed before it when that can be had in `fishHeightDraws` draws; otherwise the drawn height farthest from
/// it. `draw` gives whole numbers from 0 up.
float drawFishHeight(float fishHeight, float lastY, float lastHalfHeight, const std::function<int()>& draw);
