/*
 * Serves values from memory and collects changes until a flush hands them to the backend together.
 * Reads never touch the backend after construction.
 */
#include "Engine/Storage/Store.h"

#include "Engine/Core/Log.h"

namespace engine
{

Store::Store(std::unique_ptr<StoreBackend> backend) : _backend(std::move(backend))
{
    if (_backend)
        _values = _backend->read();
}

template <class T>
T Store::get(std::string_view key, T fallback) const
{
    const auto value = find(key);
    if (!value)
        return fallback;
    // Types must match exactly: a stored int 3 read with `getFloat` is reported and gives the
    // fallback.
    if (const T* typed = std::get_if<T>(&*value))
        return *typed;
    report(key, "holds a value of the wrong type");
    return fallback;
}

void Store::report(std::string_view key, std::string_view problem) const
{
    if (_reported.emplace(key).second)
        logError("the stored key \"{}\" {}", key, problem);
}

bool Store::getBool(std::string_view key, bool fallback) const
{
    return get(key, fallback);
}

int Store::getInt(std::string_view key, int fallback) const
{
    return get(key, fallback);
}

float Store::getFloat(std::string_view key, float fallback) const
{
    return get(key, fallback);
}

std::optional<StoredValue> Store::find(std::string_view key) const
{
    const auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

void Store::set(std::string_view key, StoredValue value)
{
    // An equal value is not queued again; int 1 and true differ, as the type counts too.
    if (find(key) == value)
        return;
    _values.insert_or_assign(std::string(key), value);
    _unflushed.insert_or_assign(std::string(key), value);
}

bool Store::flush()
{
    // A failed write keeps the queue, so the next flush sends these changes with any later ones.
    // Without a backend the queue is just dropped.
    if (_backend && !_unflushed.empty() && !_backend->write(_unflushed))
        return false;
    _unflushed.clear();
    return true;
}

} // namespace engine
