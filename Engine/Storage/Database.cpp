/*
 * Wraps one SQLite connection, and treats a database and its companion files as one unit when
 * looking for it or renaming it. Opening to inspect picks its way in by the sizes of the file and
 * its log, while opening to write lets SQLite make what it needs. Statements go through `run`,
 * which binds, steps and collects rows. SQLite's result codes pass through `require`, which sorts
 * damage from other failures by the type it throws.
 */
#include "Engine/Storage/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>

namespace engine
{

namespace fs = std::filesystem;

namespace
{

constexpr const char* logSuffix = "-wal";
constexpr std::array fileSuffixes{"", logSuffix, "-shm", "-journal"};
constexpr std::uintmax_t smallestPage = 512;

fs::path withSuffix(fs::path path, const char* suffix)
{
    return path += suffix;
}

bool isThere(const fs::path& path)
{
    std::error_code ignored;
    // Looks at a link itself and does not follow it, so a dangling link still counts as there.
    return fs::exists(fs::symlink_status(path, ignored));
}

std::uintmax_t sizeOf(const fs::path& path)
{
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error && error != std::errc::no_such_file_or_directory)
        throw DatabaseError(error.message());
    // A missing file has size 0; any other trouble has thrown by now.
    return error ? 0 : size;
}

std::string uriOf(const fs::path& path)
{
    std::string uri = "file://";
    for (const char c : path.string())
        uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", int(c)) : std::string(1, c);
    return uri;
}

int bindCell(sqlite3_stmt* statement, int index, const Database::Cell& cell)
{
    if (const auto* integer = std::get_if<std::int64_t>(&cell))
        return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&cell))
        return sqlite3_bind_double(statement, index, *real);
    // SQLite keeps the pointer and makes no copy, so the cell must outlive the stepping of the
    // statement.
    if (const auto* text = std::get_if<std::string>(&cell))
        return sqlite3_bind_text(statement, index, text->data(), int(text->size()), SQLITE_STATIC);
    return sqlite3_bind_null(statement, index);
}

Database::Cell cellAt(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column))
    {
    case SQLITE_INTEGER:
        return std::int64_t(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(statement, column);
    case SQLITE_TEXT:
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        // The length is asked for separately, so text with a zero byte inside comes back whole.
        return std::string(text, std::size_t(sqlite3_column_bytes(statement, column)));
    }
    default:
        return {};
    }
}

} // namespace

Database::Database(const std::string& uri, int flags, const char* fileSystem)
    : _connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(uri.c_str(), &connection, flags | SQLITE_OPEN_URI, fileSystem);
    // Takes ownership before the check, because SQLite can hand out a connection even when opening
    // fails. It must still be closed, and `require` reads the message from it.
    _connection.reset(connection);
    require(result);
}

Database Database::openToWrite(const fs::path& path)
{
    Database database(uriOf(path), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // A commit then waits for no disk, and still outlasts the process.
    database.run("PRAGMA synchronous = NORMAL");
    database.run("PRAGMA journal_mode = WAL");
    return database;
}

Database Database::openToInspect(const fs::path& path)
{
    const auto size = sizeOf(path);
    const bool hasLog = sizeOf(withSuffix(path, logSuffix)) > 0;
    // SQLite would take such a stump for a new file, and throw its log away.
    if (size < smallestPage && (size > 0 || hasLog))
        throw DamagedDatabase("the file is cut short");
    // Nothing is there to read, so an empty database in memory stands in and no file is made.
    if (size == 0)
        return {":memory:", SQLITE_OPEN_READONLY};
    // An immutable file is read without locks and without looking for a log, so this is right only
    // when the log is missing or empty.
    if (!hasLog)
        return {uriOf(path) + "?immutable=1", SQLITE_OPEN_READONLY};

    // A reader that is alone keeps the log's index in memory; one that takes no locks needs no right to
    // write.
    Database database(uriOf(path), SQLITE_OPEN_READONLY, "unix-none");
    // Otherwise closing the last connection would copy the log into the database and delete it.
    sqlite3_db_config(database._connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.run("PRAGMA locking_mode = EXCLUSIVE");
    return database;
}

void Database::move(const fs::path& from, const fs::path& to)
{
    for (const char* suffix : fileSuffixes)
    {
        std::error_code error;
        if (isThere(withSuffix(from, suffix)))
            fs::rename(withSuffix(from, suffix), withSuffix(to, suffix), error);
        if (error)
            throw DatabaseError(error.message());
    }
}

bool Database::exists(const fs::path& path)
{
    return std::ranges::any_of(fileSuffixes,
                               [&](const char* suffix) { return isThere(withSuffix(path, suffix)); });
}

std::vector<Database::Row> Database::run(std::string_view sql, std::span<const Cell> parameters)
{
    sqlite3_stmt* statement = nullptr;
    // Only the first statement in `sql` is compiled; text after it is ignored.
    require(sqlite3_prepare_v2(_connection.get(), sql.data(), int(sql.size()), &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    // SQLite numbers parameters from 1, hence the increment before use.
    for (int index = 0; const Cell& parameter : parameters)
        require(bindCell(statement, ++index, parameter));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
    {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.push_back(cellAt(statement, column));
    }
    // The loop ends on SQLITE_DONE or on an error; an error throws, and the rows gathered so far
    // are dropped.
    require(result);
    return rows;
}

void Database::require(int result) const
{
    if (result == SQLITE_OK || result == SQLITE_DONE)
        return;
    const char* reason = sqlite3_errmsg(_connection.get());
    // A plain error, from statements that are known to be right, is a header or a schema that makes no sense.
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR)
        throw DamagedDatabase(reason);
    // A full disk or a locked file ends here, so callers do not take it for damage.
    throw DatabaseError(reason);
}

} // namespace engine
