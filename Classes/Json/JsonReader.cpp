/*
 * Parses JSON files on first request and hands out the kept document afterwards. A file that fails
 * is kept too, as an empty array, so its error is reported once and the file is not tried again
 * until it is purged.
 */
#include "Classes/Json/JsonReader.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Json.h"

#include <rapidjson/document.h>

using namespace engine;

namespace
{

std::unique_ptr<rapidjson::Document> parseFile(const std::string& path)
{
    if (const auto text = files().read(path))
    {
        auto document = std::make_unique<rapidjson::Document>();
        // Iteratively, so that no depth of nesting can overflow the stack.
        if (!document->Parse<rapidjson::kParseIterativeFlag>(*text).HasParseError())
            return document;
        files().reportBad(path, describeParseError(*document, *text));
    }
    return std::make_unique<rapidjson::Document>(rapidjson::kArrayType);
}

} // namespace

JsonReader::JsonReader() = default;
JsonReader::~JsonReader() = default;

const rapidjson::Value& JsonReader::open(const std::string& path)
{
    auto& document = _documents[path];
    if (!document)
        document = parseFile(path);
    return *document;
}

std::string JsonReader::pathOf(const rapidjson::Value& root) const
{
    for (const auto& [path, document] : _documents)
    {
        // Roots are compared by address, not content: a copy of a document, or a value inside one,
        // matches no entry.
        if (document.get() == &root)
            return path;
    }
    return "a document of no file";
}

bool JsonReader::purge(const std::string& path)
{
    return _documents.erase(path) > 0;
}

void JsonReader::purgeAll()
{
    _documents.clear();
}
