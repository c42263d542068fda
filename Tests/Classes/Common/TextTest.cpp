/*
 * Pins down how the text helpers read numbers, geometry and lists, edit strings, fill fixed
 * buffers and format times, mostly at the edges: null, empty, cut off or overflowing input. Most
 * tests go through tables of a text and its expected value. Only the time tests need a game, since
 * the current time comes from its clock.
 */
#include "Classes/Common/Kiv_str/KivCString.h"
#include "Classes/Common/Kiv_str/KivString.h"
#include "Classes/Common/Kiv_str/KivUtils.h"
#include "Tests/GameSupport/GameTest.h"

#include <climits>

using namespace engine;
using namespace kiv;
using namespace testing;
using namespace tests;

TEST(Text, NumbersAreReadFromTheStart)
{
    // Leading blanks and a plus are skipped and reading stops at the first character that does not
    // fit. A leading zero does not mean octal, and a number too large is held at INT_MAX.
    const std::pair<const char*, int> integers[] = {{"-7", -7},
                                                    {" \t+12px", 12},
                                                    {"x1", 0},
                                                    {"", 0},
                                                    {nullptr, 0},
                                                    {"010", 10},
                                                    {"99999999999999999999", INT_MAX}};
    for (const auto& [text, value] : integers)
        EXPECT_EQ(KivCString::string2Int(text), value);

    const std::pair<const char*, double> decimals[] = {{"12", 12}, {"-1.25", -1.25}, {"+.5", 0.5},
                                                       {"3.", 3},  {".", 0},         {"", 0}};
    for (const auto& [text, value] : decimals)
        EXPECT_EQ(KivString::string2Double(text), value) << text;

    EXPECT_EQ(KivString::int2String(INT_MIN), "-2147483648");
    // Four decimals, with no exponent however large the number.
    EXPECT_EQ(KivString::double2String(1234567890.5), "1234567890.5000");
}

TEST(Text, GeometryKeepsZeroWhereItCannotBeRead)
{
    // Numbers after the first unreadable one are dropped too: "{1,x,3,4}" keeps only the 1.
    // Without an opening brace nothing is read, while a missing closing one does no harm in "{".
    const std::pair<const char*, Rect> boxes[] = {{"{0,-5,100,50.5}", {0, -5, 100, 50.5}},
                                                  {"{ 1, +2e1}", {1, 20, 0, 0}},
                                                  {"{5}", {5, 0, 0, 0}},
                                                  {"{1,x,3,4}", {1, 0, 0, 0}},
                                                  {"{1,nan,3,4}", {1, 0, 0, 0}},
                                                  {"1,2", {}},
                                                  {"{", {}},
                                                  {nullptr, {}}};
    for (const auto& [text, box] : boxes)
    {
        EXPECT_EQ(KivUtils::toRect(text), box) << PrintToString(text);
        // The same text read as a point gives the first two numbers.
        EXPECT_EQ(KivUtils::toPoint(text), box.origin) << PrintToString(text);
    }
}

TEST(Text, ListsStandBetweenBraces)
{
    // An empty field counts as 0, so "{1,}" has two numbers, yet "{}" has none. The closing brace
    // may be missing, and what follows it is ignored.
    const std::pair<const char*, std::vector<int>> lists[] = {{"{36,41,40}", {36, 41, 40}},
                                                              {"{-1}", {-1}},
                                                              {"{3,,12}", {3, 0, 12}},
                                                              {"{ 4, 5}6", {4, 5}},
                                                              {"{1,2", {1, 2}},
                                                              {"{1,}", {1, 0}},
                                                              {"{}", {}},
                                                              {"1,2", {}},
                                                              {"", {}}};
    for (const auto& [text, numbers] : lists)
        EXPECT_EQ(KivUtils::SplitStringToInt(text, ","), numbers) << text;
    // The separator may be longer than one character, and an empty one leaves the text in one
    // piece.
    EXPECT_THAT(KivUtils::SplitStringToFloat("{0.5--2}", "--"), ElementsAre(0.5f, 2));
    EXPECT_THAT(KivUtils::SplitString("{ab}", ""), ElementsAre("ab"));
}

TEST(Text, EditsTouchOnlyWhatTheyName)
{
    // Inserted text is not searched again; otherwise the "a" in "ba" would be replaced without
    // end.
    EXPECT_EQ(KivString::replace("aa", "a", "ba"), "baba");
    EXPECT_EQ(KivString::replace("aa", "", "b"), "aa");
    // Only spaces are trimmed: the tab stays, and it shields nothing but itself.
    EXPECT_EQ(KivString::trim("  a b\t "), "a b\t");
    EXPECT_EQ(KivString::ltrim("   "), "");
    EXPECT_EQ(KivString::rtrim("   "), "");
    // The characters next to a and z in ASCII, and a byte beyond ASCII, must stay as they are.
    EXPECT_EQ(KivString::toUpper("`az{\xe9"), "`AZ{\xe9");

    std::string text = " @AZ[ ";
    // Both calls change the string they are given, so text itself ends up trimmed and in lower
    // case.
    KivString::toLower(KivString::trim(text));
    EXPECT_EQ(text, "@az[");
}

TEST(Text, BuffersAreTerminatedAndNeverOverrun)
{
    char buffer[] = "xxxxxx";
    // With a size of 0 there is no room even for the terminator, so nothing is written.
    KivCString::toUpper(buffer, 0, "abc");
    EXPECT_STREQ(buffer, "xxxxxx");
    // The full result "bb-bb" is cut to three characters and a terminator to fit the size of 4,
    // and the two characters behind it are untouched.
    KivCString::replace(buffer, 4, "a-a", "a", "bb");
    EXPECT_EQ(std::string(buffer, 6), std::string("bb-\0xx", 6));
    KivCString::trim(buffer, sizeof buffer, nullptr);
    EXPECT_STREQ(buffer, "");

    EXPECT_TRUE(KivCString::isEndsWidth("a.png", ".png"));
    EXPECT_FALSE(KivCString::isEndsWidth("png", ".png"));
}

using TimeText = GameTest;

TEST_F(TimeText, HasTwoDigitsToAField)
{
    const auto clock = [](float seconds) {
        return KivUtils::toStringForHourTime(seconds) + KivUtils::toStringForMinuteTime(seconds) +
               KivUtils::toStringForSecondTime(seconds);
    };
    // 7149.9 seconds are 1 h, 59 min and 9 s: the fraction is dropped, not rounded.
    EXPECT_EQ(clock(3600 + 59 * 60 + 9.9f), "015909");
    EXPECT_EQ(clock(-4000), "000000");

    launchOn(localTime(2027, 3, 4, 5, 6));
    EXPECT_EQ(KivUtils::getcurrTime(), "20270304050600");
}
