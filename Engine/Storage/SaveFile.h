#pragma once

#include "Engine/Storage/FileLock.h"
#include "Engine/Storage/Store.h"

#include <filesystem>
#include <functional>

namespace engine
{

class Database;

/// The saved game on disk. A process that is killed at any moment leaves every write that had returned.
class SaveFile : public StoreBackend
{
public:
    /// Hears of trouble with the file in a few plain words. The log has the details.
    using TellPlayer = std::function<void(const std::string&)>;

    /// Opens a save, and makes it and its folder if need be. It logs why and gives null only when another
    /// copy of the game has the same save open. A damaged file is set aside under a new name, and the save
    /// starts empty. One that cannot be read or written is reported once, and play goes on without it.
    static std::unique_ptr<SaveFile> open(const std::filesystem::path& path, TellPlayer tellPlayer = {});
    ~SaveFile() override;

    StoredValues read() override { return _values; }
    bool write(const StoredValues& changes) override;

private:
    SaveFile(const std::filesystem::path& path, TellPlayer tellPlayer);

    void claim();
    void load();
    void setAside(std::string_view reason);
    void reportUnsaved(std::string_view reason);

    std::filesystem::path _path;
    TellPlayer _tellPlayer;
    std::optional<FileLock> _lock;
    std::unique_ptr<Database> _database;
    StoredValues _values;
    bool _mayWrite = false;
    bool _reportedUnsaved = false;
};

} // namespace engine
