/*
 * Checks what the player object keeps in memory, what it writes to the store and what it makes of
 * stored values that make no sense. Most tests follow one path: change something, launch again on
 * the same store and read it back, so that only what was really written survives. Values in the
 * store win over the configured starting values, and a launch without a usable stored count falls
 * back to those. The shake tests at the end touch no stored data.
 */
#include "Tests/GameSupport/GameTest.h"

#include <climits>

using namespace engine;
using namespace testing;
using namespace tests;

using Progress = LaunchedGameTest;

TEST_F(Progress, StartsFromTheConfiguredValues)
{
    replaceAsset("res/Config/commonData.json", R"([
        {"ID": 1, "DefaultValue": 11, "Price": 0}, {"ID": 2, "DefaultValue": 12, "Price": 0},
        {"ID": 3, "DefaultValue": 13, "Price": 0}, {"ID": 4, "DefaultValue": 14, "Price": 0}])");
    // A stored total of -1 counts as no total, so the configured 11 is used. A stored 0 is a real
    // amount and stays 0, as the first row of the table of saves further down shows.
    save["TotalGoldSum"] = -1;
    launch();
    EXPECT_EQ(player().getCurrGold(), 11);
    EXPECT_EQ(player().getCurrXifaye(), 12);
    EXPECT_EQ(player().getCurrXimiannai(), 13);
    EXPECT_EQ(player().getCurrHufasu(), 14);
    EXPECT_EQ(player().getCurrHouse(), -1);
    EXPECT_EQ(player().getCurrRole(), nullptr);
    EXPECT_FALSE(player().getisUnlockMakeup() || player().getisUnlockDress() || player().getisUnlockCamera());
}

TEST_F(Progress, AStartingValueThatIsMissingOrNegativeStartsFromNothing)
{
    // The two ways to end at 0 differ in what is reported. The negative value for gold is raised
    // to 0 silently, while the absent records 2 and 4 each cause an error that names the count
    // left without a start.
    replaceAsset("res/Config/commonData.json", R"([
        {"ID": 1, "DefaultValue": -11, "Price": 0}, {"ID": 3, "DefaultValue": 13, "Price": 0}])");
    save.clear();
    launch();
    EXPECT_EQ(player().getCurrGold(), 0);
    EXPECT_EQ(player().getCurrXifaye(), 0);
    EXPECT_EQ(player().getCurrXimiannai(), 13);
    EXPECT_EQ(player().getCurrHufasu(), 0);
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("\"XifayeSum\""), HasSubstr("\"HufasuSum\"")));
}

