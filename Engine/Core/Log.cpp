#include "Engine/Core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

namespace engine
{

namespace
{

struct Log
{
    std::recursive_mutex mutex;
    LogSink sink = printLogLine;
};

Log& theLog()
{
    // Never destroyed, so that static destructors and a host's threads may still write to it.
    static auto* log = new Log;
    return *log;
}

// "int Item::getAniID(EItemAniType) const" gives "getAniID".
std::string_view bareName(std::string_view signature)
{
    const std::string_view head = signature.substr(0, signature.find('('));
    return head.substr(head.find_last_of(": *&") + 1);
}

} // namespace

LogSink setLogSink(LogSink sink)
{
    const std::lock_guard lock(theLog().mutex);
    return std::exchange(theLog().sink, std::move(sink));
}

void printLogLine(LogLevel level, std::string_view line)
{
    static const bool tracing = std::getenv("ENGINE_TRACE") != nullptr;
    if (level == LogLevel::Debug && !tracing)
        return;
    const char* label = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "debug";
    // Not fmt::print, which throws when standard error is closed.
    std::fputs(fmt::format("{}: {}\n", label, line).c_str(), stderr);
}

void writeLog(LogLevel level, std::string_view line)
{
    const std::lock_guard lock(theLog().mutex);
    theLog().sink(level, line);
}

bool check(bool condition, std::source_location where)
{
    if (!condition)
        logError("{} function:{} line:{}", where.file_name(), bareName(where.function_name()), where.line());
    return condition;
}

} // namespace engine
