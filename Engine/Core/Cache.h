#pragma once

#include "Engine/Core/Ref.h"

#include <map>
#include <string>
#include <typeindex>

namespace engine
{

/// Things of one kind that are loaded once and shared, by name.
template <class T>
class Cache : public Ref
{
public:
    /// The entry of that name, or null.
    T* find(const std::string& name) const
    {
        const auto found = _entries.find(name);
        return found == _entries.end() ? nullptr : found->second.get();
    }
    /// Stores an entry, in place of any other of its name, and returns it.
    T* add(const std::string& name, Ptr<T> entry) { return (_entries[name] = std::move(entry)).get(); }
    /// Forgets an entry; whoever holds it keeps it.
    void remove(const std::string& name) { _entries.erase(name); }
    /// Drops every entry that only the cache holds.
    void removeUnused()
    {
        std::erase_if(_entries, [](const auto& entry) { return !entry.second->isShared(); });
    }
    size_t size() const { return _entries.size(); }

private:
    std::map<std::string, Ptr<T>> _entries;
};

/// One cache for each kind of thing.
using Caches = std::map<std::type_index, Ptr<Ref>>;

/// The running engine's caches.
Caches& caches();

/// The running engine's cache of one kind, as in `cache<Texture>().removeUnused()`.
template <class T>
Cache<T>& cache()
{
    Ptr<Ref>& slot = caches()[typeid(T)];
    if (!slot)
        slot = make<Cache<T>>();
    return static_cast<Cache<T>&>(*slot);
}

} // namespace engine
