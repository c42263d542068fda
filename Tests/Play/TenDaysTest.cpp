/*
 * Launches the program twice on each of ten dates against one save folder, and compares five saved
 * keys after each launch. The folder carries the counts from one launch to the next.
 */
#include "Tests/Support/TempFolder.h"
#include "Tools/Robot/Script/Robot.h"

#include <gtest/gtest.h>

namespace tests
{

using namespace robot;

// Each launch finds the store's videos used and another girl chosen, so that a reset shows.
TEST(TenDays, TheFirstEightAreCountedOnceEach)
{
    const TempFolder folder;
    const auto dateOf = [](int day, const char* time) {
        return parseDate(fmt::format("2027-03-{:02}T{}", 2 * day, time));
    };
    const auto dailyKeysOn = [&](std::time_t date) {
        return Robot({.setting = {.assets = LUMI_ASSETS, .date = date},
                      .save = folder / "save",
                      .presets = {{"UNVIDEO_NUM", 3}, {"role_id", 2}}})
            .play("print key TIME_DAY\nprint key Achievement1\nprint key TIME_JILU\nprint key "
                  "UNVIDEO_NUM\nprint key role_id");
    };

    for (int day = 1; day <= 10; ++day)
    {
        // Days are two dates apart and counting stops at 8: day 9 is 18 March, yet it expects 8,
        // 8, the time of 16 March 00:10, and the presets 3 and 2 untouched.
        const int counted = std::min(day, 8);
        const std::string count = fmt::format("{0}\n{0}\n{1}\n", counted, dateOf(counted, "00:10"));
        EXPECT_EQ(dailyKeysOn(dateOf(day, "00:10")), count + (day <= 8 ? "10\n0" : "3\n2")) << "day " << day;
        EXPECT_EQ(dailyKeysOn(dateOf(day, "23:50")), count + "3\n2") << "later on day " << day;
    }
}

} // namespace tests
