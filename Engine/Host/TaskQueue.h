#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine
{

/// Hands work from any thread to the engine's, which does it in order at the start of its next frame.
class TaskQueue
{
public:
    /// Safe on any thread.
    void post(std::function<void()> task);
    /// Does what has been posted so far. The director calls it.
    void runAll();

private:
    std::mutex _mutex;
    std::vector<std::function<void()>> _tasks;
};

/// The running engine's queue.
TaskQueue& tasks();

} // namespace engine
