#pragma once

#include <filesystem>

namespace desktop
{

/// Where the user's programs keep their data: `XDG_DATA_HOME`, or `~/.local/share`.
std::filesystem::path dataFolder();

/// The user's pictures, under whatever name their desktop has given the folder; or `~/Pictures`.
std::filesystem::path picturesFolder();

} // namespace desktop
