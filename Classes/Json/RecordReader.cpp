/*
 * Walks an array of records and gives the callback a reader for each object in it. The typed
 * getters all go through member(), which checks presence and type; on failure it logs the place,
 * clears the record's sound flag and leaves the getter to return a default. Reading goes on after
 * a failure, so one pass can report several bad keys, and isSound() tells the full result only
 * after the last read.
 */
#include "Classes/Json/RecordReader.h"

#include "Classes/Common/Kiv_str/KivUtils.h"
#include "Classes/Json/JsonReader.h"
#include "Engine/Core/Log.h"

#include <rapidjson/document.h>

using namespace engine;
using rapidjson::Value;

namespace
{

// "record 3 (ID 41)": counted from 1, with the id that is quicker to search for.
std::string describeRecord(const Value& record, int number)
{
    for (const char* key : {"ID", "Sorting"})
    {
        // An ID that is absent or not an integer falls through to Sorting. The object test comes
        // first because records that are not objects are described here too.
        if (record.IsObject() && record.HasMember(key) && record[key].IsInt())
            return fmt::format("record {} ({} {})", number, key, record[key].GetInt());
    }
    return fmt::format("record {}", number);
}

} // namespace

void RecordReader::forEachIn(const Value& document, const std::function<void(RecordReader&)>& read)
{
    const std::string file = JsonReader::instance()->pathOf(document);
    if (!document.IsArray())
    {
        logError("{}: expected an array of records", file);
        return;
    }

    int number = 0;
    for (const Value& record : document.GetArray())
    {
        // The reader lives for one turn of the loop, so `read` must not keep a reference to it.
        RecordReader reader(record, fmt::format("{}: {}", file, describeRecord(record, ++number)));
        if (record.IsObject())
            read(reader);
        else
            logError("{} is skipped: it is not an object", reader._place);
    }
}

const Value* RecordReader::member(const char* key, bool (*fits)(const Value&), const char* expected)
{
    const auto found = _object.FindMember(key);
    const bool present = found != _object.MemberEnd();
    if (present && fits(found->value))
        return &found->value;

    logError("{} is skipped: \"{}\" is {}", _place, key,
             present ? fmt::format("not {}", expected) : "missing");
    _sound = false;
    return nullptr;
}

int RecordReader::integer(const char* key)
{
    // A number written 3.0 is a double to RapidJSON, and 3000000000 exceeds an int: both are
    // reported and read as 0.
    const Value* found = member(
        key, [](const Value& value) { return value.IsInt(); }, "an integer");
    return found ? found->GetInt() : 0;
}

std::string RecordReader::text(const char* key)
{
    const Value* found = member(
        key, [](const Value& value) { return value.IsString(); }, "a text");
    return found ? found->GetString() : "";
}

std::vector<int> RecordReader::list(const char* key)
{
    return kiv::KivUtils::SplitStringToInt(text(key), ",");
}

Vec2 RecordReader::point(const char* key)
{
    return kiv::KivUtils::toPoint(text(key).c_str());
}

Rect RecordReader::rect(const char* key)
{
    return kiv::KivUtils::toRect(text(key).c_str());
}
