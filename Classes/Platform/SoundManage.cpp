/*
 * Plays music and effects through the engine's audio, guarded by two switches that are read from
 * the settings once and written back on each change. The current piece is remembered apart from
 * its switch, so turning music on can start it again. Handles are kept only for looping effects,
 * under their id, so that they can be stopped later.
 */
#include "Classes/Platform/SoundManage.h"

#include "Classes/Platform/SaveManage.h"

using namespace engine;

namespace
{

void stopEffects(const std::vector<EffectHandle>& handles)
{
    for (const EffectHandle handle : handles)
        audio().stopEffect(handle);
}

} // namespace

SoundManage::SoundManage()
    : _musicOn(SaveManage::instance()->getBoolSave(SAVE_ID_MUSIC_ON, true)),
      _soundOn(SaveManage::instance()->getBoolSave(SAVE_ID_SOUND_ON, true))
{
    for (int id = 0; id < RES_SOUND_ID_COUNT; ++id)
    {
        // Relies on the ids of the music coming before those of the effects.
        const SoundKind kind = id <= RES_SOUND_ID_MUSIC_GAME ? SoundKind::Music : SoundKind::Effect;
        audio().preload(SoundMapping::getSoundPath(RES_SOUND_ID(id)), kind);
    }
}

void SoundManage::playMusic(RES_SOUND_ID id)
{
    // An unknown id leaves the current music as it is. `restartMusic` can therefore use the path
    // of `_music` without testing it.
    if (id == _music || !SoundMapping::getSoundPath(id))
        return;
    // Noted even while the music is off, so that switching it on plays what belongs to the scene.
    _music = id;
    restartMusic();
}

void SoundManage::stopMusic()
{
    _music = RES_SOUND_ID_NONE;
    audio().stopMusic();
}

void SoundManage::restartMusic()
{
    if (_musicOn && _music != RES_SOUND_ID_NONE)
        audio().playMusic(SoundMapping::getSoundPath(_music), true);
}

EffectHandle SoundManage::playSound(RES_SOUND_ID id, bool loop)
{
    const char* path = SoundMapping::getSoundPath(id);
    if (!path || !_soundOn)
        return 0;

    const EffectHandle handle = audio().playEffect(path, loop);
    if (loop)
        _loops[id].push_back(handle);
    return handle;
}

void SoundManage::stopSound(RES_SOUND_ID id)
{
    // `extract` takes the entry out of the map, so its handles are stopped and forgotten together.
    // An id without loops gives an empty node, and nothing happens.
    if (const auto loops = _loops.extract(id))
        stopEffects(loops.mapped());
}

void SoundManage::setMusicOn(bool on)
{
    _musicOn = on;
    if (on)
        restartMusic();
    else if (audio().isMusicPlaying())
        audio().stopMusic();
    SaveManage::instance()->setBoolSave(SAVE_ID_MUSIC_ON, on);
}

void SoundManage::setSoundOn(bool on)
{
    // Set before the loop, because `playSound` gives up while the switch is off.
    _soundOn = on;
    for (const auto& [id, handles] : _loops)
    {
        if (on)
            playSound(id);
        else
            stopEffects(handles);
    }
    SaveManage::instance()->setBoolSave(SAVE_ID_SOUND_ON, on);
}
