/*
 * Notes sounds instead of playing them: starts pile up until takeStarted empties the list, while
 * the music and the loops are kept as they stand.
 */
#include "Tools/Robot/Headless/RecordingAudio.h"

#include <utility>

namespace robot
{

std::vector<std::string> RecordingAudio::takeStarted()
{
    return std::exchange(_started, {});
}

std::vector<std::string> RecordingAudio::loops() const
{
    std::vector<std::string> names;
    for (const auto& [handle, name] : _loops)
        names.push_back(name);
    return names;
}

void RecordingAudio::playMusic(const std::filesystem::path& file, bool)
{
    _music = file.filename();
    _started.push_back(_music);
}

void RecordingAudio::playEffect(const std::filesystem::path& file, bool loop, engine::EffectHandle handle)
{
    _started.push_back(file.filename());
    // A single run has no stop to wait for, so just loops are kept under their handle.
    if (loop)
        _loops[handle] = file.filename();
}

} // namespace robot
