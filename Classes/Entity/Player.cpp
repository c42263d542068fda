/*
 * Builds the configuration lists, loads the saved progress and answers lookups by record id. init
 * has to run before any lookup, because it creates the lists that they go through. An id without a
 * record gives an empty optional.
 */
#include "Classes/Entity/Player.h"

#include "Classes/Json/ConfigDataCenter.h"
#include "Classes/StoredKeys.h"
#include "Engine/Storage/Store.h"

using namespace engine;

namespace
{

// decay_t drops const and the reference from the getter's type, so a const std::string& comes back
// as a std::string. The caller gets a copy that does not depend on the record's lifetime.
template <class Record, class Field>
std::optional<std::decay_t<Field>> fieldOf(const Record* record, Field (Record::*getter)() const)
{
    if (!record)
        return std::nullopt;
    return (record->*getter)();
}

} // namespace

Player::~Player()
{
    // Also covers coins changed through setCurrGold, which touches only memory.
    saveTotalGoldSum();
}

bool Player::init()
{
    const ConfigDataCenter& config = *ConfigDataCenter::instance();
    _commonData = make<CommonDataList>(config.CommonData());
    _subMenuEntries = make<ItemSubMenuList>(config.ItemSubMenu());
    _items = make<ItemList>(config.item());
    _animations = make<AniList>(config.animation());
    _roles = make<RoleList>(config.role());
    _pools = make<RandomDataList>(config.RandomData());
    _luckyPrizes = make<LuckyList>(config.Lucky());
    _achievements = make<AchievementDataList>(config.Achievement());
    // Starts empty, because targets come from the current girl's file and a new player has no girl
    // yet.
    _monsters = make<MonsterList>();

    readTotalGoldSum();
    initSubMenuItemStatus();
    readItemSum();
    readCurrHouseID();
    readRoomLockStatus();
    readLuckyALLID();
    readAchievementALLID();

    // Comes after readTotalGoldSum, so that the debt is added to the saved total and not to the
    // initial 0.
    if (const int owed = store().getInt(keys::owedGold); owed != 0)
        payOwedGold(owed);
    return true;
}

std::optional<std::string> Player::getIconResByID(int id) const
{
    return fieldOf(_subMenuEntries->getItemSubMenuByID(id), &ItemSubMenu::getSIcon);
}

std::optional<std::string> Player::getImageResByID(int id) const
{
    return fieldOf(_subMenuEntries->getItemSubMenuByID(id), &ItemSubMenu::getSImage);
}

std::optional<std::string> Player::getFilePath(int id) const
{
    return fieldOf(_animations->getAniByID(id), &Ani::getFilePath);
}

std::optional<std::string> Player::getAnimationName(int id) const
{
    return fieldOf(_animations->getAniByID(id), &Ani::getAniName);
}

std::optional<std::string> Player::getSktAtlas(int id) const
{
    return fieldOf(_animations->getAniByID(id), &Ani::getFileName);
}

std::optional<int> Player::getIsSkeletal(int id) const
{
    return fieldOf(_animations->getAniByID(id), &Ani::getIsSkeletal);
}
