#include "Tools/Bake/AssetFolder.h"

#include "Engine/Core/Files.h"

#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <ranges>

namespace bake
{

using namespace engine;
namespace fs = std::filesystem;

namespace
{

const std::string ledgerName = ".ledger";

void writeOrThrow(const fs::path& path, std::string_view bytes)
{
    fs::create_directories(path.parent_path());
    if (const std::error_code error = writeFile(path, bytes))
        throw fs::filesystem_error("cannot write", path, error);
}

std::string ledgerLine(const std::string& asset, const std::string& stamp)
{
    return fmt::format("{} {}\n", stamp, asset);
}

} // namespace

AssetFolder::AssetFolder(fs::path folder) : _folder(std::move(folder))
{
    fs::create_directories(_folder);
    _lock.reset(std::fopen(_folder.c_str(), "re"));
    if (!_lock || flock(fileno(_lock.get()), LOCK_EX) != 0)
        throw fs::filesystem_error("cannot lock", _folder, {errno, std::generic_category()});

    // Sweeping a folder that was named by mistake would destroy someone's files.
    if (!fs::exists(_folder / ledgerName) && !fs::is_empty(_folder))
        throw std::runtime_error(fmt::format("{} holds files that were not baked", _folder.string()));
    // From here on the folder is known as ours, even if the first thing written to it is cut short.
    std::ofstream(_folder / ledgerName, std::ios::app).close();

    readLedger();
    rewriteLedger();
}

void AssetFolder::readLedger()
{
    std::ifstream ledger(_folder / ledgerName);
    for (std::string line; std::getline(ledger, line);)
    {
        if (const size_t space = line.find(' '); space != std::string::npos)
            _stamps[line.substr(space + 1)] = line.substr(0, space);
    }
    std::erase_if(_stamps, [this](const auto& stamp) {
        std::error_code ignored;
        return !fs::exists(_folder / stamp.first, ignored);
    });
}

// Leaves out the lines that later ones have overruled, and one that a kill has cut short.
void AssetFolder::rewriteLedger()
{
    std::string text;
    for (const auto& [asset, stamp] : _stamps)
        text += ledgerLine(asset, stamp);
    writeOrThrow(_folder / ledgerName, text);
    _ledger.open(_folder / ledgerName, std::ios::app);
}

// Empty when there is no such file.
std::string AssetFolder::stampOf(const std::string& asset, size_t hash) const
{
    struct stat file = {};
    if (stat((_folder / asset).c_str(), &file) != 0)
        return {};
    return fmt::format("{:x}-{}-{}-{}.{}", hash, file.st_ino, file.st_size, file.st_mtim.tv_sec,
                       file.st_mtim.tv_nsec);
}

bool AssetFolder::isCurrent(const std::string& asset, size_t hash) const
{
    const auto known = _stamps.find(asset);
    return known != _stamps.end() && known->second == stampOf(asset, hash);
}

void AssetFolder::write(const std::string& asset, size_t hash, std::string_view bytes)
{
    writeOrThrow(_folder / asset, bytes);
    const std::scoped_lock lock(_mutex);
    _ledger << ledgerLine(asset, stampOf(asset, hash)) << std::flush;
}

int AssetFolder::sweep(const std::function<bool(const std::string&)>& isWanted)
{
    const std::vector<fs::directory_entry> items(fs::recursive_directory_iterator(_folder), {});
    int removed = 0;
    // Backwards, so that a folder comes after what it holds.
    for (const fs::directory_entry& item : items | std::views::reverse)
    {
        const std::string name = item.path().lexically_relative(_folder);
        if (item.is_symlink() || !item.is_directory())
            removed += name != ledgerName && !isWanted(name) && fs::remove(item);
        else if (fs::is_empty(item))
            fs::remove(item);
    }
    return removed;
}

} // namespace bake
