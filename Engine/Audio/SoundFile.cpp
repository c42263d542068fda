/*
 * Keeps a sound's bytes in memory and decodes them on request, as a music stream or as effect
 * samples. The decoders read straight from `_bytes`, which must stay unchanged while they do.
 */
#include "Engine/Audio/SoundFile.h"

#include "Engine/Core/ContentError.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"

namespace engine
{

SoundFile::SoundFile(const std::filesystem::path& path) : _path(path), _bytes(readFile(path).value_or(""))
{
    if (_bytes.empty())
        throw ContentError("is empty or cannot be read");
    if (!stream())
        throw ContentError(fmt::format("is not a sound ({})", Mix_GetError()));
    if (Mix_MusicDuration(stream()) <= 0)
        throw ContentError("holds no sound");
    // The stream was opened only to test the file; `stream` opens it again when it is next asked
    // for.
    _stream.reset();
}

Mix_Music* SoundFile::stream()
{
    // Left to guess, the mixer would try anything it does not know as a tracker module.
    if (!_stream)
        _stream.reset(Mix_LoadMUSType_RW(reader(), _bytes.starts_with("RIFF") ? MUS_WAV : MUS_OGG, SDL_TRUE));
    return _stream.get();
}

Mix_Chunk* SoundFile::samples()
{
    // An engaged but null `_samples` records a failed decode, which is not tried again.
    if (!_samples && !_samples.emplace(Mix_LoadWAV_RW(reader(), SDL_TRUE)))
        logError("{}: cannot be decoded ({})", _path.string(), Mix_GetError());
    return _samples->get();
}

SDL_RWops* SoundFile::reader() const
{
    return SDL_RWFromConstMem(_bytes.data(), int(_bytes.size()));
}

} // namespace engine
