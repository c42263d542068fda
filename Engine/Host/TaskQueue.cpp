/*
 * Gathers posted tasks under a mutex and runs them outside it, so a task that posts another does
 * not deadlock.
 */
#include "Engine/Host/TaskQueue.h"

namespace engine
{

void TaskQueue::post(std::function<void()> task)
{
    const std::lock_guard lock(_mutex);
    _tasks.push_back(std::move(task));
}

void TaskQueue::runAll()
{
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(_mutex);
        due.swap(_tasks);
    }
    for (const auto& task : due)
        task();
}

} // namespace engine
