/*
 * Translates between typed values and rows of a single table. Each row names its type, since bools
 * and ints are both stored as integers. Reading checks the whole database first and then each row,
 * so one bad row costs only itself, while a wrong schema rejects the file.
 */
#include "Engine/Storage/SaveTable.h"

#include "Engine/Core/Log.h"

#include <cmath>
#include <limits>
#include <utility>

namespace engine
{

namespace
{

using Cell = Database::Cell;
using Rows = std::vector<Database::Row>;

// Compared word for word with the text SQLite has stored, so even a change of spacing here would
// reject existing saves. The last column has no type, which keeps a float of 1.0 a real instead of
// turning it into an integer.
constexpr const char* schema = "CREATE TABLE saved (key TEXT PRIMARY KEY, type TEXT, value) WITHOUT ROWID";
constexpr const char* boolType = "bool";
constexpr const char* intType = "int";
constexpr const char* floatType = "float";

Rows schemaOf(Database& database)
{
    return database.run("SELECT sql FROM sqlite_schema WHERE name NOT GLOB 'sqlite_*'");
}

Database::Row encode(const std::string& key, StoredValue value)
{
    if (const bool* flag = std::get_if<bool>(&value))
        return {key, boolType, std::int64_t(*flag)};
    if (const int* integer = std::get_if<int>(&value))
        return {key, intType, std::int64_t(*integer)};
    return {key, floatType, double(std::get<float>(value))};
}

// Accepts only what `encode` could have produced: a bool of 2, an int beyond the range of int or a
// float of 1e39 gives nothing.
std::optional<StoredValue> decode(const Cell& type, const Cell& value)
{
    const auto* integer = std::get_if<std::int64_t>(&value);
    const auto* real = std::get_if<double>(&value);
    if (type == Cell(boolType) && integer && (*integer == 0 || *integer == 1))
        return *integer == 1;
    if (type == Cell(intType) && integer && std::in_range<int>(*integer))
        return int(*integer);
    if (type == Cell(floatType) && real && std::abs(*real) <= std::numeric_limits<float>::max())
        return float(*real);
    return std::nullopt;
}

} // namespace

void createSaveTable(Database& database)
{
    if (schemaOf(database).empty())
        database.run(schema);
}

StoredValues readSaveTable(Database& database)
{
    if (database.run("PRAGMA integrity_check(1)") != Rows{{"ok"}})
        throw DamagedDatabase("it fails its integrity check");
    const Rows tables = schemaOf(database);
    if (tables.empty())
        return {};
    if (tables != Rows{{schema}})
        throw DamagedDatabase("it is some other kind of database");

    StoredValues values;
    for (const Database::Row& row : database.run("SELECT key, type, value FROM saved"))
    {
        const auto* key = std::get_if<std::string>(&row.front());
        if (const auto value = decode(row[1], row[2]); key && value)
            values.emplace(*key, *value);
        else
            logWarning("The saved value \"{}\" is impossible, and is skipped.", key ? *key : "?");
    }
    return values;
}

void writeSaveTable(Database& database, const StoredValues& values)
{
    // Takes the write lock at once, even with no values, so an empty write already shows whether
    // writing works.
    database.run("BEGIN IMMEDIATE");
    for (const auto& [key, value] : values)
        database.run("INSERT OR REPLACE INTO saved VALUES (?, ?, ?)", encode(key, value));
    database.run("COMMIT");
}

} // namespace engine
