/*
 * Plays the game's sounds through SDL_mixer, or hands out a silent output when no device opens.
 * `load` puts a file in a map, where the play methods look it up; music has its own stream and
 * effects share a fixed set of channels. A record per channel links the caller's handle to the
 * channel. What starts while the output is suspended is paused at once, and the files must be
 * freed before the mixer is closed.
 */
#include "Engine/Audio/Mixer.h"

#include "Engine/Audio/SoundFile.h"
#include "Engine/Core/Log.h"

#include <SDL.h>

#include <array>
#include <cmath>
#include <map>

namespace engine
{

namespace fs = std::filesystem;

namespace
{

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
// 23 ms: short enough for a click to feel immediate, long enough for a busy machine.
constexpr int framesPerBuffer = 1024;
// A shower of coins with room to spare for voices and tools.
constexpr int channelCount = 64;
constexpr int everyChannel = -1;
constexpr int forEver = -1;

class Mixer : public AudioOutput
{
public:
    Mixer() { Mix_AllocateChannels(channelCount); }
    ~Mixer() override;

    // A file already in the map is not read again. Path and kind form the key together, so a file
    // loaded both as music and as an effect is held twice.
    void load(const fs::path& path, SoundKind kind) override { _files.try_emplace({path, kind}, path); }
    void unload(const fs::path& path, SoundKind kind) override { _files.erase({path, kind}); }

    void playMusic(const fs::path& path, bool loop) override;
    void stopMusic() override { Mix_HaltMusic(); }
    bool isMusicPlaying() const override { return Mix_PlayingMusic(); }

    void playEffect(const fs::path& path, bool loop, EffectHandle handle) override;
    void stopEffect(EffectHandle handle) override;
    void stopAllEffects() override { Mix_HaltChannel(everyChannel); }

    void setVolume(SoundKind kind, float volume) override;
    void setSuspended(bool suspended) override;

private:
    /// What was last started on a channel.
    struct Playing
    {
        EffectHandle handle = 0;
        bool loops = false;
    };

    SoundFile* find(const fs::path& path, SoundKind kind);
    std::optional<int> pickChannel() const;

    std::map<std::pair<fs::path, SoundKind>, SoundFile> _files;
    // A record stays after its effect has ended, so it tells what is playing only together with
    // `Mix_Playing`.
    std::array<Playing, channelCount> _channels;
    bool _suspended = false;
};

void closeMixer()
{
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer::~Mixer()
{
    // Members are destroyed after this body, which would free the sounds only once the mixer is
    // closed.
    _files.clear();
    closeMixer();
}

SoundFile* Mixer::find(const fs::path& path, SoundKind kind)
{
    const auto found = _files.find({path, kind});
    return check(found != _files.end()) ? &found->second : nullptr;
}

void Mixer::playMusic(const fs::path& path, bool loop)
{
    if (SoundFile* file = find(path, SoundKind::Music))
        Mix_PlayMusic(file->stream(), loop ? forEver : 0);
    if (_suspended)
        Mix_PauseMusic();
}

// A free channel, or else that of the oldest effect. Nobody would start a loop again, so none is taken.
std::optional<int> Mixer::pickChannel() const
{
    std::optional<int> oldest;
    for (int channel = 0; channel < channelCount; ++channel)
    {
        // Paused channels count as playing, so a suspended effect keeps its channel.
        if (!Mix_Playing(channel))
            return channel;
        // Handles are compared as ages, which needs them to grow. With every channel busy and 70
        // (a loop), 71 and 72 the lowest handles, 71 is replaced. If all 64 channels loop, the
        // result is empty and the new effect is dropped.
        if (!_channels[channel].loops && (!oldest || _channels[channel].handle < _channels[*oldest].handle))
            oldest = channel;
    }
    return oldest;
}

void Mixer::playEffect(const fs::path& path, bool loop, EffectHandle handle)
{
    SoundFile* file = find(path, SoundKind::Effect);
    const auto channel = pickChannel();
    if (!file || !file->samples() || !channel)
        return;
    // Overwriting the record drops the handle of an effect that loses its channel, so a later
    // `stopEffect` for it cannot halt the new one.
    _channels[*channel] = {handle, loop};
    Mix_PlayChannel(*channel, file->samples(), loop ? forEver : 0);
    if (_suspended)
        Mix_Pause(*channel);
}

void Mixer::stopEffect(EffectHandle handle)
{
    for (int channel = 0; channel < channelCount; ++channel)
    {
        if (_channels[channel].handle == handle)
            Mix_HaltChannel(channel);
    }
}

void Mixer::setVolume(SoundKind kind, float volume)
{
    const int level = int(std::lround(volume * MIX_MAX_VOLUME));
    if (kind == SoundKind::Music)
        Mix_VolumeMusic(level);
    else
        Mix_Volume(everyChannel, level);
}

void Mixer::setSuspended(bool suspended)
{
    _suspended = suspended;
    if (suspended)
    {
        Mix_Pause(everyChannel);
        Mix_PauseMusic();
    }
    else
    {
        Mix_Resume(everyChannel);
        Mix_ResumeMusic();
    }
}

} // namespace

std::unique_ptr<AudioOutput> openSoundDevice()
{
    // The format is not left to the device: converting each file would put a click where it loops.
    constexpr int noChanges = 0;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started &&
        Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, framesPerBuffer, nullptr, noChanges) == 0)
        return std::make_unique<Mixer>();

    // Logged before the clean-up, whose own SDL calls could replace the error text.
    logWarning("There is no sound device, so the game is silent ({}).", SDL_GetError());
    if (started)
        closeMixer();
    return std::make_unique<AudioOutput>();
}

} // namespace engine
