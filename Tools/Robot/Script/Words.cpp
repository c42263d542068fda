/*
 * Splits a script line into words and turns words into numbers, stored values and dates. Each
 * reader takes its word off the front before checking it, so calls must follow the order of the
 * line, and a refused word is already gone. Failures surface as `ScriptError` with the offending
 * text.
 */
#include "Tools/Robot/Script/Words.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <iterator>
#include <sstream>

namespace robot
{

namespace
{

// Longer than any wait, and farther than any screen reaches.
constexpr float largestNumber = 1e6f;

// The whole text must be used up, so "12px" gives nothing, as do an empty text and a value out of
// the type's range.
template <class Number> std::optional<Number> numberIn(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

[[noreturn]] void refuse(std::string_view text, std::string_view wanted)
{
    throw ScriptError(fmt::format("\"{}\" is not {}", text, wanted));
}

} // namespace

Words::Words(const std::string& line)
{
    std::istringstream stream(line.substr(0, line.find('#')));
    _words.assign(std::istream_iterator<std::string>(stream), {});
}

bool Words::startsWithNumber() const
{
    return !isEmpty() && numberIn<float>(_words.front());
}

std::string Words::word(std::string_view what)
{
    if (isEmpty())
        throw ScriptError(fmt::format("{} is missing", what));
    std::string first = std::move(_words.front());
    _words.pop_front();
    return first;
}

float Words::number()
{
    const std::string text = word("a number");
    const auto number = numberIn<float>(text);
    // Written as a negated `<=` so that NaN, which `from_chars` accepts and which fails every
    // comparison, is refused too.
    if (!number || !(std::abs(*number) <= largestNumber))
        refuse(text, "a sensible number");
    return *number;
}

float Words::seconds()
{
    const float seconds = number();
    if (seconds < 0)
        throw ScriptError("time does not run backwards");
    return seconds;
}

int Words::integer()
{
    const std::string text = word("a whole number");
    const auto number = numberIn<int>(text);
    if (!number)
        refuse(text, "a whole number");
    return *number;
}

void Words::end() const
{
    if (!isEmpty())
        refuse(_words.front(), "expected here");
}

engine::StoredValue parseValue(const std::string& text)
{
    if (text == "true" || text == "false")
        return text == "true";
    if (const auto number = numberIn<int>(text))
        return *number;
    refuse(text, "true, false or a whole number");
}

std::time_t parseDate(const std::string& text)
{
    // A format must match to the end of the text: "2027-03-01T10:00:30" leaves ":30" over in the
    // first and is taken by the second. A bare date means midnight.
    for (const char* format : {"%Y-%m-%dT%H:%M", "%Y-%m-%dT%H:%M:%S", "%Y-%m-%d"})
    {
        // Starts afresh for each format, and -1 lets `mktime` work out whether daylight saving
        // applies.
        std::tm fields{.tm_isdst = -1};
        if (const char* end = strptime(text.c_str(), format, &fields); end && *end == '\0')
            return std::mktime(&fields);
    }
    refuse(text, "a date such as 2027-03-01T10:00");
}

} // namespace robot
