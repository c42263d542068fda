#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <set>

namespace desktop
{

/// The folder in which the player's photos are kept.
class Album
{
public:
    /// The folder is made with the first photo.
    explicit Album(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// A path for a photo taken at that time, which no file has and which has not been given out before.
    /// Nothing, and a warning, when the folder cannot be written to.
    std::optional<std::filesystem::path> newPhotoPath(std::time_t time);

private:
    std::filesystem::path _folder;
    std::set<std::filesystem::path> _givenOut;
};

} // namespace desktop
