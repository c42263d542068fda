#pragma once

#include "Classes/Common/Kiv_tpls/KivSingleton.h"
#include "Classes/Platform/SoundMapping.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Ref.h"

#include <map>
#include <vector>

/// Plays the music and the effects, and keeps the player's switch for each.
class SoundManage : public kiv::Singleton<SoundManage, engine::Ref>
{
public:
    /// Reads the switches and loads every sound.
    SoundManage();

    /// Makes a piece the current music, and loops it while the music is on. Asking again does not restart it.
    void playMusic(RES_SOUND_ID id);
    /// Stops the current music and forgets it.
    void stopMusic();
    /// Plays an effect. The handle is 0 when the sound is off or the id is unknown.
    engine::EffectHandle playSound(RES_SOUND_ID id, bool loop = false);
    /// Stops the loops of an effect. One that does not loop plays on.
    void stopSound(RES_SOUND_ID id);

    /// The stored switches, both on at first.
    bool isMusicOn() const { return _musicOn; }
    bool isSoundOn() const { return _soundOn; }
    /// On plays the current music from its start.
    void setMusicOn(bool on);
    /// Off stops the looping effects; on plays each of them once more.
    void setSoundOn(bool on);

    /// Volumes, from 0 to 1.
    float getBackgroundMusicVolume() const { return engine::audio().musicVolume(); }
    void setBackgroundMusicVolume(float volume) { engine::audio().setMusicVolume(volume); }
    float getEffectsVolume() const { return engine::audio().effectsVolume(); }
    void setEffectsVolume(float volume) { engine::audio().setEffectsVolume(volume); }

private:
    void restartMusic();

    bool _musicOn;
    bool _soundOn;
    RES_SOUND_ID _music = RES_SOUND_ID_NONE;
    std::map<RES_SOUND_ID, std::vector<engine::EffectHandle>> _loops;
};
