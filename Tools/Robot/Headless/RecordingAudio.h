#pragma once

#include "Engine/Audio/AudioOutput.h"

#include <map>
#include <vector>

namespace robot
{

/// An output that makes no sound and notes what it is asked for. Sounds go by their file's name, without its
/// folder.
class RecordingAudio : public engine::AudioOutput
{
public:
    /// The sounds started since this was last asked, music and effects alike.
    std::vector<std::string> takeStarted();
    /// The music that is playing, or the empty text.
    const std::string& music() const { return _music; }
    /// The looping effects that have not been stopped.
    std::vector<std::string> loops() const;

    void playMusic(const std::filesystem::path& file, bool loop) override;
    void stopMusic() override { _music.clear(); }
    bool isMusicPlaying() const override { return !_music.empty(); }
    void playEffect(const std::filesystem::path& file, bool loop, engine::EffectHandle handle) override;
    void stopEffect(engine::EffectHandle handle) override { _loops.erase(handle); }
    void stopAllEffects() override { _loops.clear(); }

private:
    std::vector<std::string> _started;
    std::string _music;
    std::map<engine::EffectHandle, std::string> _loops;
};

} // namespace robot
