#pragma once

#include "Engine/Core/Json.h"

namespace engine
{

/// Parses an XML property list into the value that JSON would give for it, so that one reader serves both:
/// a `dict` is an object, an `integer` or a `real` a number, and so on. Throws `ContentError`.
Json parsePropertyList(const std::string& text);

} // namespace engine
