/*
 * Turns the text of a content file into a tree of checked values. `parse` makes the root, and each
 * step down through `below` yields a `Json` that shares ownership of the whole document and
 * carries its own path and depth. The `as` readers test the type before they ask RapidJSON for a
 * value, because its getters assert the type instead of reporting a mismatch. Mismatches end in
 * `fail`, which throws with the path in front.
 */
#include "Engine/Core/Json.h"

#include <fmt/core.h>
#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

// Readers recurse, so a file may not nest deeper than the stack can follow.
constexpr int deepestNesting = 100;
// Far beyond any real measure, and small enough to survive arithmetic and conversion to int.
constexpr double largestNumber = 1e6;

} // namespace

Json::Json(std::shared_ptr<const rapidjson::Value> value, std::string place, int depth)
    : _value(std::move(value)), _place(std::move(place)), _depth(depth)
{}

Json Json::parse(const std::string& text)
{
    using namespace rapidjson;
    const auto document = std::make_shared<Document>();
    // The iterative parser does not recurse, so a deeply nested text cannot exhaust the stack
    // here; the depth limit takes effect later, in `below`.
    document->Parse<kParseIterativeFlag | kParseCommentsFlag | kParseTrailingCommasFlag>(text);
    if (document->HasParseError())
        throw ContentError(describeParseError(*document, text));
    return {document, "", 0};
}

// The root has depth 0, so a value at depth 100 can still be read, but stepping into it throws.
// From "root", the step "children" gives "root.children", and "[2]" from there gives
// "root.children[2]".
Json Json::below(const rapidjson::Value& value, const std::string& step) const
{
    if (_depth >= deepestNesting)
        throw ContentError("nested too deeply");
    const bool needsDot = !_place.empty() && !step.starts_with('[');
    // The pointer shares the document's count but points at the child, so the result stays valid
    // after its parent `Json` is gone.
    return {{_value, &value}, _place + (needsDot ? "." : "") + step, _depth + 1};
}

// False for anything but an object, so `get` returns its fallback there too instead of failing.
bool Json::has(const std::string& key) const
{
    return _value->IsObject() && _value->HasMember(key);
}

Json Json::operator[](const std::string& key) const
{
    if (!has(key))
        fail(fmt::format("\"{}\" is missing", key));
    return below(_value->FindMember(key)->value, key);
}

std::vector<Json> Json::items() const
{
    if (!isArray())
        fail("expected an array");
    std::vector<Json> result;
    for (const auto& item : _value->GetArray())
        result.push_back(below(item, fmt::format("[{}]", result.size())));
    return result;
}

std::vector<std::pair<std::string, Json>> Json::members() const
{
    if (!_value->IsObject())
        fail("expected an object");
    std::vector<std::pair<std::string, Json>> result;
    for (const auto& member : _value->GetObject())
        result.emplace_back(member.name.GetString(), below(member.value, member.name.GetString()));
    return result;
}

std::vector<Json> Json::items(const std::string& key) const
{
    return has(key) ? (*this)[key].items() : std::vector<Json>();
}

std::vector<std::pair<std::string, Json>> Json::members(const std::string& key) const
{
    return has(key) ? (*this)[key].members() : std::vector<std::pair<std::string, Json>>();
}

bool Json::isText() const
{
    return _value->IsString();
}

bool Json::isNumber() const
{
    return _value->IsNumber();
}

bool Json::isArray() const
{
    return _value->IsArray();
}

std::string Json::text() const
{
    if (!isText())
        fail("expected a text");
    return _value->GetString();
}

std::vector<float> Json::numbers(size_t count) const
{
    if (!isArray() || _value->Size() != count)
        fail(fmt::format("expected {} numbers", count));
    std::vector<float> result;
    for (const Json& item : items())
        result.push_back(item.as<float>());
    return result;
}

template <>
bool Json::as() const
{
    if (!_value->IsBool())
        fail("expected true or false");
    return _value->GetBool();
}

// 3.0 is refused because it was parsed as a double, and 2147483648 because it does not fit an int.
template <>
int Json::as() const
{
    if (!_value->IsInt())
        fail("expected a whole number");
    return _value->GetInt();
}

template <>
float Json::as() const
{
    if (!isNumber())
        fail("expected a number");
    if (std::abs(_value->GetDouble()) > largestNumber)
        fail("the number is too large");
    return float(_value->GetDouble());
}

template <>
std::string Json::as() const
{
    return text();
}

template <>
Vec2 Json::as() const
{
    const auto n = numbers(2);
    return {n[0], n[1]};
}

template <>
Size Json::as() const
{
    const auto n = numbers(2);
    if (n[0] < 0 || n[1] < 0)
        fail("a size cannot be negative");
    return {n[0], n[1]};
}

template <>
Rect Json::as() const
{
    const auto n = numbers(4);
    return {n[0], n[1], n[2], n[3]};
}

template <>
Color Json::as() const
{
    const std::string code = text();
    const bool hasAlpha = code.size() == std::string_view("#rrggbbaa").size();
    // The length is tested first, so `code[0]` is read only from a text of 7 or 9 characters. The
    // digit test keeps `std::stoi` below from throwing.
    if ((!hasAlpha && code.size() != std::string_view("#rrggbb").size()) || code[0] != '#' ||
        code.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        fail("expected a colour such as \"#f2589c\"");
    const auto channel = [&](int i) {
        // For "#f2589c", channel 0 reads "f2" as 242, channel 1 "58" as 88 and channel 2 "9c" as
        // 156.
        return std::uint8_t(std::stoi(code.substr(1 + 2 * i, 2), nullptr, 16));
    };
    return {channel(0), channel(1), channel(2), hasAlpha ? channel(3) : white.a};
}

Vec2 Json::asScale() const
{
    return isNumber() ? Vec2(as<float>()) : as<Vec2>();
}

void Json::allowOnly(const std::vector<std::string_view>& keys) const
{
    for (const auto& [key, value] : members())
    {
        // The member's own value fails, so the message names the unknown key and not just its
        // object.
        if (std::ranges::find(keys, key) == keys.end())
            value.fail("unknown key");
    }
}

void Json::fail(const std::string& reason) const
{
    throw ContentError(_place.empty() ? reason : _place + ": " + reason);
}

std::string describeParseError(const rapidjson::Document& document, std::string_view text)
{
    const std::string_view before = text.substr(0, document.GetErrorOffset());
    // On the first line `rfind` returns `npos`, which wraps to 0 when 1 is added. With a newline
    // at index 5 and the error at offset 9, the line starts at 6 and the column is 4.
    const size_t lineStart = before.rfind('\n') + 1;
    return fmt::format("line {}, column {}: {}", std::ranges::count(before, '\n') + 1,
                       before.size() - lineStart + 1, rapidjson::GetParseError_En(document.GetParseError()));
}

} // namespace engine
