/*
 * Reads and writes the player's lasting progress: item counts, house, open rooms, owned entries,
 * chosen girl, lucky prizes, sign-in days and one-time prompts. Some values are mirrored in
 * members, which a read method fills and a save method writes back; the others go straight to the
 * store on each call. Several reads check what they find, so that a bad stored value does not
 * reach the rest of the game.
 */
#include "Classes/Common/Kiv_tpls/KivMath.h"
#include "Classes/Entity/Player.h"
#include "Classes/Platform/Save.h"
#include "Classes/StoredKeys.h"
#include "Engine/Core/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>

using namespace engine;

namespace
{

constexpr int neverSaved = -1;
constexpr int lastLuckyPrize = 64;

} // namespace

// A count that was never saved comes from the configuration, and without a record there from 0.
// Since -1 stands for a missing key, a stored -1 also takes the starting value.
int Player::readCount(std::string_view key, ECommonDataID start) const
{
    if (store().getInt(key, neverSaved) != neverSaved)
        return readIntWithin(key, neverSaved, 0, INT_MAX);
    // A negative starting value in the configuration is raised to 0.
    if (const CommonData* record = _commonData->getCommonDataByID(start))
        return std::max(record->getDefaultValue(), 0);
    // Without its starting value a count would stand at -1, and the HUD would show coins below nothing.
    logError("the configuration gives no starting value {} for \"{}\"; it starts from 0", int(start), key);
    return 0;
}

void Player::readItemSum()
{
    _shampoo = readCount(keys::shampoo, ECommonDataID_Xifaye);
    _conditioner = readCount(keys::conditioner, ECommonDataID_Hufasu);
    _faceWash = readCount(keys::faceWash, ECommonDataID_Ximiannai);
}

// The member and the store change together, so the new count shows without another readItemSum.
void Player::saveItemSum_Xifaye(int count)
{
    _shampoo = count;
    saveInt(keys::shampoo, count);
}

void Player::saveItemSum_Hufasu(int count)
{
    _conditioner = count;
    saveInt(keys::conditioner, count);
}

void Player::saveItemSum_Ximiannai(int count)
{
    _faceWash = count;
    saveInt(keys::faceWash, count);
}

void Player::readCurrHouseID()
{
    _house = store().getInt(keys::house, subMenuIds::none);
    // The ids have a gap, so each is compared rather than a range: a stored 166 lies between 165
    // and 169 but is no house.
    if (_house != subMenuIds::none && !std::ranges::count(subMenuIds::houses, _house))
    {
        store().report(keys::house, fmt::format("holds {}, which is no house; it reads as none", _house));
        // Only the member is corrected here; the stored number changes with the next
        // saveCurrHouseID.
        _house = subMenuIds::none;
    }
}

void Player::saveCurrHouseID(int id)
{
    _house = id;
    saveInt(keys::house, id);
}

void Player::readRoomLockStatus()
{
    _makeupOpen = store().getBool(keys::makeupOpen);
    _dressOpen = store().getBool(keys::dressOpen);
    _cameraOpen = store().getBool(keys::cameraOpen);
    _achievementFlag = store().getBool(keys::achievementFlag);
}

// Writes all four flags from the members, so a caller sets the member first and then saves.
void Player::saveRoomLockStatus()
{
    const SaveBatch batch;
    saveBool(keys::makeupOpen, _makeupOpen);
    saveBool(keys::dressOpen, _dressOpen);
    saveBool(keys::cameraOpen, _cameraOpen);
    saveBool(keys::achievementFlag, _achievementFlag);
}

void Player::readJingziLockStatus()
{
    _mirrorOpen = store().getBool(keys::mirrorOpen);
}

void Player::saveJingziLockStatus()
{
    saveBool(keys::mirrorOpen, _mirrorOpen);
}

bool Player::GetSubMenuItemStatusByID(int id) const
{
    return store().getBool(keys::ownedEntry(id));
}

void Player::SetSubMenuItemStatusByID(int id, bool owned)
{
    saveBool(keys::ownedEntry(id), owned);
}

bool Player::GetVideoSubMenuItemStatusByID(int id) const
{
    // The entry is looked up only after contains has found it; an id without one counts as not
    // unlocked.
    return _videoUnlocks.contains(id) && _videoUnlocks.at(id);
}

int Player::readroleid() const
{
    // With nothing saved, the first girl is the default, and no report is made.
    const int girl = store().getInt(keys::girl, EGameRole_Girl1);
    // The range test relies on the girls' enum values following one another without a gap.
    if (girl >= EGameRole_Girl1 && girl <= EGameRole_Girl3)
        return girl;
    store().report(keys::girl, fmt::format("holds {}, which is no girl; it reads as the first", girl));
    return EGameRole_Girl1;
}

void Player::saveroleid(int role)
{
    saveInt(keys::girl, role);
}

int Player::readLuckyID(int id) const
{
    return store().getInt(keys::luckyPrize(id));
}

// A won prize stores its own id as its mark. Winning prize 7 twice leaves 7 under its key but
// raises the count of wins by two.
void Player::saveLuckyID(int id)
{
    const SaveBatch batch;
    saveInt(keys::luckyPrize(id), id);
    saveInt(keys::luckyPrizesWon, kiv::saturatedSum(store().getInt(keys::luckyPrizesWon), 1));
}

void Player::readLuckyALLID() const
{
    for (int id = 1; id <= lastLuckyPrize; ++id)
        readLuckyID(id);
}

// Clears the marks of prizes 1 to 64 and leaves the count of wins as it is.
void Player::saveLuckyALLID()
{
    const SaveBatch batch;
    for (int id = 1; id <= lastLuckyPrize; ++id)
        saveInt(keys::luckyPrize(id), 0);
}

int Player::readSignInDays() const
{
    return readIntWithin(keys::signInDays, 0, 0, signInCalendarDays);
}

void Player::saveSignInDays(int days)
{
    // Stored as given; the range from 0 to signInCalendarDays is applied when it is read.
    saveInt(keys::signInDays, days);
}

std::time_t Player::readSigninDate() const
{
    return readTime(keys::signInDate);
}

void Player::saveSigninDate(std::time_t time)
{
    saveTime(keys::signInDate, time);
}

bool Player::readIsGetSignInDays(int chest) const
{
    return store().getBool(keys::signInChestTaken(chest));
}

void Player::saveIsGetSignInDays(int chest, bool taken)
{
    saveBool(keys::signInChestTaken(chest), taken);
}

bool Player::readLuckyRate() const
{
    return store().getBool(keys::rateGiftGiven);
}

void Player::saveLuckyRate(bool given)
{
    saveBool(keys::rateGiftGiven, given);
}

bool Player::readIsIgnoreRate() const
{
    return store().getBool(keys::ratePromptRefused);
}

void Player::saveIsIgnoreRate(bool ignore)
{
    saveBool(keys::ratePromptRefused, ignore);
}

bool Player::readHometip() const
{
    return store().getBool(keys::houseBadge);
}

void Player::saveHometip(bool shown)
{
    saveBool(keys::houseBadge, shown);
}

bool Player::readIsShowTiaojiaoAni() const
{
    return store().getBool(keys::zoomHintUsed);
}

// Goes one way: once the hint is marked as used, nothing here unmarks it.
void Player::saveIsShowTiaojiaoAni()
{
    saveBool(keys::zoomHintUsed, true);
}
