#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace tests
{

/// Gives an environment variable a value, or takes it away, for as long as it lives.
class ScopedVariable
{
public:
    ScopedVariable(const char* name, const std::optional<std::string>& value) : _name(name)
    {
        if (const char* outer = std::getenv(name))
            _outer = outer;
        set(value);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ~ScopedVariable() { set(_outer); }

private:
    void set(const std::optional<std::string>& value) const
    {
        value ? setenv(_name, value->c_str(), 1) : unsetenv(_name);
    }

    const char* _name;
    std::optional<std::string> _outer;
};

} // namespace tests
