#pragma once

#include "Engine/Audio/AudioOutput.h"

#include <optional>

namespace engine
{

/// One piece of music and any number of effects, by asset name. A file that is missing or is not a sound is
/// reported once and stays silent.
class Audio
{
public:
    explicit Audio(AudioOutput& output) : _output(output) {}

    /// Loads a file ahead of time, so that its first playing is not late.
    void preload(const std::string& name, SoundKind kind);
    /// Stops a file and frees its memory. It is loaded again when it is next played.
    void unload(const std::string& name, SoundKind kind);

    /// Plays a file in place of the music.
    void playMusic(const std::string& name, bool loop);
    /// Stops the music; with `unloadIt`, frees its memory too.
    void stopMusic(bool unloadIt = false);
    bool isMusicPlaying() const { return _output.isMusicPlaying(); }

    /// Plays an effect. The handle is 0 when the file is bad.
    EffectHandle playEffect(const std::string& name, bool loop = false);
    /// A handle that has ended, or 0, is ignored.
    void stopEffect(EffectHandle handle) { _output.stopEffect(handle); }
    void stopAllEffects() { _output.stopAllEffects(); }

    /// Volumes run from 0 to 1, and start at 1.
    float musicVolume() const { return _musicVolume; }
    float effectsVolume() const { return _effectsVolume; }
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);

    /// Holds all sound while the game is in the background. The director calls it.
    void setSuspended(bool suspended) { _output.setSuspended(suspended); }

private:
    std::optional<std::filesystem::path> load(const std::string& name, SoundKind kind);

    AudioOutput& _output;
    std::string _music;
    EffectHandle _lastHandle = 0;
    float _musicVolume = 1;
    float _effectsVolume = 1;
};

/// The running engine's audio.
Audio& audio();

} // namespace engine
