#pragma once

namespace kiv
{

/// Helpers on terminated character strings. A null pointer reads as the empty text.
class KivCString
{
public:
    /// The whole number at the start, after any white space, or 0. One too large gives the nearest int.
    static int string2Int(const char* text);
    /// The decimal number at the start, with no exponent, or 0.
    static double string2Double(const char* text);

    /// Whether there is nothing but digits, or nothing but white space.
    static bool isDigit(const char* text);
    static bool isWhiteSpace(const char* text);
    /// Whether a text begins, or ends, with another.
    static bool isStartsWidth(const char* text, const char* prefix);
    static bool isEndsWidth(const char* text, const char* suffix);

    /// These do what `KivString` does to `source`, and put as much of the result as fits, terminated, into
    /// the `size` bytes of `buffer`.
    static void toUpper(char* buffer, unsigned size, const char* source);
    static void toLower(char* buffer, unsigned size, const char* source);
    static void ltrim(char* buffer, unsigned size, const char* source);
    static void rtrim(char* buffer, unsigned size, const char* source);
    static void trim(char* buffer, unsigned size, const char* source);
    static void replace(char* buffer, unsigned size, const char* source, const char* from, const char* to);
};

} // namespace kiv
