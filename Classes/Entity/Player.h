#pragma once

#include "Classes/Entity/AchievementData.h"
#include "Classes/Entity/Ani.h"
#include "Classes/Entity/CommonData.h"
#include "Classes/Entity/GoldPromise.h"
#include "Classes/Entity/Item.h"
#include "Classes/Entity/ItemSubMenu.h"
#include "Classes/Entity/Lucky.h"
#include "Classes/Entity/MonsterList.h"
#include "Classes/Entity/RandomData.h"
#include "Classes/Entity/Role.h"
#include "Classes/Entity/SubMenuIds.h"

#include <array>
#include <ctime>
#include <optional>

/// What the reward or the video in progress belongs to.
enum ERewardSource : int
{
    /// The store or the hub has just opened.
    ERewardSource_None = 0,
    ERewardSource_SubMenu = 1,
    /// A treasure box or a dropped gift.
    ERewardSource_GiftBox = 2,
    /// The result screen's video that doubles the coins.
    ERewardSource_DoubleGold = 3,
    /// A mini-game, or the store's video.
    ERewardSource_Store = 4,
    /// The result screen has appeared, or the video offer has closed.
    ERewardSource_Ended = 6,
};

/// The days of the sign-in calendar.
inline constexpr int signInCalendarDays = 7;

/// One sample of how the device is being moved.
struct Acceleration
{
    double x = 0;
    double y = 0;
    double z = 0;
    double timestamp = 0;
};

/// The configuration, the stored progress, and what the screens hand to each other while the game runs.
/// `get` and `set` work on memory and `read` and `save` on the saved game, unless a comment says otherwise.
class Player : public engine::Ref
{
public:
    /// Saves the coins.
    ~Player() override;

    /// Builds the lists, reads the progress and credits the coins that the last run still owed.
    bool init();

    // ---- The configuration (Player.cpp)

    const CommonDataList* getCommonDataList() const { return _commonData.get(); }
    const ItemSubMenuList* getItemSubMenuList() const { return _subMenuEntries.get(); }
    const ItemList* getItemList() const { return _items.get(); }
    const AniList* getAniList() const { return _animations.get(); }
    const RoleList* getRoleList() const { return _roles.get(); }
    const RandomDataList* getRandomDataList() const { return _pools.get(); }
    const LuckyList* getLuckyDateList() const { return _luckyPrizes.get(); }
    const AchievementDataList* getAchieveDateList() const { return _achievements.get(); }

    /// The icon and the image of an `ItemSubMenu` entry; nothing when there is no such entry.
    std::optional<std::string> getIconResByID(int id) const;
    std::optional<std::string> getImageResByID(int id) const;
    /// The fields of an `Ani` record; nothing when there is no such record.
    std::optional<std::string> getFilePath(int id) const;
    std::optional<std::string> getAnimationName(int id) const;
    std::optional<std::string> getSktAtlas(int id) const;
    std::optional<int> getIsSkeletal(int id) const;

    // ---- Coins (PlayerGold.cpp)

    int getCurrGold() const { return _gold; }
    void setCurrGold(int gold) { _gold = gold; }
    void readTotalGoldSum();
    void saveTotalGoldSum();
    /// Adds earned coins and saves them. The total stops at the largest int.
    void earnGold(int amount);
    /// Saves that coins are owed, to be credited through the result. To tie them to a claim flag, save that
    /// flag in the same `SaveBatch`.
    [[nodiscard]] GoldPromise promiseGold(int amount);

    // ---- Rewards (PlayerRewards.cpp)

    /// At home pays coins at once; in the hub or a room asks the screen for a shower; elsewhere answers
    /// false.
    bool payByScene(int amount);
    /// Pays for the store's video, or tells the screen that asked for any other.
    void rewardVideo();
    /// Pays for a won mini-game.
    void jiesuan();
    /// Restarts the music of the current scene.
    void soundpl();
    /// Gives the one-time social gift, which is the same whatever the amount, and announces it soon after.
    void getfacebookgift(int amount);

    // ---- Progress (PlayerProgress.cpp)

    /// What is left in the shampoo, the conditioner and the face wash. Saving sets the count too.
    int getCurrXifaye() const { return _shampoo; }
    int getCurrHufasu() const { return _conditioner; }
    int getCurrXimiannai() const { return _faceWash; }
    void readItemSum();
    void saveItemSum_Xifaye(int count);
    void saveItemSum_Hufasu(int count);
    void saveItemSum_Ximiannai(int count);

    /// The `ItemSubMenu` id of the chosen house. Saving sets it too.
    int getCurrHouse() const { return _house; }
    void readCurrHouseID();
    void saveCurrHouseID(int id);

