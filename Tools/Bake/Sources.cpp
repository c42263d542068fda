/*
 * Lists and reads files below one root folder, and takes their relative names apart.
 */
#include "Tools/Bake/Sources.h"

#include "Engine/Core/ContentError.h"
#include "Engine/Core/Files.h"

#include <algorithm>

namespace bake
{

using namespace engine;
namespace fs = std::filesystem;

std::vector<std::string> Sources::list(const std::string& folder, std::string_view suffix) const
{
    std::vector<std::string> files;
    // Iterating over a folder that does not exist would throw.
    if (!fs::is_directory(_folder / folder))
        return files;
    for (const auto& item : fs::recursive_directory_iterator(_folder / folder))
    {
        const std::string name = item.path().filename();
        if (item.is_regular_file() && name.ends_with(suffix) && !name.starts_with('.') &&
            !name.ends_with('~'))
            files.push_back(item.path().lexically_relative(_folder));
    }
    // Directories are walked in no specified order; sorting makes the result repeatable.
    std::ranges::sort(files);
    return files;
}

std::string Sources::read(const std::string& file) const
{
    auto bytes = readFile(_folder / file);
    if (!bytes)
        throw ContentError("cannot be read");
    return std::move(*bytes);
}

std::string nameBelow(const std::string& folder, const std::string& file)
{
    // The file must lie below the folder, as `isBelow` tests. The 1 skips the slash: "Art" and
    // "Art/spa.svg" give "spa.svg".
    return file.substr(folder.size() + 1);
}

bool isBelow(const std::string& folder, const std::string& file)
{
    // The slash keeps "Artwork/a.svg" from counting as below "Art".
    return file.starts_with(folder + '/');
}

std::string withExtension(const std::string& name, const std::string& extension)
{
    // Only the last extension goes: "a.b.svg" with ".png" becomes "a.b.png".
    return fs::path(name).replace_extension(extension);
}

} // namespace bake
