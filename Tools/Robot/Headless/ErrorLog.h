#pragma once

#include "Engine/Core/Log.h"

#include <string>
#include <vector>

namespace robot
{

/// Keeps the errors that are logged while it lives.
class ErrorLog
{
public:
    /// With `echo`, they are printed as usual too.
    explicit ErrorLog(bool echo = false);
    ErrorLog(const ErrorLog&) = delete;
    ~ErrorLog();

    /// The errors since this was last asked.
    std::vector<std::string> take();

private:
    engine::LogSink _outer;
    std::vector<std::string> _errors;
};

} // namespace robot