    /// Which rooms are open. The spa always is.
    bool getisUnlockMakeup() const { return _makeupOpen; }
    void setisUnlockMakeup(bool open) { _makeupOpen = open; }
    bool getisUnlockDress() const { return _dressOpen; }
    void setisUnlockDress(bool open) { _dressOpen = open; }
    bool getisUnlockCamera() const { return _cameraOpen; }
    void setisUnlockCamera(bool open) { _cameraOpen = open; }
    void readRoomLockStatus();
    void saveRoomLockStatus();
    /// Whether the mirror is open.
    void setisUnlockJingZi(bool open) { _mirrorOpen = open; }
    void readJingziLockStatus();
    void saveJingziLockStatus();

    /// Whether an `ItemSubMenu` entry is owned for good. These two work on the saved game.
    bool GetSubMenuItemStatusByID(int id) const;
    void SetSubMenuItemStatusByID(int id, bool owned);
    /// Whether a video has opened an entry for this run.
    bool GetVideoSubMenuItemStatusByID(int id) const;
    void SetVideoSubMenuItemStatusByID(int id, bool unlocked) { _videoUnlocks[id] = unlocked; }
    void initSubMenuItemStatus() { _videoUnlocks.clear(); }

    /// The girl who was chosen last; the first girl when the save names none of the three.
    int readroleid() const;
    void saveroleid(int role);

    /// A lucky prize reads as its own id once it has been won, and as 0 before. Saving counts it too.
    int readLuckyID(int id) const;
    void saveLuckyID(int id);
    /// Looks at every prize, so that a damaged one is reported; and marks them all as not won.
    void readLuckyALLID() const;
    void saveLuckyALLID();

    /// The sign-in calendar: the days signed, the time of the last, and whether chest 1 or 2 is taken.
    int readSignInDays() const;
    void saveSignInDays(int days);
    std::time_t readSigninDate() const;
    void saveSigninDate(std::time_t time);
    bool readIsGetSignInDays(int chest) const;
    void saveIsGetSignInDays(int chest, bool taken);

    /// Whether the gift for rating has been given, and whether the player never wants to be asked again.
    bool readLuckyRate() const;
    void saveLuckyRate(bool given);
    bool readIsIgnoreRate() const;
    void saveIsIgnoreRate(bool ignore);
    /// Whether the hub shows its house badge.
    bool readHometip() const;
    void saveHometip(bool shown);
    /// Whether the studio's zoom hint has done its job.
    bool readIsShowTiaojiaoAni() const;
    void saveIsShowTiaojiaoAni();

    // ---- Achievements (PlayerAchievements.cpp)

    /// Raises the counter of an `EAchievementType` by its own rule. Only the day count takes `value`.
    void saveAchievementID(int value, int type);
    /// The counter that an achievement watches; 0 when there is no such achievement.
    int readAchievementID(int number) const;
    /// 1 once its reward has been claimed.
    int readAchievementStutueID(int number) const;
    /// 1 once it has been announced.
    int readAchievementshow(int number) const;
    void saveAchievementshow(int number, int value);
    /// Looks at every claim, so that a damaged one is reported.
    void readAchievementALLID() const;
    /// Zeroes the claims and the counters, but only while no day has been counted.
    void saveAchievementALLID();

    // ---- The visit (PlayerVisit.cpp)

    EGameRoom getCurrRoomType() const { return _room; }
    void setCurrRoomType(EGameRoom room) { _room = room; }
    EGameRole getCurrRoleType() const { return _girl; }
    void setCurrRoleType(EGameRole girl) { _girl = girl; }
    /// The looks of the current girl, or null before one is chosen.
    const Role* getCurrRole() const { return _roles->getRoleByID(_girl); }
    /// The targets that are still on her.
    MonsterList* getMonsterList() const { return _monsters.get(); }
    void releaseMonsterList() { _monsters->releaseMonsterList(); }

    /// Her demand: the room, the `ItemSubMenu` entry, and whether she has got it.
    EGameRoom getRandomRoomID() const { return _demandedRoom; }
    void setRandomRoomID(EGameRoom room) { _demandedRoom = room; }
    int getRandomSubMenuID() const { return _demandedEntry; }
    void setRandomSubMenuID(int id) { _demandedEntry = id; }
    bool getisCompleteMission() const { return _demandMet; }
    void setisCompleteMission(bool met) { _demandMet = met; }

