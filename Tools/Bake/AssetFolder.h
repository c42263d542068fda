#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace bake
{

/// The folder that is baked into, with a ledger of what each of its files was made from. A line of the ledger
/// also tells which very file it speaks of, so whenever a bake is killed, no file passes for what it is not.
/// Any thread may ask and write. What goes wrong with the disk throws `std::runtime_error`.
class AssetFolder
{
public:
    /// Makes the folder, and waits for any other bake of it to end. Refuses one that holds other files.
    explicit AssetFolder(std::filesystem::path folder);

    /// Whether an asset is there as it was made from sources of that hash.
    bool isCurrent(const std::string& asset, size_t hash) const;
    /// Replaces an asset in one step.
    void write(const std::string& asset, size_t hash, std::string_view bytes);
    /// Removes the files that are not wanted and the folders that are left empty. Answers how many files
    /// went.
    int sweep(const std::function<bool(const std::string&)>& isWanted);

private:
    std::string stampOf(const std::string& asset, size_t hash) const;
    void readLedger();
    void rewriteLedger();

    std::filesystem::path _folder;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> _lock{nullptr, std::fclose};
    /// By asset, as the last bakes left them.
    std::map<std::string, std::string> _stamps;
    std::mutex _mutex;
    std::ofstream _ledger;
};

} // namespace bake
