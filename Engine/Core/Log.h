#pragma once

#include <fmt/core.h>

#include <functional>
#include <source_location>
#include <string_view>

namespace engine
{

enum class LogLevel
{
    Debug,
    Warning,
    Error,
};

/// Receives every line, from whichever thread wrote it, one at a time.
using LogSink = std::function<void(LogLevel, std::string_view)>;

/// Sends the log to `sink` and returns the sink it replaces. At first that is `printLogLine`.
LogSink setLogSink(LogSink sink);

/// Prints to standard error: warnings and errors, and debug lines too when ENGINE_TRACE is set.
void printLogLine(LogLevel level, std::string_view line);

/// Writes one line.
void writeLog(LogLevel level, std::string_view line);

/// A trace for developers.
template <class... Args>
void logDebug(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

/// Something about the machine that the player may notice, such as no sound device.
template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

/// A fault in the program or its files. Play goes on, but the robot and the tests fail on it.
template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args)
{
    writeLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Returns `condition`; when it is false, logs the caller's file, function and line as an error.
bool check(bool condition, std::source_location where = std::source_location::current());

} // namespace engine
