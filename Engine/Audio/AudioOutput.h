#pragma once

#include <filesystem>
#include <string>

namespace engine
{

/// Names one playing of an effect. No handle is given out twice, and 0 names nothing.
using EffectHandle = unsigned;

enum class SoundKind
{
    Music,
    Effect,
};

/// Where sound goes. This base makes none, and serves as it is when there is no sound device.
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;

    /// Makes a file ready to be played, unless it is. Throws `ContentError` when it is not a sound.
    virtual void load(const std::filesystem::path&, SoundKind) {}
    /// Stops a file and frees its memory.
    virtual void unload(const std::filesystem::path&, SoundKind) {}

    /// Plays a loaded file in place of the music.
    virtual void playMusic(const std::filesystem::path&, bool /*loop*/) {}
    virtual void stopMusic() {}
    virtual bool isMusicPlaying() const { return false; }

    /// Plays a loaded file over whatever else is playing.
    virtual void playEffect(const std::filesystem::path&, bool /*loop*/, EffectHandle) {}
    /// A handle that has ended or was never given out is ignored.
    virtual void stopEffect(EffectHandle) {}
    virtual void stopAllEffects() {}

    /// From 0 to 1, for what is playing and what will be.
    virtual void setVolume(SoundKind, float) {}
    /// Holds everything where it is, or lets it go on.
    virtual void setSuspended(bool) {}
};

} // namespace engine
