#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine
{

/// An Ogg Vorbis or WAV file in memory, for an open mixer. It is decoded only when it is first played: that
/// takes a few milliseconds for one file, but would hold up the launch if it were done for all.
class SoundFile
{
public:
    /// Throws `ContentError` when the file is not a sound.
    explicit SoundFile(const std::filesystem::path& path);
    SoundFile(const SoundFile&) = delete;

    /// The sound as music, which is decoded while it plays.
    Mix_Music* stream();
    /// The sound as an effect. It is null, and reported once, when it cannot be decoded.
    Mix_Chunk* samples();

private:
    struct Free
    {
        void operator()(Mix_Music* stream) const { Mix_FreeMusic(stream); }
        void operator()(Mix_Chunk* samples) const { Mix_FreeChunk(samples); }
    };

    SDL_RWops* reader() const;

    std::filesystem::path _path;
    std::string _bytes;
    std::unique_ptr<Mix_Music, Free> _stream;
    std::optional<std::unique_ptr<Mix_Chunk, Free>> _samples;
};

} // namespace engine
