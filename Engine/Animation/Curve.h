#pragma once

#include "Engine/Action/Easing.h"
#include "Engine/Core/Json.h"
#include "Engine/Core/Timers.h"

#include <algorithm>
#include <functional>

namespace engine
{

/// The easing whose name stands there. Throws `ContentError`.
Easing parseEasing(const Json& name);

/// The value at a share of the way between two others.
float between(float from, float to, float share);
Vec2 between(Vec2 from, Vec2 to, float share);
Color between(Color from, Color to, float share);

/// What has nothing in between, such as being visible, changes on arrival.
template <std::integral T>
T between(T from, T, float)
{
    return from;
}

/// A value that changes over time, given by keys.
template <class T>
class Curve
{
public:
    /// Reads a value from a file.
    using Reader = std::function<T(const Json&)>;

    /// The curve in a member of `owner`: a list of keys `[time, value]` or `[time, value, easing]`, or one
    /// value for all time. It is empty when the member is absent. Throws `ContentError`.
    static Curve parse(const Json& owner, const std::string& member, const Reader& read = &Json::as<T>)
    {
        Curve curve;
        if (!owner.has(member))
            return curve;
        const Json keys = owner[member];
        if (keys.isArray() && !keys.items().empty() && keys.items().front().isArray())
        {
            for (const Json& key : keys.items())
                curve.addKey(key, read);
        }
        else
            curve._keys.push_back({0, read(keys)});
        return curve;
    }

    /// A curve through values that are spaced evenly from time 0 to time 1.
    static Curve through(const std::vector<T>& values)
    {
        Curve curve;
        for (size_t i = 0; i < values.size(); ++i)
            curve._keys.push_back({i == 0 ? 0 : float(i) / float(values.size() - 1), values[i]});
        return curve;
    }

    /// Whether it has any key.
    explicit operator bool() const { return !_keys.empty(); }
    /// The time of the last key.
    float end() const { return _keys.empty() ? 0 : _keys.back().time; }

    /// The value at a time. Without a key at 0 the curve sets out from `rest`; after its last key it stays.
    T at(float time, T rest) const
    {
        const auto next = std::ranges::upper_bound(_keys, time + float(timeTolerance), {}, &Key::time);
        const bool isFirst = next == _keys.begin();
        const T from = isFirst ? rest : std::prev(next)->value;
        if (next == _keys.end())
            return from;
        const float start = isFirst ? 0 : std::prev(next)->time;
        const float share = std::max(time - start, 0.0f) / (next->time - start);
        return between(from, next->value, next->easing ? next->easing(share) : share);
    }

private:
    struct Key
    {
        float time;
        T value;
        // Of the way to this key. None is linear.
        Easing easing;
    };

    void addKey(const Json& key, const Reader& read)
    {
        const std::vector<Json> parts = key.items();
        if (parts.size() != 2 && parts.size() != 3)
            key.fail("expected [time, value] or [time, value, easing]");
        const float time = parts[0].as<float>();
        if (time < end())
            key.fail("times start at 0 and cannot go back");
        _keys.push_back({time, read(parts[1]), parts.size() == 3 ? parseEasing(parts[2]) : nullptr});
    }

    std::vector<Key> _keys;
};

} // namespace engine
