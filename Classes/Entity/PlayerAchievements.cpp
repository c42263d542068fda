/*
 * Keeps stored achievement numbers of three kinds: progress under the achievement's type, and
 * claimed and announced marks under its number. Progress is written by type but read by number,
 * through the record that names the type, so achievements of one type share one counter.
 */
#include "Classes/Common/Kiv_tpls/KivMath.h"
#include "Classes/Entity/Player.h"
#include "Classes/Platform/Save.h"
#include "Classes/StoredKeys.h"

using namespace engine;

namespace
{

// Where a counter stands once the one thing that it waits for has happened.
constexpr int happened = 2;

} // namespace

// Only the day count stores value itself. One-off types store 2 whatever value is, counting types
// add one to what is stored (4 becomes 5), and a type outside these ranges stores nothing.
void Player::saveAchievementID(int value, int type)
{
    const std::string key = keys::achievementProgress(type);
    // Sets only the member; saveJingziLockStatus writes the stored flag.
    if (type == EAchievementType_Mirror)
        _mirrorOpen = true;

    if (type == EAchievementType_Days)
        saveInt(key, value);
    else if (type >= EAchievementType_SpaFinished && type <= EAchievementType_Mirror)
        saveInt(key, happened);
    else if (type >= EAchievementType_SpaVisits && type <= EAchievementType_Spare)
        saveInt(key, kiv::saturatedSum(store().getInt(key), 1));
}

int Player::readAchievementID(int number) const
{
    // A number without a record has no type to look under, so it reads as 0.
    const AchievementData* record = _achievements->getAchievementDataByID(number);
    return record ? store().getInt(keys::achievementProgress(record->getAc_Type())) : 0;
}

int Player::readAchievementStutueID(int number) const
{
    return store().getInt(keys::achievementClaimed(number));
}

int Player::readAchievementshow(int number) const
{
    return store().getInt(keys::achievementAnnounced(number));
}

void Player::saveAchievementshow(int number, int value)
{
    saveInt(keys::achievementAnnounced(number), value);
}

void Player::readAchievementALLID() const
{
    for (int number = 1; number <= lastAchievement; ++number)
        readAchievementStutueID(number);
}

void Player::saveAchievementALLID()
{
    // Once a day has been counted, the call ends here and leaves existing progress alone.
    if (store().getInt(keys::daysCounted) != 0)
        return;

    const SaveBatch batch;
    for (int number = 1; number <= lastAchievement; ++number)
    {
        saveInt(keys::achievementClaimed(number), 0);
        if (const AchievementData* record = _achievements->getAchievementDataByID(number))
            saveInt(keys::achievementProgress(record->getAc_Type()), 0);
    }
}
