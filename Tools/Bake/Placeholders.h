#pragma once

#include <functional>
#include <string>

namespace bake
{

/// A text with each "{name}" in it replaced by what `valueOf` gives for the name.
std::string fillPlaceholders(const std::string& text,
                             const std::function<std::string(const std::string&)>& valueOf);

/// "{name}"
std::string placeholder(const std::string& name);

} // namespace bake
