/*
 * Guards the text helpers for callers that hold raw character pointers. A source pointer becomes a
 * `std::string`, `KivString` does the work on it, and `fill` copies the result into the caller's
 * buffer. The number readers parse here instead, and `KivString` calls back into them.
 */
#include "Classes/Common/Kiv_str/KivCString.h"

#include "Classes/Common/Kiv_str/KivString.h"
#include "Classes/Common/Kiv_tpls/KivMath.h"

#include <charconv>
#include <cstdlib>

namespace kiv
{

namespace
{

constexpr const char* whiteSpace = " \t\r\n";

// Building a `std::string` from a null pointer is undefined, so null is turned into empty text
// here.
std::string textOf(const char* text)
{
    return text ? text : "";
}

// `copy` returns how many characters it wrote, so the terminator lands right behind them: "hello"
// in 4 bytes becomes "hel". A null buffer or a size of 0 writes nothing.
void fill(char* buffer, unsigned size, const std::string& text)
{
    if (buffer && size > 0)
        buffer[text.copy(buffer, size - 1)] = '\0';
}

} // namespace

int KivCString::string2Int(const char* text)
{
    // `strtoll` stops at the ends of long long and `saturated` at those of int, so "3000000000"
    // gives 2147483647.
    return text ? saturated(std::strtoll(text, nullptr, 10)) : 0;
}

double KivCString::string2Double(const char* text)
{
    const std::string number = textOf(text);
    // A text without a point is read as an int, with its limits: "1e5" gives 1.
    if (number.find('.') == std::string::npos)
        return string2Int(text);

    // The point found above is no white space, so there is a character to find and `start` is a
    // valid index.
    size_t start = number.find_first_not_of(whiteSpace);
    // `from_chars` accepts neither leading white space nor a plus sign.
    if (number[start] == '+')
        ++start;
    double value = 0;
    // The fixed format stops at an exponent, so "1.5e3" gives 1.5. On failure `value` keeps its 0.
    std::from_chars(number.data() + start, number.data() + number.size(), value, std::chars_format::fixed);
    return value;
}

bool KivCString::isDigit(const char* text)
{
    return KivString::isDigit(textOf(text));
}

bool KivCString::isWhiteSpace(const char* text)
{
    return textOf(text).find_first_not_of(whiteSpace) == std::string::npos;
}

bool KivCString::isStartsWidth(const char* text, const char* prefix)
{
    return textOf(text).starts_with(textOf(prefix));
}

bool KivCString::isEndsWidth(const char* text, const char* suffix)
{
    return textOf(text).ends_with(textOf(suffix));
}

void KivCString::toUpper(char* buffer, unsigned size, const char* source)
{
    fill(buffer, size, KivString::toUpper(textOf(source)));
}

void KivCString::toLower(char* buffer, unsigned size, const char* source)
{
    fill(buffer, size, KivString::toLower(textOf(source)));
}

void KivCString::ltrim(char* buffer, unsigned size, const char* source)
{
    fill(buffer, size, KivString::ltrim(textOf(source)));
}

void KivCString::rtrim(char* buffer, unsigned size, const char* source)
{
    fill(buffer, size, KivString::rtrim(textOf(source)));
}

void KivCString::trim(char* buffer, unsigned size, const char* source)
{
    fill(buffer, size, KivString::trim(textOf(source)));
}

void KivCString::replace(char* buffer, unsigned size, const char* source, const char* from, const char* to)
{
    fill(buffer, size, KivString::replace(textOf(source), textOf(from), textOf(to)));
}

} // namespace kiv
