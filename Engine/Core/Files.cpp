/*
 * Reads and writes whole files, and finds assets by name below one root folder. `read` goes
 * through `require` and `find` to a full path and then to `readFile`; a failure on the way is
 * logged by `reportBad`, once for each name. Failures come back as empty results or error codes,
 * which the caller must test.
 */
#include "Engine/Core/Files.h"

#include "Engine/Core/Log.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>

namespace engine
{

namespace fs = std::filesystem;

namespace
{

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

std::error_code writeInPlace(const fs::path& path, std::string_view bytes)
{
    std::FILE* file = std::fopen(path.c_str(), "wbe");
    if (!file)
        return lastError();
    std::error_code error;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
        error = lastError();
    // Buffered bytes may be written out only here, so a full disk can show up as late as this. An
    // earlier error is kept.
    if (std::fclose(file) != 0 && !error)
        error = lastError();
    return error;
}

} // namespace

std::optional<std::string> readFile(const fs::path& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::streamsize(size)))
        return std::nullopt;
    return bytes;
}

std::error_code writeFile(const fs::path& path, std::string_view bytes)
{
    if (!path.has_filename())
        return std::make_error_code(std::errc::invalid_argument);

    // The draft lies in the target's own folder because a rename cannot cross file systems, and
    // the thread's number keeps two threads from sharing one.
    const fs::path draft = path.parent_path() / fmt::format(".draft-{}", gettid());
    std::error_code error = writeInPlace(draft, bytes);
    if (!error)
        fs::rename(draft, path, error);
    if (error)
        unlink(draft.c_str());
    return error;
}

fs::path programFolder()
{
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

Files::Files(fs::path assets) : _assets(std::move(assets)) {}

void Files::addSearchPath(const std::string& folder)
{
    if (std::ranges::find(_searchPaths, folder) == _searchPaths.end())
        _searchPaths.push_back(folder);
}

std::optional<fs::path> Files::find(const std::string& name) const
{
    for (const std::string& folder : _searchPaths)
    {
        std::error_code ignored;
        // The first match wins, so a file in an earlier folder hides one of the same name in a
        // later one.
        if (fs::path path = _assets / folder / name; fs::is_regular_file(path, ignored))
            return path;
    }
    return std::nullopt;
}

std::optional<fs::path> Files::require(const std::string& name)
{
    auto path = find(name);
    if (!path)
        reportBad(name, "no such file");
    return path;
}

std::optional<std::string> Files::read(const std::string& name)
{
    const auto path = require(name);
    if (!path)
        return std::nullopt;
    auto bytes = readFile(*path);
    if (!bytes)
        reportBad(name, "cannot be read");
    return bytes;
}

void Files::reportBad(const std::string& name, std::string_view reason)
{
    // Only the name is remembered, so a second, different reason for it is not logged.
    if (_reported.insert(name).second)
        logError("{}: {}", name, reason);
}

} // namespace engine
