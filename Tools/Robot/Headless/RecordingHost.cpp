/*
 * Stands in for the platform's host: call notes what was asked, with its arguments spelt out, then
 * gives the prepared reply or a default. A method taken away is not noted and yields an empty
 * value.
 */
#include "Tools/Robot/Headless/RecordingHost.h"

#include <fmt/format.h>

#include <utility>

namespace robot
{

using engine::HostMethod;
using engine::HostValue;

namespace
{

struct Spell
{
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

} // namespace

void RecordingHost::answer(const std::string& method, const HostValue& value)
{
    answerWith(method, [value] { return value; });
}

void RecordingHost::answerWith(const std::string& method, std::function<HostValue()> reply)
{
    _replies[method] = std::move(reply);
}

std::vector<std::string> RecordingHost::takeCalls()
{
    return std::exchange(_calls, {});
}

bool RecordingHost::has(HostMethod method)
{
    return !_missing.contains(std::string(method.name));
}

HostValue RecordingHost::call(HostMethod method, std::span<const HostValue> arguments)
{
    if (!has(method))
        return {};

    const std::string name(method.name);
    std::vector<std::string> spelt;
    for (const HostValue& argument : arguments)
        spelt.push_back(std::visit(Spell(), argument));
    _calls.push_back(spelt.empty() ? name : fmt::format("{}({})", name, fmt::join(spelt, ", ")));

    // Looked up after the call is noted, so a prepared answer does not hide the call.
    if (const auto reply = _replies.find(name); reply != _replies.end())
        return reply->second();
    // A signature that ends in )Z returns a boolean in JNI's spelling: without a reply, (I)Z gives
    // false and ()V an empty value.
    return method.signature.ends_with(")Z") ? HostValue(false) : HostValue();
}

} // namespace robot
