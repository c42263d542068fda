#pragma once

#include "Engine/Core/Cache.h"
#include "Engine/Core/ContentError.h"
#include "Engine/Core/Files.h"

namespace engine
{

/// What `parse` makes of a file's bytes. A file that is missing or malformed is reported and gives an empty
/// result.
template <class Parse>
auto parseContent(const std::string& name, Parse&& parse) -> decltype(parse(std::string()))
{
    try
    {
        if (auto bytes = files().read(name))
            return parse(std::move(*bytes));
    }
    catch (const ContentError& error)
    {
        files().reportBad(name, error.what());
    }
    return {};
}

/// Like `parseContent`, for a `parse` that gives a `Ptr<T>`, which is cached under the file's full path.
template <class T, class Parse>
T* loadContent(const std::string& name, Parse&& parse)
{
    const auto path = files().require(name);
    if (!path)
        return nullptr;
    if (T* known = cache<T>().find(*path))
        return known;
    Ptr<T> loaded = parseContent(name, parse);
    return loaded ? cache<T>().add(*path, std::move(loaded)) : nullptr;
}

} // namespace engine
