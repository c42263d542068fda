#pragma once

#include <string_view>

namespace bake
{

// The renderer passes over what it does not understand without a word. These checks throw `ContentError`
// for it instead.

/// Refuses an element that would not be drawn.
void checkElement(std::string_view name);

/// Refuses an attribute that would have no effect, and a value that is certain to be wrong.
void checkAttribute(std::string_view name, std::string_view value);

/// Refuses an element of the wrong kind at the end of an attribute's reference.
void checkTarget(std::string_view attribute, std::string_view element);

} // namespace bake
