/*
 * Keeps a saved game in a database file, guarded by a lock file beside it. Opening claims the
 * lock, reads all values through a connection that changes nothing, and then tries an empty write.
 * Trouble leaves a usable object whose writes may return false, so the game need not stop.
 * `_mayWrite` stays false until loading has succeeded with the lock held.
 */
#include "Engine/Storage/SaveFile.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/SaveTable.h"

#include <utility>

namespace engine
{

namespace fs = std::filesystem;

namespace
{

// Every way of naming one file must lead to the same lock.
fs::path realPath(const fs::path& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    // Resolves links and dots in the part of the path that exists, so it also works before the
    // save is first made.
    const fs::path real = fs::weakly_canonical(absolute, error);
    return error ? absolute : real;
}

fs::path unusedNameBeside(const fs::path& path)
{
    for (int number = 1;; ++number)
    {
        // A name is taken even if only a log is left under it: with "save.damaged-1-wal" present,
        // the next choice is "save.damaged-2".
        if (fs::path name = fmt::format("{}.damaged-{}", path.string(), number); !Database::exists(name))
            return name;
    }
}

} // namespace

std::unique_ptr<SaveFile> SaveFile::open(const fs::path& path, TellPlayer tellPlayer)
{
    std::unique_ptr<SaveFile> save(new SaveFile(path, std::move(tellPlayer)));
    try
    {
        save->claim();
        // The lock is set here, since `claim` either fills it or throws.
        if (save->_lock->isHeldElsewhere())
        {
            logError("The game is already running with the save {}. Close the other copy first.",
                     path.string());
            return nullptr;
        }
        save->load();
        // Trouble with writing is better known now than after an hour of play.
        save->write({});
    }
    catch (const DatabaseError& error)
    {
        save->reportUnsaved(error.what());
    }
    return save;
}

SaveFile::SaveFile(const fs::path& path, TellPlayer tellPlayer)
    : _path(realPath(path)), _tellPlayer(std::move(tellPlayer))
{}

// Defined here because the header only declares `Database`, and its owner needs the whole type to
// delete it.
SaveFile::~SaveFile() = default;

void SaveFile::claim()
{
    std::error_code error;
    if (const auto status = fs::status(_path, error);
        !_path.has_filename() || (fs::exists(status) && !fs::is_regular_file(status)))
        throw DatabaseError("that is not a file");
    if (fs::create_directories(_path.parent_path(), error); error)
        throw DatabaseError(error.message());
    // A file of its own, as the save itself may have to be moved.
    _lock.emplace(_path.string() + ".lock");
}

void SaveFile::load()
{
    try
    {
        // Lives only inside the try block, so the connection is closed before the handler renames
        // the file.
        Database database = Database::openToInspect(_path);
        _values = readSaveTable(database);
    }
    catch (const DamagedDatabase& damage)
    {
        setAside(damage.what());
    }
    // Checked after reading, so a failed lock still lets the player see the saved values, though
    // none will be written.
    if (_lock->error())
        throw DatabaseError(_lock->error().message());
    // Only now: a game that could not read its save would write a beginner's values over the real ones.
    _mayWrite = true;
}

void SaveFile::setAside(std::string_view reason)
{
    const fs::path name = unusedNameBeside(_path);
    // If this throws, `_mayWrite` stays false and the damaged file is not written over.
    Database::move(_path, name);
    logWarning("The save {} is damaged ({}). It is kept as {}, and a new game starts.", _path.string(),
               reason, name.filename().string());
    if (_tellPlayer)
        _tellPlayer("Your save was damaged.\nA new game begins.");
}

bool SaveFile::write(const StoredValues& changes)
{
    if (!_mayWrite)
        return false;
    try
    {
        if (!_database)
        {
            _database = std::make_unique<Database>(Database::openToWrite(_path));
            createSaveTable(*_database);
        }
        writeSaveTable(*_database, changes);
        return true;
    }
    catch (const DatabaseError& error)
    {
        // Closing rolls back a transaction left open, and makes the next write start with a new
        // connection.
        _database.reset();
        reportUnsaved(error.what());
        return false;
    }
}

void SaveFile::reportUnsaved(std::string_view reason)
{
    // Sets the flag and tests its old value in one step, so only the first failure is reported.
    if (std::exchange(_reportedUnsaved, true))
        return;
    logWarning("The game cannot be saved in {} ({}). Play goes on.", _path.string(), reason);
    if (_tellPlayer)
        _tellPlayer("Saving is not working.\nYou can still play!");
}

} // namespace engine
