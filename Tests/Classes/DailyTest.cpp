/*
 * Checks what the first launch on a new local day does to the saved values. The tests set the
 * save, launch the game at chosen dates and compare counters, or count how often the save was
 * flushed. The save is kept between launches of a test, so each launch builds on the ones before.
 */
#include "Tests/GameSupport/GameTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

class Daily : public GameTest
{
protected:
    /// The flushes since last asked, but for the logo's note of this run's videos, which every launch makes.
    std::vector<StoredValues> takeDailyFlushes()
    {
        std::vector<StoredValues> flushes = takeFlushes();
        // Only a flush that holds this key alone is dropped; one that writes it along with others
        // still counts.
        std::erase_if(flushes, [](const StoredValues& flush) {
            return flush.size() == 1 && flush.contains("UNVIDEO");
        });
        return flushes;
    }
};

} // namespace

TEST_F(Daily, CountsTheFirstEightDaysAndNoMore)
{
    for (int day = 1; day <= 10; ++day)
    {
        SCOPED_TRACE(day);
        // Set anew before each launch: a counted day turns the two values into 10 and 0, and from
        // the ninth on they must stay 3 and 2.
        save["UNVIDEO_NUM"] = 3;
        save["role_id"] = 2;
        launchOn(localTime(2027, 3, 3 * day));

        const int counted = std::min(day, 8);
        EXPECT_EQ(savedInt("TIME_DAY"), counted);
        EXPECT_EQ(savedInt("Achievement1"), counted);
        // The date stops with the count: from the eighth launch on it stays at 24 March.
        EXPECT_EQ(savedInt("TIME_JILU"), localTime(2027, 3, 3 * counted));
        EXPECT_EQ(savedInt("UNVIDEO_NUM"), day <= 8 ? 10 : 3);
        EXPECT_EQ(savedInt("role_id"), day <= 8 ? 0 : 2);
    }
}

TEST_F(Daily, RunsOncePerLocalDayAndInOneFlush)
{
    // The second year is beyond what a signed int of seconds holds.
    for (const int year : {2027, 2040})
    {
        launchOn(localTime(year, 3, 1, 0, 30));
        EXPECT_THAT(takeDailyFlushes(), SizeIs(1));
        launchOn(localTime(year, 3, 1, 23, 59));
        EXPECT_THAT(takeDailyFlushes(), IsEmpty());
        // One minute after the launch before, but a new day.
        launchOn(localTime(year, 3, 2, 0, 0));
        EXPECT_THAT(takeDailyFlushes(), SizeIs(1));
        // The same day and month a year later must count as new, so the year matters too.
        launchOn(localTime(year + 1, 3, 2));
        EXPECT_THAT(takeDailyFlushes(), SizeIs(1));
    }
    // Three counted days in each of the two rounds.
    EXPECT_EQ(savedInt("TIME_DAY"), 6);
}

TEST_F(Daily, OnlyTheFirstDayZeroesTheAchievements)
{
    const StoredValues progress{{"Achievement6", 4}, {"Achievement10", 4}, {"Achievement_stute22", 1}};
    save = progress;
    launchOn(localTime(2027, 3, 1));
    EXPECT_EQ(savedInt("Achievement6"), 0);
    EXPECT_EQ(savedInt("Achievement_stute22"), 0);
    EXPECT_EQ(savedInt("Achievement10"), 4) << "no achievement watches this counter";

    // The first day zeroed these, so they are put back to show that neither the second day nor the
    // save of achievements touches them.
    for (const auto& [key, value] : progress)
        save[key] = value;
    launchOn(localTime(2027, 3, 2));
    player().saveAchievementALLID();
    EXPECT_THAT(save, IsSupersetOf(progress));
}
