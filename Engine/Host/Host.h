#pragma once

#include <span>
#include <string>
#include <variant>

namespace engine
{

/// An argument of a host method, or its answer. The first alternative is no value at all.
using HostValue = std::variant<std::monostate, bool, int, std::string>;

/// A static method of the host.
struct HostMethod
{
    std::string_view name;
    /// In the notation of the Java Native Interface, such as "(Ljava/lang/String;)V".
    std::string_view signature;

    bool operator==(const HostMethod&) const = default;
};

/// The program that the game runs inside. It does what the engine does not: videos, sharing, e-mail.
class Host
{
public:
    virtual ~Host() = default;

    /// Whether there is a method of that name and signature.
    virtual bool has(HostMethod method) = 0;
    /// Calls a method at once, on the engine's thread. One that is missing does nothing and gives no value.
    virtual HostValue call(HostMethod method, std::span<const HostValue> arguments) = 0;
};

/// The running engine's host.
Host& host();

} // namespace engine
