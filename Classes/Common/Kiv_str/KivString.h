#pragma once

#include <string>

namespace kiv
{

/// Helpers on texts. Where there are two forms, a text that can be changed is changed and returned, and any
/// other is copied. None of them depends on the locale.
class KivString
{
public:
    /// A number in decimal, or with six decimals. At most 15 characters.
    static std::string int2String(long long value);
    static std::string double2String(double value);
    /// The number at the start of a text, or 0.
    static int string2Int(const std::string& text);
    static float string2Float(const std::string& text);
    static double string2Double(const std::string& text);
    /// Whether there is nothing but the digits 0 to 9.
    static bool isDigit(std::string_view text);

    /// Changes the case of ASCII letters only.
    static std::string& toUpper(std::string& text);
    static std::string toUpper(const std::string& text);
    static std::string& toLower(std::string& text);
    static std::string toLower(const std::string& text);

    /// Takes the spaces, and no other white space, off the start, the end or both.
    static std::string& ltrim(std::string& text);
    static std::string ltrim(const std::string& text);
    static std::string& rtrim(std::string& text);
    static std::string rtrim(const std::string& text);
    static std::string& trim(std::string& text);
    static std::string trim(const std::string& text);

    /// Replaces every `from`; what `to` brings in is not searched again. An empty `from` changes nothing.
    static std::string& replace(std::string& text, std::string_view from, std::string_view to);
    static std::string replace(const std::string& text, std::string_view from, std::string_view to);
};

} // namespace kiv
