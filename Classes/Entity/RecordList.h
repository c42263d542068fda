#pragma once

#include "Classes/Json/RecordReader.h"
#include "Engine/Core/Ref.h"

#include <map>

/// What a record has for a picture when it has none.
inline constexpr std::string_view noPicture = "NA";

/// The records of one configuration file, by key. An unsound record is left out, and of two with one key the
/// first stays. A lookup of a key that is not there gives null.
template <class Record, int (Record::*keyOf)() const = &Record::getID>
class RecordList : public engine::Ref
{
public:
    explicit RecordList(const rapidjson::Value& document) { rebuild(document); }

    /// Every record, in the order of the keys.
    const std::map<int, Record>& records() const { return _records; }

protected:
    void rebuild(const rapidjson::Value& document)
    {
        clear();
        RecordReader::forEachIn(document, [this](RecordReader& json) {
            Record record(json);
            const int key = (record.*keyOf)();
            if (json.isSound())
                _records.try_emplace(key, std::move(record));
        });
    }
    void clear() { _records.clear(); }
    const Record* find(int key) const
    {
        const auto found = _records.find(key);
        return found == _records.end() ? nullptr : &found->second;
    }

private:
    std::map<int, Record> _records;
};
