/*
 * Converts an XML property list to JSON text and hands that to `Json::parse`. `writeValue` chooses
 * the output by element name, and `writeDictionary` and `writeArray` call it back for what they
 * contain, all appending to one writer in document order. A malformed element throws, and the
 * partial output is dropped.
 */
#include "Engine/Core/PropertyList.h"

#include <fmt/core.h>
#include <pugixml.hpp>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <charconv>
#include <cmath>

namespace engine
{

namespace
{

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

constexpr int deepestNesting = 16;

// The whole text must be a number: "12px", "+5", an empty element, a value that overflows and
// "inf" are all refused.
template <class Number>
Number numberIn(pugi::xml_node element)
{
    const std::string_view text = element.child_value();
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end() || !std::isfinite(number))
        throw ContentError(fmt::format("\"{}\" is not a valid <{}>", text, element.name()));
    return number;
}

void writeValue(Writer& out, pugi::xml_node element, int depth);

void writeDictionary(Writer& out, pugi::xml_node dictionary, int depth)
{
    out.StartObject();
    // Keys and values are siblings, so each round moves on by two. The test below makes sure that
    // the key has a value before `writeValue` gets it.
    for (auto key = dictionary.first_child(); key; key = key.next_sibling().next_sibling())
    {
        if (std::string_view(key.name()) != "key" || !key.next_sibling())
            throw ContentError("a <dict> must hold pairs of a <key> and a value");
        out.Key(key.child_value());
        writeValue(out, key.next_sibling(), depth + 1);
    }
    out.EndObject();
}

void writeArray(Writer& out, pugi::xml_node array, int depth)
{
    out.StartArray();
    for (const pugi::xml_node item : array)
        writeValue(out, item, depth + 1);
    out.EndArray();
}

void writeValue(Writer& out, pugi::xml_node element, int depth)
{
    // The root has depth 0, so depth 16 passes and 17 throws. Testing before the recursion is what
    // bounds it.
    if (depth > deepestNesting)
        throw ContentError("nested too deeply");

    const std::string_view kind = element.name();
    // A `real` of 2 is written as 2.0, which later reads as a float but not as an int; an
    // `integer` of 2 reads as both.
    if (kind == "dict")
        writeDictionary(out, element, depth);
    else if (kind == "array")
        writeArray(out, element, depth);
    else if (kind == "string")
        out.String(element.child_value());
    else if (kind == "integer")
        out.Int(numberIn<int>(element));
    else if (kind == "real")
        out.Double(numberIn<double>(element));
    else if (kind == "true" || kind == "false")
        out.Bool(kind == "true");
    else
        throw ContentError(fmt::format("<{}> is not a value of a property list", kind));
}

} // namespace

Json parsePropertyList(const std::string& text)
{
    pugi::xml_document document;
    const auto parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!parsed)
        throw ContentError(fmt::format("byte {}: {}", parsed.offset, parsed.description()));
    // A missing `plist` gives a null node, whose first child is null again, so one test covers
    // both that and an empty list.
    const pugi::xml_node root = document.child("plist").first_child();
    if (!root)
        throw ContentError("not a property list");

    rapidjson::StringBuffer json;
    Writer out(json);
    writeValue(out, root, 0);
    return Json::parse(json.GetString());
}

} // namespace engine
