#pragma once

#include "Engine/Core/Timers.h"

#include <span>

namespace engine
{

class Node;

/// Lets time pass, a frame at a time: first for the actions of the nodes on stage, then for their animations
/// and timers, then for the timers that belong to no node. What a frame starts first moves in the next one.
class Scheduler
{
public:
    /// Timers for an owner that is no node. They run whatever scene is on stage, and end with the pointer.
    Ptr<Timers> makeTimers();
    /// The number of the frame that is passing, or that passed last.
    long frame() const { return _frame; }
    /// The seconds that have passed in all.
    double elapsed() const { return _elapsed; }

    /// Passes one frame for the trees under `roots`. The director calls it.
    void advance(std::span<Node* const> roots, float seconds);

private:
    std::vector<Weak<Timers>> _freeTimers;
    long _frame = 0;
    double _elapsed = 0;
};

/// The running engine's scheduler.
Scheduler& scheduler();

} // namespace engine
