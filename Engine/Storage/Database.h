#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine
{

/// A database could not do what it was asked to.
class DatabaseError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

/// The fault is in what the file holds, and not in the disk or the folder.
class DamagedDatabase : public DatabaseError
{
public:
    using DatabaseError::DatabaseError;
};

/// A connection to an SQLite file with a write-ahead log. All that fails throws `DatabaseError`.
class Database
{
public:
    /// One value. The first alternative is a null or a blob.
    using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Row = std::vector<Cell>;

    /// Opens a file for writing, and makes it if need be. The path is absolute.
    static Database openToWrite(const std::filesystem::path& path);
    /// Opens a file that nobody is writing to. No byte of it or of its log changes and no file is made, so
    /// this works on a full or read-only disk too.
    static Database openToInspect(const std::filesystem::path& path);
    /// Gives a closed file another name, together with the log and whatever else belongs to it.
    static void move(const std::filesystem::path& from, const std::filesystem::path& to);
    /// Whether the file is there, or anything that belongs to it.
    static bool exists(const std::filesystem::path& path);

    /// Runs one statement, with a parameter for each `?`, and gives its rows.
    std::vector<Row> run(std::string_view sql, std::span<const Cell> parameters = {});

private:
    Database(const std::string& uri, int flags, const char* fileSystem = nullptr);
    void require(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace engine