// A key that is renamed by mistake loses every player's progress, so each is spelt out here.
TEST_F(Progress, EachSaveWritesItsKeysInOneFlushAndOutlastsAKill)
{
    using Change = std::function<void(Player&)>;
    using Holds = std::function<bool(const Player&)>;
    // The rows share one store and build on each other, so their order matters. A flush holds only
    // values that changed: the dress row writes all four lock keys for the first time, and the
    // camera row after it writes "CameraLock" alone. Where a getter is given directly as the last
    // entry, its result is turned into a bool, so a number passes when it is not zero.
    const std::tuple<Change, StoredValues, Holds> saves[] = {
        {[](auto& p) { p.setCurrGold(0), p.saveTotalGoldSum(); },
         {{"TotalGoldSum", 0}},
         [](auto& p) { return p.getCurrGold() == 0; }},
        {[](auto& p) { p.saveItemSum_Xifaye(1); },
         {{"XifayeSum", 1}},
         [](auto& p) { return p.getCurrXifaye() == 1; }},
        {[](auto& p) { p.saveItemSum_Hufasu(2); },
         {{"HufasuSum", 2}},
         [](auto& p) { return p.getCurrHufasu() == 2; }},
        {[](auto& p) { p.saveItemSum_Ximiannai(3); },
         {{"XimiannaiSum", 3}},
         [](auto& p) { return p.getCurrXimiannai() == 3; }},
        {[](auto& p) { p.saveCurrHouseID(164); },
         {{"CurrHouseID", 164}},
         [](auto& p) { return p.getCurrHouse() == 164; }},
        {[](auto& p) { p.setisUnlockDress(true), p.saveRoomLockStatus(); },
         {{"MakeupLock", false}, {"DressLock", true}, {"CameraLock", false}, {"Achievement", false}},
         &Player::getisUnlockDress},
        {[](auto& p) { p.setisUnlockCamera(true), p.saveRoomLockStatus(); },
         {{"CameraLock", true}},
         &Player::getisUnlockCamera},
        {[](auto& p) { p.SetSubMenuItemStatusByID(41, true); },
         {{"SubmenuItem41", true}},
         [](auto& p) { return p.GetSubMenuItemStatusByID(41); }},
        {[](auto& p) { p.saveroleid(2); }, {{"role_id", 2}}, &Player::readroleid},
        {[](auto& p) { p.saveLuckyID(12); },
         {{"lucky12", 12}, {"count", 1}},
         [](auto& p) { return p.readLuckyID(12) == 12; }},
        {[](auto& p) { p.saveSignInDays(3); }, {{"SigninDays", 3}}, &Player::readSignInDays},
        {[](auto& p) { p.saveSigninDate(1'800'000'000); },
         {{"SigninDate", 1'800'000'000}},
         &Player::readSigninDate},
        {[](auto& p) { p.saveIsGetSignInDays(2, true); },
         {{"IsGetSigninDays2", true}},
         [](auto& p) { return p.readIsGetSignInDays(2); }},
        {[](auto& p) { p.saveLuckyRate(true); }, {{"LUCKY_RATE", true}}, &Player::readLuckyRate},
        {[](auto& p) { p.saveIsIgnoreRate(true); }, {{"IsIgnoreRate", true}}, &Player::readIsIgnoreRate},
        {[](auto& p) { p.saveHometip(true); }, {{"SHOW_TIP", true}}, &Player::readHometip},
        {[](auto& p) { p.saveIsShowTiaojiaoAni(); },
         {{"IsShowTiaojiaoAni", true}},
         &Player::readIsShowTiaojiaoAni},
        {[](auto& p) { p.saveAchievementshow(8, 1); },
         {{"Achievement_show8", 1}},
         [](auto& p) { return p.readAchievementshow(8) == 1; }},
    };
    for (const auto& [change, written, holds] : saves)
    {
        SCOPED_TRACE(written.begin()->first);
        change(player());
        // Exactly one flush is allowed, so a save that spreads its keys over two would fail here
        // even if the values were right.
        EXPECT_THAT(takeFlushes(), ElementsAre(written));
        launch();
        EXPECT_TRUE(holds(player()));
    }
}

TEST_F(Progress, WhatIsOnlySetDoesNotOutlastAKill)
{
    player().setCurrGold(500);
    player().setisUnlockMakeup(true);
    player().SetVideoSubMenuItemStatusByID(7, true);
    player().SetVideoSubMenuItemStatusByID(8, false);
    EXPECT_TRUE(player().GetVideoSubMenuItemStatusByID(7));
    EXPECT_FALSE(player().GetVideoSubMenuItemStatusByID(8));

    launch();
    // 300 is the amount from before the change; the 500 existed in memory only and is gone with
    // the old run.
    EXPECT_EQ(player().getCurrGold(), 300);
    EXPECT_FALSE(player().getisUnlockMakeup());
    EXPECT_FALSE(player().GetVideoSubMenuItemStatusByID(7));
}

TEST_F(Progress, ASaveCannotNameAGirlOrASignInDayThatIsNotThere)
{
    const struct
    {
        // A girl out of range falls back to 0, while the days are held between 0 and 7. So 3 is no
        // girl but a valid day, and INT_MAX gives girl 0 and day 7.
        int stored, girl, days;
    } saves[] = {{-1, 0, 0}, {2, 2, 2}, {3, 0, 3}, {INT_MAX, 0, 7}};
    for (const auto& [stored, girl, days] : saves)
    {
        store().setInt("role_id", stored);
        store().setInt("SigninDays", stored);
        EXPECT_EQ(player().readroleid(), girl) << stored;
        EXPECT_EQ(player().readSignInDays(), days) << stored;
    }
    // Each key is reported once a run, the first time that it reads as something else.
    EXPECT_THAT(errors.take(),
                ElementsAre(HasSubstr("\"role_id\" holds -1"), HasSubstr("\"SigninDays\" holds -1")));
}

TEST_F(Progress, EachAchievementCounterFollowsItsOwnRule)
{
    save["Achievement9"] = INT_MAX;
    launch();
    // The index is the type, and an empty entry means that nothing is stored. Type 1 keeps the
    // number passed in, 7; types 2 to 5 stop at 2; types 6 to 8 and 10 count all three calls. Type
    // 9 starts at INT_MAX and must stay there instead of overflowing.
    const std::optional<int> afterThreeCalls[] = {{}, 7, 2, 2, 2, 2, 3, 3, 3, INT_MAX, 3, {}};
    for (int type = 0; type < std::ssize(afterThreeCalls); ++type)
    {
        for (int call = 0; call < 3; ++call)
            player().saveAchievementID(7, type);
        EXPECT_EQ(savedInt("Achievement" + std::to_string(type)), afterThreeCalls[type]) << type;
    }
    EXPECT_EQ(player().readAchievementID(99), 0);
}

TEST_F(Progress, OnlyRealToolsHaveAny)
{
    // 0 and 44 are the two ends of the valid range. The numbers just outside it are ignored when
    // set and read as unused.
    for (const int id : {-1, 0, 44, 45})
    {
        player().setItemUse(id, EItemUseType_Complete);
        EXPECT_EQ(player().getItemUse(id), id == 0 || id == 44 ? EItemUseType_Complete : EItemUseType_None);
    }
    player().initUseArr();
    EXPECT_EQ(player().getItemUse(44), EItemUseType_None);
}

using Shake = LaunchedGameTest;

TEST_F(Shake, IsMeasuredAgainstTheFirstSample)
{
    // Without a reference sample nothing counts as a shake, however large the value.
    EXPECT_FALSE(player().isShake({.y = 5}));
    player().useAcc({.y = 0.5});
    // This second sample must not replace the first as the reference. Measured from 0.5, the
    // reading of -0.5 is 1.0 away and counts; measured from itself it would be no movement at all.
    player().useAcc({.y = -0.5});
    EXPECT_TRUE(player().isShake({.y = -0.5}));
    // Only y is compared: 1.3 is 0.8 away from 0.5, which is too little, and the large x changes
    // nothing.
    EXPECT_FALSE(player().isShake({.x = 5, .y = 1.3}));
    // Stopping forgets the reference, so the reading that was a shake a moment ago no longer is
    // one.
    player().stopAcc();
    EXPECT_FALSE(player().isShake({.y = -0.5}));
}
