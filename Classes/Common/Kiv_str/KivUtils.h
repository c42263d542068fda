#pragma once

#include "Engine/Core/Geometry.h"

#include <string>
#include <vector>

namespace kiv
{

/// Reads the geometry and the lists of the configuration files, and writes times.
class KivUtils
{
public:
    /// From "{x,y}", "{width,height}" and "{x,y,width,height}". What cannot be read is 0.
    static engine::Vec2 toPoint(const char* text);
    static engine::Size toSize(const char* text);
    static engine::Rect toRect(const char* text);

    /// The pieces of "{3,7,12}", from at most 1023 characters. Without the opening brace there are none.
    static std::vector<std::string> SplitString(std::string_view text, std::string_view delimiter);
    /// The same pieces as numbers; one that is no number is 0.
    static std::vector<int> SplitStringToInt(std::string_view text, std::string_view delimiter);
    static std::vector<float> SplitStringToFloat(std::string_view text, std::string_view delimiter);

    /// The local time in 14 digits, from the year to the second.
    static std::string getcurrTime();
    /// The three fields of a clock that shows so many seconds, in two digits each. A negative time is "00".
    static std::string toStringForHourTime(float seconds);
    static std::string toStringForMinuteTime(float seconds);
    static std::string toStringForSecondTime(float seconds);
};

} // namespace kiv
