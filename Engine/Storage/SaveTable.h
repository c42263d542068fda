#pragma once

#include "Engine/Storage/Database.h"
#include "Engine/Storage/Store.h"

namespace engine
{

/// Makes the one table of a saved game, unless the database has it.
void createSaveTable(Database& database);

/// Every value of a saved game; a database with no table at all has none. A row that no run could have
/// written is reported and skipped. Throws `DamagedDatabase` when the database is unsound or is some other
/// program's.
StoredValues readSaveTable(Database& database);

/// Writes values in one transaction. When that throws, closing the database undoes what was begun.
void writeSaveTable(Database& database, const StoredValues& values);

} // namespace engine
