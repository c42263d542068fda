/*
 * Does its work in the overloads that take a constant text and return a new one. The forms that
 * change a text call those and assign the result back. Numbers are written here but read by
 * `KivCString`.
 */
#include "Classes/Common/Kiv_str/KivString.h"

#include "Classes/Common/Kiv_str/KivCString.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace kiv
{

namespace
{

constexpr size_t longestNumber = 15;
constexpr int lettersInAlphabet = 26;

std::string withAlphabetMoved(std::string text, char from, char to)
{
    for (char& letter : text)
    {
        // The distance from `from` is kept: 'c' is 2 past 'a', and 2 past 'A' is 'C'. Bytes
        // outside the 26 letters, such as those of UTF-8 sequences, pass unchanged.
        if (letter >= from && letter < from + lettersInAlphabet)
            letter = char(letter - from + to);
    }
    return text;
}

} // namespace

std::string KivString::int2String(long long value)
{
    return std::to_string(value).substr(0, longestNumber);
}

std::string KivString::double2String(double value)
{
    // The cut can take decimals off: 123456789.5 is written as "123456789.500000", 16 characters,
    // and loses its last 0.
    return fmt::format("{:f}", value).substr(0, longestNumber);
}

int KivString::string2Int(const std::string& text)
{
    return KivCString::string2Int(text.c_str());
}

float KivString::string2Float(const std::string& text)
{
    return float(string2Double(text));
}

double KivString::string2Double(const std::string& text)
{
    return KivCString::string2Double(text.c_str());
}

bool KivString::isDigit(std::string_view text)
{
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

std::string& KivString::toUpper(std::string& text)
{
    // `as_const` picks the copying overload. Without it this function would call itself without
    // end.
    return text = toUpper(std::as_const(text));
}

std::string KivString::toUpper(const std::string& text)
{
    return withAlphabetMoved(text, 'a', 'A');
}

std::string& KivString::toLower(std::string& text)
{
    return text = toLower(std::as_const(text));
}

std::string KivString::toLower(const std::string& text)
{
    return withAlphabetMoved(text, 'A', 'a');
}

std::string& KivString::ltrim(std::string& text)
{
    return text = ltrim(std::as_const(text));
}

std::string KivString::ltrim(const std::string& text)
{
    // With nothing but spaces the search gives `npos`, at which `substr` would throw. The minimum
    // turns it into the size, and the result is empty.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

std::string& KivString::rtrim(std::string& text)
{
    return text = rtrim(std::as_const(text));
}

std::string KivString::rtrim(const std::string& text)
{
    // With nothing but spaces `npos + 1` wraps round to 0, which leaves an empty text.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string& KivString::trim(std::string& text)
{
    // `rtrim` returns `text` itself here, so `ltrim` also picks the form that changes it.
    return ltrim(rtrim(text));
}

std::string KivString::trim(const std::string& text)
{
    return ltrim(rtrim(text));
}

std::string& KivString::replace(std::string& text, std::string_view from, std::string_view to)
{
    return text = replace(std::as_const(text), from, to);
}

std::string KivString::replace(const std::string& text, std::string_view from, std::string_view to)
{
    // An empty `from` would be found at `start` again and again, and the loop would never end.
    if (from.empty())
        return text;

    std::string result;
    size_t start = 0;
    for (size_t found = text.find(from); found != std::string::npos; found = text.find(from, start))
    {
        // Copies the stretch before the match, then `to`. The search goes on behind the match in
        // the source: "aa" to "a" turns "aaaa" into "aa".
        result.append(text, start, found - start).append(to);
        start = found + from.size();
    }
    return result.append(text, start);
}

} // namespace kiv
