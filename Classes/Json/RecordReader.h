#pragma once

#include "Engine/Core/Geometry.h"

#include <rapidjson/fwd.h>

#include <functional>
#include <string>
#include <vector>

/// Reads the keys of one record of a configuration file. A key that is missing or holds the wrong type is
/// reported, reads as zero or empty, and makes the record unsound.
class RecordReader
{
public:
    /// Hands `read` each object of a file's array, in order. Whatever else stands in the file is reported.
    static void forEachIn(const rapidjson::Value& document, const std::function<void(RecordReader&)>& read);

    int integer(const char* key);
    /// An integer; any but 0 is true.
    bool flag(const char* key) { return integer(key) != 0; }
    std::string text(const char* key);
    /// Texts such as "{36,41,40}", "{x,y}" and "{x,y,width,height}".
    std::vector<int> list(const char* key);
    engine::Vec2 point(const char* key);
    engine::Rect rect(const char* key);

    /// Whether every key read so far was in order.
    bool isSound() const { return _sound; }

private:
    RecordReader(const rapidjson::Value& object, std::string place)
        : _object(object), _place(std::move(place))
    {}

    const rapidjson::Value* member(const char* key, bool (*fits)(const rapidjson::Value&),
                                   const char* expected);

    const rapidjson::Value& _object;
    std::string _place;
    bool _sound = true;
};
