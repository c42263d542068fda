#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake
{

/// The content folder. Its files are named from it: "Art/spa.svg".
class Sources
{
public:
    explicit Sources(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// The files below a folder that end in `suffix`, sorted, without hidden files and editors' backups.
    /// A folder that is not there has none.
    std::vector<std::string> list(const std::string& folder, std::string_view suffix = "") const;
    /// Throws `ContentError` when the file cannot be read.
    std::string read(const std::string& file) const;

private:
    std::filesystem::path _folder;
};

/// The name of a file from a folder that it lies below.
std::string nameBelow(const std::string& folder, const std::string& file);

/// Whether a file lies below a folder.
bool isBelow(const std::string& folder, const std::string& file);

/// A name with another extension, which is given with its dot.
std::string withExtension(const std::string& name, const std::string& extension);

} // namespace bake
