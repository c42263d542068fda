#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine
{

/// The whole of a file, or nothing when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes a file whole or not at all: it gets its name only once every byte is on the disk.
/// Answers why it failed, or no error.
std::error_code writeFile(const std::filesystem::path& path, std::string_view bytes);

/// The folder that the running program was started from, whatever the working directory.
std::filesystem::path programFolder();

/// Finds the assets by the names that the game gives them.
class Files
{
public:
    explicit Files(std::filesystem::path assets);

    /// Adds a folder of the assets in which names are looked up, after the root and the earlier ones.
    void addSearchPath(const std::string& folder);
    /// The full path of a name, or nothing when there is no such file.
    std::optional<std::filesystem::path> find(const std::string& name) const;
    /// Like `find`, but reports a file that is missing.
    std::optional<std::filesystem::path> require(const std::string& name);
    /// The bytes of a file; one that is missing or unreadable is reported.
    std::optional<std::string> read(const std::string& name);
    /// Logs what is wrong with a file: once, however often the file is asked for.
    void reportBad(const std::string& name, std::string_view reason);

private:
    std::filesystem::path _assets;
    std::vector<std::string> _searchPaths{""};
    std::set<std::string> _reported;
};

/// The running engine's files.
Files& files();

} // namespace engine
