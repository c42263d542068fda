#pragma once

#include <string_view>

namespace bake
{

/// Whether a text is path data: a move first, and the right count of numbers after each command.
bool isPathData(std::string_view text);

/// Whether a text is a list of transforms, each with a count of numbers that it takes.
bool isTransformList(std::string_view text);

/// Whether a text is one or more numbers or percentages.
bool isNumberList(std::string_view text);

} // namespace bake
