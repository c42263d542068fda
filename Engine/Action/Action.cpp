#include "Engine/Action/Action.h"

#include "Engine/Core/Timers.h"

namespace engine
{

namespace
{

class Performance : public Activity
{
public:
    explicit Performance(Action action) : _action(std::move(action)) {}

    void advance(Node& node, float seconds) override
    {
        // Started here and not at `run`, so that an action which waits off stage starts from the node as it
        // is then.
        if (!_seek)
            _seek = _action.start(node, *this);
        _elapsed += seconds;
        const bool ends = _elapsed >= _action.duration() - timeTolerance;
        _seek(ends ? _action.duration() : _elapsed);
        if (ends)
            stop();
    }

private:
    Action _action;
    Action::Seek _seek;
    double _elapsed = 0;
};

} // namespace

Ptr<Activity> Action::perform() &&
{
    return make<Performance>(std::move(*this));
}

} // namespace engine
