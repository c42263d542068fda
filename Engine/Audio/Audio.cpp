/*
 * Resolves asset names to paths and passes the work to an `AudioOutput`. Playing goes through
 * `load` first, so a bad file is reported there and never reaches the output's play calls.
 */
#include "Engine/Audio/Audio.h"

#include "Engine/Core/ContentError.h"
#include "Engine/Core/Files.h"

#include <algorithm>

namespace engine
{

// Gives the path if the sound can be played. Both an absent path and a `ContentError` come out as
// an empty result, so callers have one case to test.
std::optional<std::filesystem::path> Audio::load(const std::string& name, SoundKind kind)
{
    try
    {
        auto path = files().require(name);
        if (path)
            _output.load(*path, kind);
        return path;
    }
    catch (const ContentError& error)
    {
        files().reportBad(name, error.what());
        return std::nullopt;
    }
}

void Audio::preload(const std::string& name, SoundKind kind)
{
    load(name, kind);
}

void Audio::unload(const std::string& name, SoundKind kind)
{
    if (const auto path = files().find(name))
        _output.unload(*path, kind);
}

void Audio::playMusic(const std::string& name, bool loop)
{
    stopMusic();
    // Kept even if loading fails, and after the music stops, so that `stopMusic` knows what to
    // unload.
    _music = name;
    if (const auto path = load(name, SoundKind::Music))
        _output.playMusic(*path, loop);
}

void Audio::stopMusic(bool unloadIt)
{
    _output.stopMusic();
    if (unloadIt)
        unload(_music, SoundKind::Music);
}

EffectHandle Audio::playEffect(const std::string& name, bool loop)
{
    const auto path = load(name, SoundKind::Effect);
    if (!path)
        return 0;
    // Counted up before use, so the first handle is 1 and 0 stays free to mean failure.
    _output.playEffect(*path, loop, ++_lastHandle);
    return _lastHandle;
}

void Audio::setMusicVolume(float volume)
{
    // A volume of 1.5 is kept as 1, so the getter reports what the output was given.
    _musicVolume = std::clamp(volume, 0.0f, 1.0f);
    _output.setVolume(SoundKind::Music, _musicVolume);
}

void Audio::setEffectsVolume(float volume)
{
    _effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    _output.setVolume(SoundKind::Effect, _effectsVolume);
}

} // namespace engine