    /// How far a tool has got. An id that is no tool's is ignored, and reads as not used.
    EItemUseType getItemUse(int id) const;
    void setItemUse(int id, EItemUseType use);
    /// Adds to a tally of items, and tells whether that has run out.
    void setItemCount(int change);
    bool getAllItemUse() const { return _itemCount < 1; }
    /// Clears the tools' progress and the tally.
    void initUseArr();

    /// The shake test: the first sample is kept until it is stopped, and later ones are measured against it.
    void useAcc(const Acceleration& sample);
    void stopAcc() { _shakeReference.reset(); }
    bool isShake(const Acceleration& sample) const;

    // ---- What the screens tell each other

    ERewardSource getimNotification() const { return _rewardSource; }
    void setimNotification(ERewardSource source) { _rewardSource = source; }
    /// The coins of the last reward, for its message box.
    int getisglob() const { return _lastReward; }
    void setisglob(int gold) { _lastReward = gold; }
    /// The tag of the dropped gift that was tapped last.
    int getimlucky() const { return _giftTag; }
    void setimlucky(int tag) { _giftTag = tag; }
    /// Whether the video that is running was asked for by the store.
    bool getStoreis() const { return _storeVideo; }
    void setStoreis(bool asked) { _storeVideo = asked; }
    /// Whether the achievements screen is open.
    bool getAchieveis() const { return _achievementsOpen; }
    void setAchieveis(bool open) { _achievementsOpen = open; }
    /// Whether the house chooser is open.
    bool getHomeis() const { return _houseChooserOpen; }
    void setHomeis(bool open) { _houseChooserOpen = open; }
    /// Whether a room's result screen is up.
    bool getm_imgame() const { return _resultShowing; }
    void setm_imgame(bool showing) { _resultShowing = showing; }
    /// Whether the result screen hides its button to the make-up room.
    bool getjisuanis() const { return _resultFlag; }
    void setjisuanis(bool hides) { _resultFlag = hides; }
    /// Whether start has been tapped on the home screen, and no girl chosen since.
    bool getStaris() const { return _startTapped; }
    void setStaris(bool tapped) { _startTapped = tapped; }
    /// Whether today's sign-in is due.
    bool getimsign() const { return _signInDue; }
    void setimsign(bool due) { _signInDue = due; }
    /// Whether the hub shows the second of its two building pictures.
    bool getimhomeim() const { return _secondBuilding; }
    void setimhomeim(bool second) { _secondBuilding = second; }
    /// The visits of the hub that count towards the rate prompt; -1 after rating.
    int getCurrMoveInHouseSum() const { return _hubVisits; }
    void setCurrMoveInHouseSum(int visits) { _hubVisits = visits; }
    /// Whether the next room is to open with a whole-screen ad.
    bool getifchaping() const { return _popAdOwed; }
    void setifchaping(bool owed) { _popAdOwed = owed; }

private:
    friend class GoldPromise;

    int readCount(std::string_view key, ECommonDataID start) const;
    void payOwedGold(int amount);
    void closeHubScreens();
    static void updatecon();

    engine::Ptr<CommonDataList> _commonData;
    engine::Ptr<ItemSubMenuList> _subMenuEntries;
    engine::Ptr<ItemList> _items;
    engine::Ptr<AniList> _animations;
    engine::Ptr<RoleList> _roles;
    engine::Ptr<RandomDataList> _pools;
    engine::Ptr<LuckyList> _luckyPrizes;
    engine::Ptr<AchievementDataList> _achievements;
    engine::Ptr<MonsterList> _monsters;

    int _gold = 0;
    int _shampoo = 0;
    int _conditioner = 0;
    int _faceWash = 0;
    int _house = subMenuIds::none;
    bool _makeupOpen = false;
    bool _dressOpen = false;
    bool _cameraOpen = false;
    bool _mirrorOpen = false;
    bool _achievementFlag = false;
    std::map<int, bool> _videoUnlocks;

    EGameRoom _room = EGameRoom_Spa;
    EGameRole _girl = EGameRole_None;
    EGameRoom _demandedRoom = EGameRoom_None;
    int _demandedEntry = subMenuIds::none;
    bool _demandMet = false;
    std::array<EItemUseType, gameItemTypeCount> _itemUse{};
    int _itemCount = 0;
    std::optional<Acceleration> _shakeReference;

    ERewardSource _rewardSource = ERewardSource_SubMenu;
    int _lastReward = 0;
    int _giftTag = 0;
    bool _storeVideo = false;
    bool _achievementsOpen = false;
    bool _houseChooserOpen = false;
    bool _resultShowing = false;
    bool _resultFlag = false;
    bool _startTapped = false;
    bool _signInDue = false;
    bool _secondBuilding = false;
    int _hubVisits = 0;
    bool _popAdOwed = false;
};
