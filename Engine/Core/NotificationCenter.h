#pragma once

#include "Engine/Core/Ref.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine
{

/// What a notification carries: nothing, or an integer.
using Payload = std::optional<int>;

/// Named messages between parts of the game that do not know each other. They are delivered at once, in the
/// order in which the observers came, whether an observer is on stage or not.
class NotificationCenter
{
public:
    using Handler = std::function<void(Payload)>;

    /// Calls `handler` at each post of `name` for as long as `observer` lives. Observing twice changes
    /// nothing.
    void observe(Ref* observer, std::string_view name, Handler handler);
    /// Ends one observation.
    void forget(const Ref* observer, std::string_view name);
    /// Ends all of an observer's observations.
    void forget(const Ref* observer);
    /// Tells every observer of `name`.
    void post(std::string_view name, Payload payload = {});

private:
    struct Observation
    {
        Weak<Ref> observer;
        std::string name;
        Handler handler;
    };

    void forgetIf(const std::function<bool(const Observation&)>& matches);

    std::vector<std::shared_ptr<Observation>> _observations;
};

/// The running engine's notification centre.
NotificationCenter& notifications();

} // namespace engine
