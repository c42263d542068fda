/*
 * Fills the table of the mini-games' sound files, with both file names of a sound built from one
 * base name.
 */
#include "Classes/Minigames/MiniSounds.h"

namespace
{

_MusicEffect row(const char* name, bool isMusic = false)
{
    const std::string path = std::string("Minigames/Sound/") + name;
    return {path + ".mp3", path + ".ogg", isMusic ? 1 : 0};
}

} // namespace

// The order must match EFFECT_MUSIC, since an enumerator is the index of its row:
// EFFECT_MUSIC_COIN1 is 1 and finds coin1.
const std::array<_MusicEffect, EFFECT_MUSIC_COUNT> musicDatas{
    row("catmiaomiao"),    row("coin1"),         row("coin2"),
    row("decreasetime"),   row("increasetime"),  row("escape"),
    row("hit1"),           row("hit2"),          row("hit3"),
    row("hit4"),           row("hitmouse"),      row("rope", true),
    row("button"),         row("321"),           row("go"),
    row("damage"),         row("junk"),          row("catbg", true),
    row("fishbg", true),   row("mousebg", true), row("gamewin", true),
    row("gameover", true),
};
