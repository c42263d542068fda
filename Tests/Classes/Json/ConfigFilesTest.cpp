/*
 * Swaps config files for changed, broken or missing ones before a launch, then checks what the
 * config classes return and which errors they report. A bad file must leave the game running on an
 * empty value, with one report for it. The last tests leave the shipped files as they are and
 * check that their contents fit together.
 */
#include "Classes/Json/ConfigDataCenter.h"
#include "Tests/GameSupport/GameTest.h"

#include <rapidjson/document.h>

using namespace testing;
using namespace tests;

using ConfigFiles = GameTest;

TEST_F(ConfigFiles, AreReadOnceUntilTheyArePurged)
{
    replaceAsset("res/Config/Monster0.json", "[0]");
    replaceAsset("res/Config/Monster1.json", "[1]");
    launch();
    ConfigDataCenter& config = *ConfigDataCenter::instance();
    // An id without a file of its own, like 7 here and -1 below, reads Monster0.
    EXPECT_EQ(config.monster(7)[0].GetInt(), 0);
    EXPECT_EQ(config.monster(1)[0].GetInt(), 1);

    replaceAsset("res/Config/Monster0.json", "[10]");
    replaceAsset("res/Config/Monster1.json", "[11]");
    // The file has changed, but what was read before is still given out.
    EXPECT_EQ(config.monster(1)[0].GetInt(), 1);
    config.purgeMonster();
    // False because purgeMonster() has already let this file go and nothing is left to purge.
    EXPECT_FALSE(JsonReader::instance()->purge("res/Config/Monster1.json"));
    EXPECT_EQ(config.monster(1)[0].GetInt(), 11);
    // Monster0 outlives the purge: still the old 0, not the 10 that is now in the file.
    EXPECT_EQ(config.monster(-1)[0].GetInt(), 0);
}

TEST_F(ConfigFiles, ABadOneIsReportedOnceAndReadsAsEmpty)
{
    removeAsset("res/Config/Role.json");
    // The colon is missing. On the second line the parser meets the 1 at column 9, which is the
    // place the report names.
    replaceAsset("res/Config/commonData.json", "[\n  {\"ID\" 1}]");
    replaceAsset("res/Config/Item.json", "");
    // Nested so deeply that a parser recursing at each bracket could run out of stack; it has to
    // end in an ordinary error.
    replaceAsset("res/Config/Ani.json", std::string(500'000, '['));
    replaceAsset("res/Config/Achievement.json", "{}");
    launch();
    // The launch has already asked for this file, as its report stands before that of
    // Achievement.json. Asking again must add no second one.
    ConfigDataCenter::instance()->role();

    EXPECT_THAT(errors.take(),
                ElementsAre(HasSubstr("commonData.json: line 2, column 9"), HasSubstr("Item.json: line 1"),
                            HasSubstr("Ani.json: line 1"), HasSubstr("Role.json: no such file"),
                            HasSubstr("Achievement.json: expected an array"), HasSubstr("\"TotalGoldSum\""),
                            HasSubstr("\"XifayeSum\""), HasSubstr("\"HufasuSum\""),
                            HasSubstr("\"XimiannaiSum\"")));
    EXPECT_THAT(player().getAchieveDateList()->records(), IsEmpty());
    // The player still exists and can earn, even with nothing read from these files.
    EXPECT_EQ(player().getCurrGold(), 0);
    player().earnGold(5);
    EXPECT_EQ(player().getCurrGold(), 5);
}

TEST_F(ConfigFiles, TheMessageTextsAreAlwaysAnObject)
{
    // A wrong type, a syntax error and even an empty object each give one report, and callers
    // still get an object they can search.
    for (const char* broken : {"[]", "[3]", "{}", "["})
    {
        replaceAsset("res/Config/messageBox.json", broken);
        launch();
        const rapidjson::Value& texts = ConfigDataCenter::instance()->messageBox();
        EXPECT_TRUE(texts.IsObject() && texts.ObjectEmpty());
        EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("messageBox.json")));
    }
}

using ShippedConfig = LaunchedGameTest;

TEST_F(ShippedConfig, HasEveryMessageAndEveryGirl)
{
    const rapidjson::Value& texts = ConfigDataCenter::instance()->messageBox();
    for (const char* id : {"Item1", "Item2", "Item3", "Item4", "Item9", "Item10"})
        EXPECT_TRUE(texts.HasMember(id) && texts[id].IsString()) << id;

    for (const EGameRole girl : {EGameRole_Girl1, EGameRole_Girl2, EGameRole_Girl3})
    {
        player().setCurrRoleType(girl);
        ASSERT_NE(player().getCurrRole(), nullptr);
        EXPECT_LT(player().getCurrRole()->getEyeBallLeftPos().x,
                  player().getCurrRole()->getEyeBallRightPos().x);
    }
}

TEST_F(ShippedConfig, EveryAchievementCanBeReachedAndPays)
{
    // Eight launches on successive days and a hundred rounds of the other deeds build up the
    // progress that is compared below.
    for (int day = 1; day <= 8; ++day)
        launchOn(localTime(2027, 4, day));
    for (int visit = 0; visit < 100; ++visit)
    {
        for (const int type : {2, 3, 4, 6, 7, 8, 9})
            player().saveAchievementID(0, type);
    }

    for (int number = 1; number <= lastAchievement; ++number)
    {
        const AchievementData* record = player().getAchieveDateList()->getAchievementDataByID(number);
        ASSERT_NE(record, nullptr) << number;
        // The requirement must be above zero and no higher than the progress just made.
        EXPECT_THAT(record->getRequirement(), AllOf(Gt(0), Le(player().readAchievementID(number)))) << number;
        EXPECT_GT(record->getReward(), 0) << number;
    }
}
