/*
 * Writes single values to the store, flushing when the last open SaveBatch ends, and reads numbers
 * back within given limits.
 */
#include "Classes/Platform/Save.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>

using namespace engine;

namespace
{

void save(std::string_view key, StoredValue value)
{
    const SaveBatch batch;
    store().set(key, value);
}

} // namespace

SaveBatch::~SaveBatch()
{
    // Batches nest: each save opens one of its own, so inside one outer batch the count falls only
    // to 1 and the flush waits.
    if (--_open == 0)
        store().flush();
}

void saveBool(std::string_view key, bool value)
{
    save(key, value);
}

void saveInt(std::string_view key, int value)
{
    save(key, value);
}

void saveFloat(std::string_view key, float value)
{
    save(key, value);
}

void saveTime(std::string_view key, std::time_t time)
{
    // Keeps the low 32 bits: 3000000000 is stored as -1294967296, and readTime turns it back
    // through the same unsigned type.
    saveInt(key, int(std::uint32_t(time)));
}

int readIntWithin(std::string_view key, int fallback, int low, int high)
{
    const int stored = store().getInt(key, fallback);
    if (stored >= low && stored <= high)
        return stored;
    const int nearer = std::clamp(stored, low, high);
    store().report(
        key, fmt::format("holds {}, which is not from {} to {}; it reads as {}", stored, low, high, nearer));
    return nearer;
}

std::time_t readTime(std::string_view key)
{
    return std::uint32_t(store().getInt(key));
}
