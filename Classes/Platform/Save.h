#pragma once

// How the game writes its save. It never flushes the store itself, or a `SaveBatch` could not hold.
#include "Engine/Storage/Store.h"

#include <ctime>

/// Makes one change of all that is saved while it lives, by whatever code: a kill leaves all of it or none.
/// Batches nest, and the outermost flushes.
class SaveBatch
{
public:
    SaveBatch() { ++_open; }
    SaveBatch(const SaveBatch&) = delete;
    ~SaveBatch();

private:
    static inline int _open = 0;
};

/// Stores a value for good: at once, or with the batch that is open.
void saveBool(std::string_view key, bool value);
void saveInt(std::string_view key, int value);
void saveFloat(std::string_view key, float value);

/// A stored integer that the game only writes from `low` to `high`, or `fallback` when it is absent. One
/// outside, which only a damaged or tampered save can hold, is reported and reads as the nearer bound.
int readIntWithin(std::string_view key, int fallback, int low, int high);

/// A calendar time, kept in an int in a way that lasts beyond 2038. An absent one reads as 0.
void saveTime(std::string_view key, std::time_t time);
std::time_t readTime(std::string_view key);
