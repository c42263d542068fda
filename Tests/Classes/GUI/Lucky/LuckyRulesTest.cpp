#include "Classes/GUI/Form/Lucky/LuckyRules.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/Platform/Save.h"
#include "Engine/Storage/Store.h"
#include "Tests/GameSupport/GameTest.h"

#include <deque>

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

// Numbers given in advance: the uniform ones in turn, and for each whole number asked for its range is noted
// and the given pick, or else the lowest, answered.
struct ScriptedDice
{
    std::deque<float> uniforms;
    std::deque<int> picks;
    std::vector<std::pair<int, int>> ranges;

    LuckyDice dice()
    {
        return {
            .uniform =
                [this] {
                    EXPECT_FALSE(uniforms.empty()) << "a number more than was given";
                    if (uniforms.empty())
                        return 0.0f;
                    const float r = uniforms.front();
                    uniforms.pop_front();
                    return r;
                },
            .between =
                [this](int low, int high) {
                    ranges.emplace_back(low, high);
                    if (picks.empty())
                        return low;
                    const int pick = picks.front();
                    picks.pop_front();
                    return pick;
                },
        };
    }
};

/// A uniform number whose int(r x scale) is exactly `whole`.
float giving(int whole, int scale)
{
    return (float(whole) + 0.5f) / float(scale);
}

class LuckyRulesTest : public LaunchedGameTest
{
protected:
    static LuckyPrize item(int prize) { return {LuckyPrize::Item, LuckyRules::prizeItem(prize)}; }
    static LuckyPrize coins(int amount) { return {LuckyPrize::Coins, amount}; }

    static void afterFirstDraw(int prizesRecorded = 0)
    {
        saveBool("luckyOne", true);
        saveInt("count", prizesRecorded);
    }
};

} // namespace

TEST_F(LuckyRulesTest, TheFirstDrawEverGivesTheFirstPrizeThatCanBeWon)
{
    ScriptedDice scripted;
    EXPECT_EQ(LuckyRules::draw(scripted.dice()), item(1));
    EXPECT_TRUE(store().getBool("luckyOne"));
    EXPECT_TRUE(scripted.ranges.empty());

    // Once the first prizes are owned or recorded, the first draw passes over them.
    saveBool("luckyOne", false);
    player().SetSubMenuItemStatusByID(LuckyRules::prizeItem(1), true);
    saveInt("lucky2", 2);
    EXPECT_EQ(LuckyRules::draw(scripted.dice()), item(3));
}

// The last prize is never the first draw's, even when it is the only one left.
TEST_F(LuckyRulesTest, TheFirstDrawGivesAFewCoinsWhenOnlyTheLastPrizeIsLeft)
{
    const int n = LuckyRules::prizeCount();
    ASSERT_GE(n, 2);
    for (int prize = 1; prize < n; ++prize)
        player().SetSubMenuItemStatusByID(LuckyRules::prizeItem(prize), true);
    ScriptedDice scripted{.picks = {55}};
    EXPECT_EQ(LuckyRules::draw(scripted.dice()), coins(55));
    EXPECT_THAT(scripted.ranges, ElementsAre(Pair(40, 70)));
    EXPECT_TRUE(store().getBool("luckyOne"));
}

// After the first draw: a quarter of draws try for one prize, once; the rest, and every draw once 64 prizes
// are recorded, take coins from the bands.
TEST_F(LuckyRulesTest, LaterDrawsFollowTheChanceAndTheBands)
{
    const int n = LuckyRules::prizeCount();
    const struct
    {
        const char* what;
        int recorded;
        std::deque<float> uniforms;
        std::deque<int> picks;
        LuckyPrize prize;
        std::vector<std::pair<int, int>> ranges;
    } cases[] = {
        {"an item attempt at the edge", 63, {giving(24, 100)}, {5}, item(5), {{1, n}}},
        {"an owned prize gives a few coins", 0, {giving(0, 100)}, {1, 66}, coins(66), {{1, n}, {40, 70}}},
        {"a recorded prize gives a few coins", 0, {giving(0, 100)}, {2, 41}, coins(41), {{1, n}, {40, 70}}},
        {"no item attempt past the chance",
         0,
         {giving(25, 100), giving(4, 99)},
         {},
         coins(150),
         {{150, 300}}},
        {"coins only after 64 prizes", 64, {giving(5, 99)}, {}, coins(100), {{100, 150}}},
        {"the band of 14", 64, {giving(14, 99)}, {}, coins(100), {{100, 150}}},
        {"the band of 15", 64, {giving(15, 99)}, {}, coins(70), {{70, 100}}},
        {"the band of 34", 64, {giving(34, 99)}, {}, coins(70), {{70, 100}}},
        {"the band of 35", 64, {giving(35, 99)}, {}, coins(40), {{40, 70}}},
        {"r exactly 1 takes no item and the last band", 0, {1.0f, 1.0f}, {}, coins(40), {{40, 70}}},
    };
    player().SetSubMenuItemStatusByID(LuckyRules::prizeItem(1), true);
    saveInt("lucky2", 2);
    for (const auto& draw : cases)
    {
        SCOPED_TRACE(draw.what);
        afterFirstDraw(draw.recorded);
        ScriptedDice scripted{.uniforms = draw.uniforms, .picks = draw.picks};
        EXPECT_EQ(LuckyRules::draw(scripted.dice()), draw.prize);
        EXPECT_EQ(scripted.ranges, draw.ranges);
        EXPECT_TRUE(scripted.uniforms.empty());
    }
}
