#pragma once

#include "Engine/Core/Geometry.h"

#include <filesystem>
#include <optional>
#include <variant>

namespace desktop
{

/// The game's name, as the player sees it.
inline constexpr const char* gameTitle = "Lumi Wardrobe";

/// What the command line asks for.
struct Options
{
    /// The window's first size. Without one it is made to fit the display.
    std::optional<engine::Size> size;
    bool fullscreen = false;
    std::filesystem::path save;
};

/// The options; or, once the help or a complaint has been printed, the code to exit with.
std::variant<Options, int> parseOptions(int argc, const char* const* argv);

} // namespace desktop
