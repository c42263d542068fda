#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tests
{

/// Another program, which is ended with this object at the latest, and never outlives the test's process.
class Process
{
public:
    /// All that it prints goes to the file `output`.
    Process(std::vector<std::string> words, std::filesystem::path output);
    Process(const Process&) = delete;
    ~Process();

    void signal(int number) const;
    /// Whether it has yet to end.
    bool isRunning();
    /// Waits for its end. The code is negative for the signal that killed it, and nothing if it never ends.
    std::optional<int> exitCode();
    /// What it has printed so far.
    std::string output() const;

private:
    std::filesystem::path _output;
    pid_t _id;
    std::optional<int> _exitCode;
};

} // namespace tests
