/*
 * Counts the days of play in the save and keeps the store's daily stock of videos, which a newly
 * counted day fills up again.
 */
#include "Classes/Daily.h"

#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/Platform/Save.h"
#include "Classes/StoredKeys.h"

#include <algorithm>

using namespace engine;

namespace
{

constexpr int lastDay = 8;

} // namespace

void runDailyBlock(std::time_t now)
{
    const int days = readIntWithin(keys::daysCounted, 0, 0, lastDay);
    if (days >= lastDay || kiv::KivLayout::isSameDay(now, readTime(keys::lastCountedDay)))
        return;

    // A kill must not leave the day marked as seen and yet not counted.
    const SaveBatch batch;
    player().saveroleid(EGameRole_Girl1);
    saveInt(keys::storeVideosLeft, storeVideosPerDay);
    saveTime(keys::lastCountedDay, now);
    // True only on the first counted day, as the count is raised further down: with 2 days stored,
    // this run saves 3.
    if (days <= 0)
        player().saveAchievementALLID();
    saveInt(keys::daysCounted, days + 1);
    player().saveAchievementID(days + 1, EAchievementType_Days);
}

void spendStoreVideo()
{
    // Raising the count to at least 1 before the subtraction keeps 0 at 0, while 10 becomes 9.
    saveInt(keys::storeVideosLeft, std::max(storeVideosLeft(), 1) - 1);
}

int storeVideosLeft()
{
    return readIntWithin(keys::storeVideosLeft, 0, 0, storeVideosPerDay);
}
