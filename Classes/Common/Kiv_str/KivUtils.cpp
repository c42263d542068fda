/*
 * Parses braced text into geometry and lists, and formats times. Geometry goes through
 * `numbersIn`, which fills an array of fixed length and leaves 0 where reading stops. Lists are
 * first cut into strings by `SplitString` and then converted piece by piece. The three clock
 * fields are worked out separately from the same number of seconds.
 */
#include "Classes/Common/Kiv_str/KivUtils.h"

#include "Classes/Common/Kiv_str/KivString.h"
#include "Engine/Core/Director.h"

#include <fmt/chrono.h>

#include <array>
#include <charconv>
#include <cmath>

namespace kiv
{

using namespace engine;

namespace
{

constexpr size_t longestList = 1023;
constexpr double secondsPerMinute = 60;
constexpr double secondsPerHour = 3600;

// Not sscanf: inside a host that has set a locale with a decimal comma, it would read {320,180} as one
// number.
template <size_t count>
std::array<float, count> numbersIn(const char* text)
{
    // Starts as all zeros, so a number that is not reached stays 0: "{5}" read as a size is 5 by
    // 0.
    std::array<float, count> numbers{};
    std::string_view rest = text ? text : "";
    char separator = '{';
    for (float& number : numbers)
    {
        // The brace is expected before the first number and a comma before the later ones. White
        // space may follow a separator but not precede it: "{320 ,180}" gives 320 and 0.
        if (!rest.starts_with(separator))
            break;
        // The search starts at 1 to step over the separator. White space and plus signs go too,
        // since `from_chars` takes neither.
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n+", 1), rest.size()));
        float value = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
        // `from_chars` also reads "inf" and "nan", which must not get into the geometry.
        if (error != std::errc() || !std::isfinite(value))
            break;
        number = value;
        rest.remove_prefix(size_t(end - rest.data()));
        separator = ',';
    }
    return numbers;
}

template <class Number>
std::vector<Number> converted(const std::vector<std::string>& pieces, Number (*convert)(const std::string&))
{
    std::vector<Number> numbers;
    for (const std::string& piece : pieces)
        numbers.push_back(convert(piece));
    return numbers;
}

std::string twoDigits(double value)
{
    // The format rounds, so the value is floored first; otherwise 59.7 seconds would show as "60".
    // Two digits are the least width: 100 hours gives "100".
    return fmt::format("{:02.0f}", value > 0 ? std::floor(value) : 0.0);
}

} // namespace

Vec2 KivUtils::toPoint(const char* text)
{
    return toSize(text).extent();
}

Size KivUtils::toSize(const char* text)
{
    const auto [width, height] = numbersIn<2>(text);
    return {width, height};
}

Rect KivUtils::toRect(const char* text)
{
    const auto [x, y, width, height] = numbersIn<4>(text);
    return {x, y, width, height};
}

std::vector<std::string> KivUtils::SplitString(std::string_view text, std::string_view delimiter)
{
    if (!text.starts_with('{'))
        return {};
    // Ends before the closing brace, or at the end of the text if there is none, and then drops
    // the opening one.
    std::string_view rest = text.substr(0, text.find('}')).substr(1, longestList);
    // "{}" gives no pieces, not a single empty one.
    if (rest.empty())
        return {};

    std::vector<std::string> pieces;
    // An empty delimiter would match at 0 for ever, so it leaves the whole list as one piece.
    // "{3,7,12}" gives "3" and "7" in the loop and "12" after it; "{3,}" gives "3" and an empty
    // piece.
    for (size_t end = rest.find(delimiter); end != std::string::npos && !delimiter.empty();
         end = rest.find(delimiter))
    {
        pieces.emplace_back(rest.substr(0, end));
        rest.remove_prefix(end + delimiter.size());
    }
    pieces.emplace_back(rest);
    return pieces;
}

std::vector<int> KivUtils::SplitStringToInt(std::string_view text, std::string_view delimiter)
{
    return converted(SplitString(text, delimiter), KivString::string2Int);
}

std::vector<float> KivUtils::SplitStringToFloat(std::string_view text, std::string_view delimiter)
{
    return converted(SplitString(text, delimiter), KivString::string2Float);
}

std::string KivUtils::getcurrTime()
{
    const std::time_t now = director().now();
    std::tm local{};
    localtime_r(&now, &local);
    return fmt::format("{:%Y%m%d%H%M%S}", local);
}

std::string KivUtils::toStringForHourTime(float seconds)
{
    return twoDigits(seconds / secondsPerHour);
}

std::string KivUtils::toStringForMinuteTime(float seconds)
{
    // The remainder takes off the whole hours: 3725 seconds leave 125, which is 2 minutes, and the
    // three fields read "01", "02" and "05".
    return twoDigits(std::fmod(seconds, secondsPerHour) / secondsPerMinute);
}

std::string KivUtils::toStringForSecondTime(float seconds)
{
    return twoDigits(std::fmod(seconds, secondsPerMinute));
}

} // namespace kiv
