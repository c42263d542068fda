#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>

namespace engine
{

/// What a key can hold.
using StoredValue = std::variant<bool, int, float>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

/// Where a store keeps its values between runs.
class StoreBackend
{
public:
    virtual ~StoreBackend() = default;

    /// All that earlier runs have written.
    virtual StoredValues read() = 0;
    /// Writes all of the changes or none of them; false when it could not.
    virtual bool write(const StoredValues& changes) = 0;
};

/// The saved game: values by key. A value that is set reads back at once, and lasts from the next `flush` on.
class Store
{
public:
    /// Without a backend the values last as long as the store.
    explicit Store(std::unique_ptr<StoreBackend> backend = nullptr);

    /// The value of a key, or `fallback` when it is absent. A value of another type is reported and reads as
    /// absent.
    bool getBool(std::string_view key, bool fallback = false) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    /// The value of a key, whatever its type.
    std::optional<StoredValue> find(std::string_view key) const;
    /// Logs, as an error, that the value of a key cannot be used as it stands: "the stored key "KEY" "
    /// followed by `problem`. Each key is reported once a run.
    void report(std::string_view key, std::string_view problem) const;

    void setBool(std::string_view key, bool value) { set(key, value); }
    void setInt(std::string_view key, int value) { set(key, value); }
    void setFloat(std::string_view key, float value) { set(key, value); }
    void set(std::string_view key, StoredValue value);

    /// Writes all that was set since the last flush, as one change: a kill leaves all of it or none.
    /// When that fails, the next flush tries again.
    bool flush();
    /// Lets go of the backend without flushing, as a killed process would.
    void abandon() { _backend.reset(); }

private:
    template <class T>
    T get(std::string_view key, T fallback) const;

    std::unique_ptr<StoreBackend> _backend;
    StoredValues _values;
    StoredValues _unflushed;
    mutable std::set<std::string> _reported;
};

/// The running engine's store.
Store& store();

} // namespace engine
