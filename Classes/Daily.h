#pragma once

#include <ctime>

/// The rewarded videos that the store offers in a day.
inline constexpr int storeVideosPerDay = 10;

/// At the first launch of a local day: counts the day, renews the store's videos and calls the first girl
/// back. After the eighth such day it does nothing any more.
void runDailyBlock(std::time_t now);

/// The rewarded videos that the store can still offer today.
int storeVideosLeft();
/// Takes one from the store's videos, if any are left.
void spendStoreVideo();
