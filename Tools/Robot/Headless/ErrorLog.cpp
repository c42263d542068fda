/*
 * Takes the place of the engine's log sink while it lives, keeps the error lines and hands other
 * lines on to the sink that was there.
 */
#include "Tools/Robot/Headless/ErrorLog.h"

#include <utility>

namespace robot
{

using engine::LogLevel;

ErrorLog::ErrorLog(bool echo)
{
    _outer = engine::setLogSink([this, echo](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            _errors.emplace_back(line);
        if (echo || level != LogLevel::Error)
            _outer(level, line);
    });
}

ErrorLog::~ErrorLog()
{
    // Logs must go in the reverse order of their making, or the sink of a dead one comes back.
    engine::setLogSink(_outer);
}

std::vector<std::string> ErrorLog::take()
{
    return std::exchange(_errors, {});
}

} // namespace robot
