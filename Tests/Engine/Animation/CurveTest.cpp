/*
 * Parses short key lists into curves of numbers, points and colours and checks the value at one
 * moment of each.
 */
#include "Engine/Animation/Curve.h"

#include "Tests/Support/Matchers.h"

namespace tests
{

using namespace engine;

namespace
{

template <class T>
Curve<T> curveOf(const std::string& keys)
{
    return Curve<T>::parse(Json::parse("{\"keys\": " + keys + "}"), "keys");
}

} // namespace

TEST(CurveTest, GivesTheValueBeforeBetweenAndAfterItsKeys)
{
    // The value that a curve starts from at time 0 when its first key comes later: with a key of
    // 30 at time 2, time 1 gives 20, halfway from 10.
    constexpr float rest = 10;
    const struct
    {
        const char* keys;
        float time;
        float value;
    } cases[] = {
        {"7", 3, 7},
        {"[[2, 30]]", 1, 20},
        {"[[2, 30]]", 5, 30},
        {"[[0, 0], [1, 8], [3, 4]]", 2, 6},
        {"[[0, 0], [1, 8], [1, 100], [2, 0]]", 1, 100},
        {R"([[0, 0], [1, 8, "step"]])", 0.99f, 0},
        {R"([[0, 0], [1, 8, "step"]])", 1, 8},
        {R"([[0, 0], [1, 8, "in"], [2, 0]])", 0.5f, 2},
        {R"([[0, 0], [1, 8, "in"], [2, 0]])", 1.5f, 4},
        {R"([[0, 0], [1, 8, "smooth"]])", 0.75f, 7},
    };
    for (const auto& each : cases)
        EXPECT_FLOAT_EQ(curveOf<float>(each.keys).at(each.time, rest), each.value) << each.keys;
}

TEST(CurveTest, TellsAPointFromAListOfKeys)
{
    EXPECT_THAT(curveOf<Vec2>("[1, 5]").at(0, {}), IsAt(1, 5));
    EXPECT_THAT(curveOf<Vec2>("[[1, [4, 8]]]").at(0.5f, {}), IsAt(2, 4));
}

TEST(CurveTest, AColourThatOvershootsDoesNotWrapRound)
{
    EXPECT_EQ(curveOf<Color>(R"([[1, "#ff0000", "backOut"]])").at(0.7f, blue), red);
}

} // namespace tests
