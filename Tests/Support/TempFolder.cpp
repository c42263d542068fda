/*
 * Creates a uniquely named folder in the system's temporary directory, writes files into it and
 * deletes the whole tree at the end.
 */
#include "Tests/Support/TempFolder.h"

#include "Engine/Core/Files.h"

#include <cerrno>
#include <cstdlib>

namespace tests
{

namespace fs = std::filesystem;

TempFolder::TempFolder()
{
    // mkdtemp replaces the six X in place, so the pattern is a writable string that holds the real
    // path afterwards.
    std::string pattern = fs::temp_directory_path() / "lumi-test-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TempFolder::~TempFolder()
{
    // Taking the error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

fs::path TempFolder::write(const std::string& name, std::string_view bytes) const
{
    fs::path file = _path / name;
    fs::create_directories(file.parent_path());
    if (const std::error_code error = engine::writeFile(file, bytes))
        throw std::system_error(error, file);
    return file;
}

} // namespace tests
