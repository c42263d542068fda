#pragma once

#include <filesystem>
#include <string>

namespace tests
{

/// A new, empty folder that is removed with all it holds when the test ends.
class TempFolder
{
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return _path; }
    std::filesystem::path operator/(const std::string& name) const { return _path / name; }
    /// Writes a file, and the folders above it.
    std::filesystem::path write(const std::string& name, std::string_view bytes) const;

private:
    std::filesystem::path _path;
};

} // namespace tests
