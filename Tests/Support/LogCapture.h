#pragma once

#include "Engine/Core/Log.h"

#include <string>
#include <utility>
#include <vector>

namespace tests
{

/// Keeps the warnings and errors that are logged while it lives, in place of printing them.
class LogCapture
{
public:
    LogCapture()
    {
        _outer = engine::setLogSink([this](engine::LogLevel level, std::string_view line) {
            if (level != engine::LogLevel::Debug)
                _lines.emplace_back(line);
        });
    }
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { engine::setLogSink(_outer); }

    /// The lines since this was last asked.
    std::vector<std::string> take() { return std::exchange(_lines, {}); }

private:
    engine::LogSink _outer;
    std::vector<std::string> _lines;
};

} // namespace tests
