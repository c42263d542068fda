/*
 * Finds the user's folders from the environment, for pictures also from a configuration file, and
 * failing that from a fixed place under home. A path from the environment or that file must be
 * absolute, or the next source is tried. Nothing here creates a folder or checks that it exists.
 */
#include "Hosts/Desktop/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>

namespace desktop
{

namespace fs = std::filesystem;

namespace
{

constexpr const char* picturesVariable = "XDG_PICTURES_DIR";

// By the XDG rules a value that is empty or relative counts as not set.
std::optional<fs::path> folderNamedBy(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && fs::path(value).is_absolute() ? std::optional<fs::path>(value) : std::nullopt;
}

fs::path homeFolder()
{
    if (const auto home = folderNamedBy("HOME"))
        return *home;
    // Without a usable HOME the account database is asked, and a user it does not know gets the
    // root folder.
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

// The file has lines such as XDG_PICTURES_DIR="$HOME/Bilder". As in a shell, the last one holds.
std::optional<fs::path> configuredPicturesFolder()
{
    const std::string assignment = std::string(picturesVariable) + "=";
    constexpr std::string_view underHome = "$HOME";

    std::ifstream file(folderNamedBy("XDG_CONFIG_HOME").value_or(homeFolder() / ".config") /
                       "user-dirs.dirs");
    std::string value;
    for (std::string line; std::getline(file >> std::ws, line);)
    {
        if (line.starts_with(assignment))
            std::istringstream(line.substr(assignment.size())) >> std::quoted(value);
    }
    // With a home of /home/ada, "$HOME/Bilder" becomes /home/ada/Bilder. A missing file leaves the
    // value empty, and `picturesFolder` then falls back to Pictures.
    if (value.starts_with(underHome))
        value.replace(0, underHome.size(), homeFolder());
    return value.starts_with('/') ? std::optional<fs::path>(value) : std::nullopt;
}

} // namespace

fs::path dataFolder()
{
    return folderNamedBy("XDG_DATA_HOME").value_or(homeFolder() / ".local/share");
}

fs::path picturesFolder()
{
    if (const auto folder = folderNamedBy(picturesVariable))
        return *folder;
    return configuredPicturesFolder().value_or(homeFolder() / "Pictures");
}

} // namespace desktop
