#include "Classes/Entity/EntityMgr.h"
#include "Classes/StoredKeys.h"
#include "Engine/Core/Random.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Robot/Script/Robot.h"
#include "Tools/Robot/Script/Sight.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <optional>
#include <set>

namespace tests
{

using namespace robot;
using namespace engine;

namespace
{

/// What a player keeps when the game is killed: the coins, counting those still on their way in a shower or
/// a flight, what she owns, the rooms that are open, her house and the bottles of the spa.
struct Holdings
{
    int coins = 0;
    std::set<int> owned;
    bool makeupOpen = false, dressOpen = false, cameraOpen = false;
    int house = -1;
    int shampoo = 0, conditioner = 0, faceWash = 0;

    bool operator==(const Holdings&) const = default;
};

void PrintTo(const Holdings& held, std::ostream* out)
{
    *out << fmt::format("{} coins, owns {}, rooms {}{}{}, house {}, bottles {} {} {}", held.coins,
                        fmt::join(held.owned, " "), held.makeupOpen, held.dressOpen, held.cameraOpen,
                        held.house, held.shampoo, held.conditioner, held.faceWash);
}

Holdings holdingsOf(const Store& store)
{
    const Player& self = player();
    Holdings held{.coins = self.getCurrGold() + std::max(store.getInt(keys::owedGold), 0),
                  .makeupOpen = self.getisUnlockMakeup(),
                  .dressOpen = self.getisUnlockDress(),
                  .cameraOpen = self.getisUnlockCamera(),
                  .house = self.getCurrHouse(),
                  .shampoo = self.getCurrXifaye(),
                  .conditioner = self.getCurrHufasu(),
                  .faceWash = self.getCurrXimiannai()};
    for (const auto& [id, entry] : self.getItemSubMenuList()->records())
    {
        if (store.getBool(keys::ownedEntry(id)))
            held.owned.insert(id);
    }
    return held;
}

// How a stretch of play begins after a launch, on the way to what pays and what is bought: the title, with
// its store and its settings; the calendar, whose chests shower coins; on, past the calendar and the girl
// chooser, into the hub, where a house is given and cards are drawn; or further, into a room that is open.
// What a launch has done already is not there to touch again.
enum class Road
{
    Title,
    Calendar,
    Hub,
    Room,
};

void setOut(Robot& robot, Road road, Random& dice)
{
    robot.play("wait 4");
    if (road == Road::Title)
        return;
    robot.play("tap Panel_star\nwait 2");
    if (road == Road::Calendar)
        return;
    for (const auto& [name, wait] : {std::pair{"Button_get", 6}, {"Image_close", 2}, {"Image_house2", 8}})
    {
        if (isInSight(name))
            robot.play(fmt::format("tap {}\nwait {}", name, wait));
    }
    if (road == Road::Hub)
        return;
    constexpr const char* rooms[] = {"Image_spa", "Image_makeup", "Image_dresseup", "Image_photo"};
    const char* room = rooms[dice.between(0, int(std::size(rooms)) - 1)];
    if (isInSight(room))
        robot.play(fmt::format("tap {}\nwait 6", room));
}

constexpr int killsPerSeed = 10;
constexpr int mostActs = 120;
// Long enough for a whole coin shower.
constexpr int mostFramesAfter = 240;

struct Life
{
    std::uint64_t seed;
    /// The first of its launches reads this.
    StoredValues presets;
};

void PrintTo(const Life& life, std::ostream* out)
{
    *out << "seed " << life.seed;
}

} // namespace

class Kill : public testing::TestWithParam<Life>
{
protected:
    TempFolder folder;
};

// Each launch plays a while and is killed at a moment that the dice pick: in the middle of a shower, a
// flight, a purchase's popup or a room. The next launch opens the save and finds exactly what had been
// earned: the coins still owed are paid then, and nothing is lost or paid twice.
TEST_P(Kill, AtAnyMomentLosesAndDoublesNothing)
{
    const Life& life = GetParam();
    Random dice(life.seed);
    std::optional<Holdings> earned;
    for (int kill = 0; kill <= killsPerSeed; ++kill)
    {
        const std::uint64_t seed = life.seed * 100 + std::uint64_t(kill);
        Robot robot({.setting = {.assets = LUMI_ASSETS, .seed = seed, .date = parseDate("2027-03-01T10:00")},
                     .save = folder / "save.db",
                     .presets = kill == 0 ? life.presets : StoredValues{}});
        const Store& store = robot.game().store();
        if (earned)
        {
            ASSERT_EQ(store.getInt(keys::owedGold), 0) << "after kill " << kill;
            ASSERT_EQ(holdingsOf(store), *earned) << "after kill " << kill;
            ASSERT_FALSE(std::filesystem::exists(folder / "save.db.damaged-1")) << "after kill " << kill;
        }
        if (kill == killsPerSeed)
            break;

        setOut(robot, Road(dice.between(int(Road::Title), int(Road::Room))), dice);
        const int acts = dice.between(0, mostActs);
        for (int act = 0; act < acts; ++act)
        {
            robot.play("monkey 1");
            // Coins on their way are the moments that matter most: now and then the kill comes in one.
            if (store.getInt(keys::owedGold) > 0 && dice.between(0, 1) == 0)
                break;
        }
        for (int frames = dice.between(0, mostFramesAfter); frames > 0; --frames)
        {
            robot.game().step();
            if (store.getInt(keys::owedGold) > 0 && dice.between(0, 9) == 0)
                break;
        }
        earned = holdingsOf(store);
    }
}

const StoredValues bothChestsDue{{"TotalGoldSum", 9000}, {"SigninDays", 6}, {"SigninDate", 0}};
const StoredValues firstChestDue{{"TotalGoldSum", 9000}, {"SigninDays", 1}, {"SigninDate", 0}};
const StoredValues everyRoomOpen{{"TotalGoldSum", 20000}, {"MakeupLock", true},   {"DressLock", true},
                                 {"CameraLock", true},    {"MakeupAction", true}, {"DressAction", true},
                                 {"CameraAction", true}};
const StoredValues signedEveryDay{{"TotalGoldSum", 20000}, {"SigninDays", 7}, {"MakeupLock", true}};
const StoredValues fewCoinsAndAChest{
    {"TotalGoldSum", 300}, {"SigninDays", 6}, {"SigninDate", 0}, {"MakeupLock", true}};

// Half the lives start fresh, half as players with coins to spend, rooms open or chests waiting in the
// calendar.
INSTANTIATE_TEST_SUITE_P(
    OverSeeds, Kill,
    testing::Values(Life{1}, Life{2}, Life{3}, Life{4}, Life{5}, Life{6}, Life{7}, Life{8}, Life{9}, Life{10},
                    Life{11, bothChestsDue}, Life{12, bothChestsDue}, Life{13, firstChestDue},
                    Life{14, firstChestDue}, Life{15, everyRoomOpen}, Life{16, everyRoomOpen},
                    Life{17, signedEveryDay}, Life{18, signedEveryDay}, Life{19, fewCoinsAndAChest},
                    Life{20, fewCoinsAndAChest}),
    [](const testing::TestParamInfo<Life>& life) { return fmt::format("Life{}", life.param.seed); });

} // namespace tests
