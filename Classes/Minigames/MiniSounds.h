#pragma once

#include <array>
#include <cstdint>
#include <string>

/// The sounds of the mini-games, rows of `musicDatas`.
enum EFFECT_MUSIC : int
{
    EFFECT_MUSIC_CATMIAOMIAO,
    EFFECT_MUSIC_COIN1,
    EFFECT_MUSIC_COIN2,
    EFFECT_MUSIC_DECREASETIME,
    EFFECT_MUSIC_INCREASETIME,
    EFFECT_MUSIC_ESCAPE,
    EFFECT_MUSIC_HIT1,
    EFFECT_MUSIC_HIT2,
    EFFECT_MUSIC_HIT3,
    EFFECT_MUSIC_HIT4,
    EFFECT_MUSIC_HITMOUSE,
    EFFECT_MUSIC_ROPE,
    EFFECT_MUSIC_BUTTON,
    EFFECT_MUSIC_321,
    EFFECT_MUSIC_GO,
    EFFECT_MUSIC_DAMAGE,
    EFFECT_MUSIC_JUNK,
    EFFECT_MUSIC_CATBG,
    EFFECT_MUSIC_FISHBG,
    EFFECT_MUSIC_MOUSEBG,
    EFFECT_MUSIC_GAMEWIN,
    EFFECT_MUSIC_GAMEOVER,
    EFFECT_MUSIC_COUNT,
};

/// One sound file. Only the ogg is played; the mp3 name is carried for hosts that would want it.
struct _MusicEffect
{
    std::string mp3;
    std::string ogg;
    /// 1 for a file that is loaded as music (some are played as looping effects all the same).
    std::int32_t isMusic;
};

/// The mini-games' sound table, by `EFFECT_MUSIC`.
extern const std::array<_MusicEffect, EFFECT_MUSIC_COUNT> musicDatas;
