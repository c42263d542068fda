/*
 * Makes sure the photo folder exists and can be written to, then names a new photo after the local
 * time.
 */
#include "Hosts/Desktop/Album.h"

#include "Engine/Core/Log.h"

#include <fmt/chrono.h>
#include <unistd.h>

#include <cerrno>

namespace desktop
{

using namespace engine;
namespace fs = std::filesystem;

std::optional<fs::path> Album::newPhotoPath(std::time_t time)
{
    std::error_code error;
    fs::create_directories(_folder, error);
    // `create_directories` is content with a folder that is there already, even one without write
    // access.
    if (!error && access(_folder.c_str(), W_OK) != 0)
        error = {errno, std::generic_category()};
    if (error)
    {
        logWarning("Photos cannot be kept in {} ({}).", _folder.string(), error.message());
        return std::nullopt;
    }

    const std::string stem = fmt::format("lumi-{:%Y-%m-%d-%H%M%S}", fmt::localtime(time));
    fs::path path = _folder / (stem + ".png");
    // A path given out may have no file yet, so both are checked; clashes get "-2", "-3" and so
    // on.
    for (int number = 2; fs::exists(path, error) || !_givenOut.insert(path).second; ++number)
        path = _folder / fmt::format("{}-{}.png", stem, number);
    return path;
}

} // namespace desktop
