#include "Classes/Entity/EntityMgr.h"
#include "Classes/StoredKeys.h"
#include "Tests/GameSupport/GameTest.h"
#include "Tools/Robot/Script/Monkey.h"
#include "Tools/Robot/Script/Words.h"

#include <fmt/format.h>

#include <climits>

namespace tests
{

using namespace testing;
using namespace engine;

namespace
{

constexpr int acts = 300;

// A player of a few days, on the day she last played, so that launching changes nothing of hers.
StoredValues aPlayersSave()
{
    return {
        {"TotalGoldSum", 2400},
        {"XifayeSum", 3},
        {"HufasuSum", 1},
        {"XimiannaiSum", 4},
        {"TIME_DAY", 4},
        {"TIME_JILU", int(robot::parseDate("2027-03-01T08:00"))},
        {"UNVIDEO_NUM", 7},
        {"SigninDays", 3},
        {"SigninDate", int(robot::parseDate("2027-02-28T08:00"))},
        {"IsGetSigninDays1", true},
        {"role_id", 1},
        {"MakeupLock", true},
        {"DressLock", true},
        {"MakeupAction", true},
        {"DressAction", true},
        {"CurrHouseID", 163},
        {"SubmenuItem163", true},
        {"SubmenuItem96", true},
        {"SubmenuItem115", true},
        {"SubmenuItem2", true},
        {"Achievement1", 4},
        {"Achievement2", 2},
        {"Achievement6", 3},
        {"Achievement_stute1", 1},
        {"Achievement_show1", 1},
        {"IS_MUSIC_ON", true},
        {"IS_SOUND_ON", false},
    };
}

/// When the game finds out that a stored value is absurd.
enum class Found
{
    /// At the launch, which reads it.
    AtLaunch,
    /// Where a screen reads it, which the monkey may or may not reach.
    WhereRead,
    /// Never: a count that is only compared, or a time, reads as some state that a player could be in.
    Never,
};

enum class Rewrites
{
    Nothing,
    /// A last day of play is one that the daily block counts from.
    TheDay,
    /// A debt is paid.
    TheCoins,
};

struct Absurdity
{
    const char* key;
    StoredValue value;
    Found found = Found::AtLaunch;
    /// What the game's own rules then write, as they would for any other value.
    Rewrites rewrites = Rewrites::Nothing;
};

bool mayBeRewritten(const std::string& key, Rewrites rewrites)
{
    if (rewrites == Rewrites::TheDay)
        return key == "TIME_DAY" || key == "UNVIDEO_NUM" || key == "role_id" || key == "Achievement1";
    return rewrites == Rewrites::TheCoins && key == "TotalGoldSum";
}

void PrintTo(const Absurdity& absurdity, std::ostream* out)
{
    *out << absurdity.key << " = "
         << std::visit([](auto value) { return fmt::to_string(value); }, absurdity.value);
}

} // namespace

class AbsurdSave : public GameTest, public WithParamInterface<Absurdity>
{
protected:
    AbsurdSave() { logoStaysUp = false; }
};

// A stored key that holds what no game of ours would have written, or a value of the wrong type: the game
// launches and plays on, says which key it could not use, and writes nothing over the player's other keys.
TEST_P(AbsurdSave, IsReportedAndHarmsNothingElse)
{
    const auto& [key, value, found, rewrites] = GetParam();
    const StoredValues before = aPlayersSave();
    save = before;
    save.insert_or_assign(key, value);
    launch();
    game->wait(4);

    for (const auto& [other, kept] : before)
    {
        if (other != key && !mayBeRewritten(other, rewrites))
        {
            EXPECT_EQ(save.at(other), kept) << other;
        }
    }

    bool reported = false;
    robot::Monkey monkey(*game, 7);
    for (int act = 1; act <= acts; ++act)
    {
        for (const std::string& error : errors.take())
        {
            EXPECT_THAT(error, HasSubstr(fmt::format("\"{}\"", key))) << "after act " << act;
            reported = true;
        }
        monkey.act();
        ASSERT_GE(player().getCurrGold(), 0) << "after act " << act;
    }
    for (const std::string& error : errors.take())
        EXPECT_THAT(error, HasSubstr(fmt::format("\"{}\"", key)));
    if (found != Found::WhereRead)
    {
        EXPECT_EQ(reported, found == Found::AtLaunch);
    }
}

constexpr Found read = Found::WhereRead;
constexpr Found never = Found::Never;

INSTANTIATE_TEST_SUITE_P(
    EachKey, AbsurdSave,
    Values(Absurdity{"TotalGoldSum", -250}, Absurdity{"TotalGoldSum", INT_MIN},
           Absurdity{"TotalGoldSum", 12.5f}, Absurdity{"TotalGoldSum", true},
           Absurdity{"TotalGoldSum", INT_MAX, never}, Absurdity{"OwedGold", -40},
           Absurdity{"OwedGold", INT_MAX, never, Rewrites::TheCoins}, Absurdity{"OwedGold", true},
           Absurdity{"XifayeSum", -9}, Absurdity{"XifayeSum", INT_MAX, never}, Absurdity{"HufasuSum", false},
           Absurdity{"CurrHouseID", -7}, Absurdity{"CurrHouseID", 9999}, Absurdity{"CurrHouseID", 2},
           Absurdity{"CurrHouseID", 1.5f}, Absurdity{"role_id", -3, read}, Absurdity{"role_id", 3, read},
           Absurdity{"role_id", INT_MAX, read}, Absurdity{"role_id", true, read},
           Absurdity{"SigninDays", -2, read}, Absurdity{"SigninDays", 40, read},
           Absurdity{"SigninDays", INT_MIN, read}, Absurdity{"SigninDays", 2.5f, read},
           Absurdity{"SigninDate", -1, never}, Absurdity{"SigninDate", INT_MAX, never},
           Absurdity{"SigninDate", 0.5f, read}, Absurdity{"TIME_DAY", -5}, Absurdity{"TIME_DAY", INT_MAX},
           Absurdity{"TIME_DAY", false}, Absurdity{"TIME_JILU", INT_MIN, never, Rewrites::TheDay},
           Absurdity{"TIME_JILU", true, Found::AtLaunch, Rewrites::TheDay},
           Absurdity{"UNVIDEO_NUM", -1, read}, Absurdity{"UNVIDEO_NUM", INT_MAX, read},
           Absurdity{"Achievement1", INT_MIN, never}, Absurdity{"Achievement6", INT_MAX, never},
           Absurdity{"Achievement6", 0.5f, read}, Absurdity{"Achievement_stute1", -1, never},
           Absurdity{"Achievement_stute2", 5, never}, Absurdity{"Achievement_stute3", 2.0f},
           Absurdity{"Achievement_show3", 2.0f, read}, Absurdity{"count", INT_MAX, never},
           Absurdity{"lucky3", -3, never}, Absurdity{"lucky4", 0.5f}, Absurdity{"Daoju_fan", INT_MIN, never},
           Absurdity{"MakeupLock", 12}, Absurdity{"CameraLock", 0.25f}, Absurdity{"SubmenuItem164", 3, read},
           Absurdity{"IS_MUSIC_ON", 2}, Absurdity{"IS_SOUND_ON", 1.0f}, Absurdity{"FACEBOOK_GIFT", -1, read},
           Absurdity{"NEWHOUSE_DONG", 4, read}),
    [](const TestParamInfo<Absurdity>& absurdity) {
        return fmt::format("{}_{}", absurdity.param.key, absurdity.index);
    });

} // namespace tests
