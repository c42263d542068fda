/*
 * Turns a `RES_SOUND_ID` into the path of its sound file, with the id as the index into a fixed
 * table.
 */
#include "Classes/Platform/SoundMapping.h"

#include "Engine/Core/Log.h"

#include <iterator>

using namespace engine;

namespace
{

// The order must match `RES_SOUND_ID`: id 0 gives music_logo.ogg and id 1 gives music_game.ogg.
// `SoundManage` loads the ids up to `RES_SOUND_ID_MUSIC_GAME` as music and the rest as effects, so
// a new piece of music belongs before that entry and a new effect after it.
constexpr const char* g_arrSounds[] = {
    "res/Sound/android/music_logo.ogg",
    "res/Sound/android/music_game.ogg",
    "res/Sound/android/effect_beginbutton.ogg",
    "res/Sound/android/effect_dianji.ogg",
    "res/Sound/android/effect_chooseroom.ogg",
    "res/Sound/android/effect_xifashui.ogg",
    "res/Sound/android/effect_chongtian.ogg",
    "res/Sound/android/effect_linyu.ogg",
    "res/Sound/android/effect_mianqian.ogg",
    "res/Sound/android/effect_camo.ogg",
    "res/Sound/android/effect_chuifengji.ogg",
    "res/Sound/android/effect_jiashi.ogg",
    "res/Sound/android/effect_qudou.ogg",
    "res/Sound/android/effect_xiannvbang.ogg",
    "res/Sound/android/effect_camera.ogg",
    "res/Sound/android/effect_jiesuo.ogg",
    "res/Sound/android/effect_fadai.ogg",
    "res/Sound/android/effect_niujingtou.ogg",
    "res/Sound/android/effect_jiandao.ogg",
    "res/Sound/android/effect_tiepian.ogg",
    "res/Sound/android/effect_diaoluo.ogg",
    "res/Sound/android/effect_kuangtanchu.ogg",
    "res/Sound/android/effect_kuangshouhui.ogg",
    "res/Sound/android/effect_huazhuang.ogg",
    "res/Sound/android/effect_tumo.ogg",
    "res/Sound/android/effect_bkbchuxian.ogg",
    "res/Sound/android/effect_bkbfeiru.ogg",
    "res/Sound/android/effect_bkbzengjia.ogg",
    "res/Sound/android/effect_jizhe.ogg",
    "res/Sound/android/todressroom.ogg",
    "res/Sound/android/hi.ogg",
    "res/Sound/android/hahaha.ogg",
    "res/Sound/android/Looking_good.ogg",
    "res/Sound/android/How_do_I_look.ogg",
    "res/Sound/android/Great.ogg",
    "res/Sound/android/I_love_it.ogg",
    "res/Sound/android/cool.ogg",
    "res/Sound/android/good.ogg",
    "res/Sound/android/Its_great.ogg",
    "res/Sound/android/Its_perfect.ogg",
    "res/Sound/android/well_done.ogg",
    "res/Sound/android/effect_housechange.ogg",
    "res/Sound/android/effect_roomjiesuo.ogg",
    "res/Sound/android/effect_kaibaoxiangdaoju.ogg",
    "res/Sound/android/effect_kaibaoxiangjinbi.ogg",
    "res/Sound/android/effect_xuanzejuese.ogg",
    "res/Sound/android/effect_liwudiaoluo.ogg",
};
// Stops the build when a path is added without its id, or an id without its path. It also catches
// a forgotten comma, which would join two neighbouring paths into one. Two swapped entries keep
// the count and pass unnoticed.
static_assert(std::size(g_arrSounds) == RES_SOUND_ID_COUNT);

} // namespace

const char* SoundMapping::getSoundPath(RES_SOUND_ID id)
{
    // With 47 paths, ids 0 to 46 are valid. Any other gives null, on which `playMusic` and
    // `playSound` do nothing.
    return check(id >= 0 && id < RES_SOUND_ID_COUNT) ? g_arrSounds[id] : nullptr;
}
