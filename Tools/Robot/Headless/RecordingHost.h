#pragma once

#include "Engine/Host/Host.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace robot
{

/// A host that has every method and notes each call. A yes/no query answers no unless it is told otherwise.
class RecordingHost : public engine::Host
{
public:
    /// Gives a method an answer.
    void answer(const std::string& method, const engine::HostValue& value);
    /// Gives a method an answer that is worked out at each call.
    void answerWith(const std::string& method, std::function<engine::HostValue()> reply);
    /// Takes a method away.
    void remove(const std::string& method) { _missing.insert(method); }
    /// The calls since this was last asked, each as "name" or "name(1, text)".
    std::vector<std::string> takeCalls();

    bool has(engine::HostMethod method) override;
    engine::HostValue call(engine::HostMethod method, std::span<const engine::HostValue> arguments) override;

private:
    std::map<std::string, std::function<engine::HostValue()>> _replies;
    std::set<std::string> _missing;
    std::vector<std::string> _calls;
};

} // namespace robot
