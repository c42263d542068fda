#pragma once

#include <sys/types.h>

#include <filesystem>
#include <vector>

namespace desktop
{

/// Opens the user's mail program, and never waits for it.
class Mailer
{
public:
    /// Starts a new message with a picture attached. False, and a warning, when that cannot even be tried.
    bool compose(const std::filesystem::path& picture);
    /// Clears away the programs that have ended. False, and a warning, when one of them had failed.
    bool collect();
    /// Whether there is any left to collect.
    bool isBusy() const { return !_started.empty(); }

private:
    std::vector<pid_t> _started;
};

} // namespace desktop
