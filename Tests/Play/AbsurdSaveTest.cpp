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

struct Absurdity
{
    const char* key;
    StoredValue value;
};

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
    const auto& [key, value] = GetParam();
    const StoredValues before = aPlayersSave();
    save = before;
    save.insert_or_assign(key, value);
    launch();
    game->wait(4);

    for (const auto& [other, kept] : before)
    {
        if (other != key)
        {
            EXPECT_EQ(save.at(other), kept) << other;
        }
    }

    robot::Monkey monkey(*game, 7);
    for (int act = 1; act <= acts; ++act)
    {
        monkey.act();
        ASSERT_GE(player().getCurrGold(), 0) << "after act " << act;
        for (const std::string& error : errors.take())
            EXPECT_THAT(error, HasSubstr(key)) << "after act " << act;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachKey, AbsurdSave,
    Values(Absurdity{"TotalGoldSum", -250}, Absurdity{"TotalGoldSum", INT_MIN},
           Absurdity{"TotalGoldSum", INT_MAX}, Absurdity{"TotalGoldSum", 12.5f}, Absurdity{"OwedGold", -40},
           Absurdity{"OwedGold", INT_MAX}, Absurdity{"OwedGold", true}, Absurdity{"XifayeSum", -9},
           Absurdity{"XifayeSum", INT_MAX}, Absurdity{"HufasuSum", false}, Absurdity{"CurrHouseID", -7},
           Absurdity{"CurrHouseID", 9999}, Absurdity{"CurrHouseID", 2}, Absurdity{"CurrHouseID", 1.5f},
           Absurdity{"role_id", -3}, Absurdity{"role_id", 3}, Absurdity{"role_id", INT_MAX},
           Absurdity{"role_id", true}, Absurdity{"SigninDays", -2}, Absurdity{"SigninDays", 40},
           Absurdity{"SigninDays", INT_MIN}, Absurdity{"SigninDate", -1}, Absurdity{"SigninDate", INT_MAX},
           Absurdity{"SigninDate", 0.5f}, Absurdity{"TIME_DAY", -5}, Absurdity{"TIME_DAY", INT_MAX},
           Absurdity{"TIME_JILU", INT_MIN}, Absurdity{"TIME_JILU", true}, Absurdity{"UNVIDEO_NUM", -1},
           Absurdity{"UNVIDEO_NUM", INT_MAX}, Absurdity{"Achievement1", INT_MIN},
           Absurdity{"Achievement6", INT_MAX}, Absurdity{"Achievement_stute1", -1},
           Absurdity{"Achievement_stute2", 5}, Absurdity{"Achievement_show3", 2.0f},
           Absurdity{"count", INT_MAX}, Absurdity{"lucky3", -3}, Absurdity{"luckyOne", 7.0f},
           Absurdity{"Daoju_fan", INT_MIN}, Absurdity{"MakeupLock", 12}, Absurdity{"CameraLock", 0.25f},
           Absurdity{"SubmenuItem164", 3}, Absurdity{"IS_MUSIC_ON", 2}, Absurdity{"IS_SOUND_ON", 1.0f},
           Absurdity{"FACEBOOK_GIFT", -1}, Absurdity{"NEWHOUSE_DONG", 4}),
    [](const TestParamInfo<Absurdity>& absurdity) {
        return fmt::format("{}_{}", absurdity.param.key, absurdity.index);
    });

} // namespace tests
