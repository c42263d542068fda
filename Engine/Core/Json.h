#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Core/ContentError.h"
#include "Engine/Core/Geometry.h"

#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <vector>

namespace engine
{

/// A value in a content file. It knows where it stands, so whatever is wrong with it throws a
/// `ContentError` that says so: "root.children[2].position: expected 2 numbers".
class Json
{
public:
    /// Parses a document. Comments and trailing commas are allowed.
    static Json parse(const std::string& text);

    /// Whether this is an object with that member.
    bool has(const std::string& key) const;
    /// A member that must be there.
    Json operator[](const std::string& key) const;
    /// The elements of an array.
    std::vector<Json> items() const;
    /// The members of an object, in the file's order.
    std::vector<std::pair<std::string, Json>> members() const;
    /// The elements of an array member; none when the member is absent.
    std::vector<Json> items(const std::string& key) const;
    /// The members of an object member; none when the member is absent.
    std::vector<std::pair<std::string, Json>> members(const std::string& key) const;

    bool isText() const;
    bool isNumber() const;
    bool isArray() const;

    /// The value as bool, int, float, std::string, Vec2 (`[x, y]`), Size (`[width, height]`),
    /// Rect (`[x, y, width, height]`) or Color ("#rrggbb" or "#rrggbbaa").
    template <class T>
    T as() const;
    /// A member's value, or `fallback` when it is absent.
    template <class T>
    T get(const std::string& key, T fallback) const
    {
        return has(key) ? (*this)[key].as<T>() : fallback;
    }
    /// A scale: one number for both axes, or `[x, y]`.
    Vec2 asScale() const;
    /// The value that goes with the word that stands here.
    template <class T>
    T asOneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const
    {
        const std::string word = text();
        for (const auto& [name, value] : choices)
        {
            if (name == word)
                return value;
        }
        fail("unknown word \"" + word + "\"");
    }

    /// Refuses any other member, so that a misspelt key is noticed.
    void allowOnly(const std::vector<std::string_view>& keys) const;
    /// Throws `reason`, with this value's place in front.
    [[noreturn]] void fail(const std::string& reason) const;

private:
    Json(std::shared_ptr<const rapidjson::Value> value, std::string place, int depth);
    Json below(const rapidjson::Value& value, const std::string& step) const;
    std::string text() const;
    std::vector<float> numbers(size_t count) const;

    std::shared_ptr<const rapidjson::Value> _value;
    std::string _place;
    int _depth;
};

template <>
bool Json::as() const;
template <>
int Json::as() const;
template <>
float Json::as() const;
template <>
std::string Json::as() const;
template <>
Vec2 Json::as() const;
template <>
Size Json::as() const;
template <>
Rect Json::as() const;
template <>
Color Json::as() const;

/// Why a document did not parse and where: "line 3, column 14: Missing a colon after a name of object
/// member."
std::string describeParseError(const rapidjson::Document& document, std::string_view text);

} // namespace engine
