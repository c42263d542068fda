/*
 * Plans one job for each shader, configuration file and sound, whose text or bytes go out as they
 * were read. Shaders and configuration keep their folder below "res/", while sounds lose theirs.
 */
#include "Tools/Bake/Data/Copies.h"

#include "Engine/Core/Json.h"

#include <rapidjson/document.h>

namespace bake
{

using namespace engine;

namespace
{

const std::string soundFolder = "Sound/Rendered";

// The flags allow neither comments nor trailing commas. The document is only a test and is
// dropped; the iterative parser keeps deep nesting off the call stack.
std::string strictJson(std::string text)
{
    rapidjson::Document document;
    if (document.Parse<rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag>(text)
            .HasParseError())
        throw ContentError(describeParseError(document, text));
    return text;
}

} // namespace

void planCopies(const Sources& sources, Plan& plan)
{
    for (const std::string& file : sources.list("Shaders"))
        plan.addFile(file, "res/" + file, [&sources, file] { return sources.read(file); });
    for (const std::string& file : sources.list("Config", ".json"))
        plan.addFile(file, "res/" + file, [&sources, file] { return strictJson(sources.read(file)); });
    for (const std::string& file : sources.list(soundFolder))
        plan.addFile(file, nameBelow(soundFolder, file), [&sources, file] { return sources.read(file); });
}

} // namespace bake
