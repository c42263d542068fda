#pragma once

#include <string>
#include <string_view>

/// The name of one of a layout's numbered nodes: `numbered("Image_", 3)` is "Image_3".
inline std::string numbered(std::string_view name, int number)
{
    return std::string(name) + std::to_string(number);
}
