/*
 * Replaces each node of a layout that names a piece by a filled-in copy of that piece's root.
 * `Pieces` loads and checks the pieces once; `expand` then parses a layout, lets an `Expansion`
 * walk its nodes, and writes the tree back as text. For each use the walk builds an `Instance`,
 * puts its result in the node's place and goes over it again, as a piece may be made of others.
 * All that is built lives in the memory of the layout's document, and the pieces are only read, so
 * several threads can expand at once.
 */
#include "Tools/Bake/Data/Pieces.h"

#include "Engine/Core/Json.h"
#include "Tools/Bake/Placeholders.h"

#include <fmt/core.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>

namespace bake
{

using namespace engine;
using rapidjson::Document;
using rapidjson::Value;

namespace
{

const std::string childrenKey = "children";

// Comments and trailing commas are welcome in the sources, but the writer in `Pieces::expand`
// leaves them out. Full precision keeps numbers from drifting when they are written again.
Document parse(const std::string& text)
{
    using namespace rapidjson;
    Document document;
    if (document
            .Parse<kParseIterativeFlag | kParseCommentsFlag | kParseTrailingCommasFlag |
                   kParseFullPrecisionFlag>(text)
            .HasParseError())
        throw ContentError(describeParseError(document, text));
    return document;
}

void checkPiece(const Json& piece)
{
    piece.allowOnly({"parameters", "root"});
    piece["root"].members();
    for (const auto& [name, value] : piece.members("parameters"))
    {
        // `argument` and `build` give these two keys a meaning of their own, so a parameter of
        // that name could not be told apart.
        if (name == childrenKey || name == "piece")
            value.fail("a parameter cannot have this name");
    }
}

// One use of a piece.
class Instance
{
public:
    Instance(const Value& piece, Value& use, Document::AllocatorType& memory)
        : _piece(piece), _use(use), _memory(memory)
    {
        // From here on the use has an array of children, if only an empty one, so `argument` and
        // `addChildren` need not ask.
        if (!_use.HasMember(childrenKey))
            put(_use, childrenKey, Value(rapidjson::kArrayType));
        if (!_use[childrenKey].IsArray())
            throw ContentError("\"children\" is not an array");
    }

    // The piece's root with the arguments filled in, and with all else that the use says laid over it.
    Value build()
    {
        // Has to come first: filling in notes whether the piece places the children itself, which
        // `addChildren` asks below.
        Value root = filled(_piece["root"]);
        // Take the root {"type": "Button", "width": "{w}"} with the parameter "w": 10. The use
        // {"piece": "Big", "w": 20, "name": "ok"} gives {"type": "Button", "width": 20, "name":
        // "ok"}: "w" has been used up as an argument, and "name" is laid over the root. Values are
        // moved out of the use, which is spent afterwards.
        for (auto& [key, value] : _use.GetObject())
        {
            const std::string name = key.GetString();
            if (name == childrenKey)
                addChildren(root, value);
            else if (name != "piece" && !isParameter(name))
                put(root, name, std::move(value));
        }
        return root;
    }

private:
    bool isParameter(const std::string& name) const
    {
        return _piece.HasMember("parameters") && _piece["parameters"].HasMember(name);
    }

    const Value& argument(const std::string& name)
    {
        if (name == childrenKey)
        {
            _hasPlacedChildren = true;
            return _use[name];
        }
        if (!isParameter(name))
            throw ContentError(fmt::format("it has no parameter \"{}\"", name));
        // The value beside a parameter in the piece is its default. A default of null makes the
        // argument compulsory, for it fails the next test unless the use gives another.
        const Value& value = _use.HasMember(name) ? _use[name] : _piece["parameters"][name];
        if (value.IsNull())
            throw ContentError(fmt::format("\"{}\" is missing", name));
        return value;
    }

    std::string argumentAsText(const std::string& name)
    {
        const Value& value = argument(name);
        if (!value.IsString() && !value.IsInt())
            throw ContentError(fmt::format("\"{}\" has to be a text or a whole number", name));
        return value.IsString() ? value.GetString() : std::to_string(value.GetInt());
    }

    Value filledText(const std::string& text)
    {
        // A text that is one placeholder and nothing else takes the argument as it is, of any
        // type: with "w" at 20, "{w}" becomes the number 20, while "w{w}" becomes the text "w20".
        // In "{a}{b}" the first closing brace is not the last character, so it is filled as text.
        if (text.starts_with('{') && text.find('}') == text.size() - 1)
            return {argument(text.substr(1, text.size() - 2)), _memory};
        return {fillPlaceholders(text, [this](const std::string& name) { return argumentAsText(name); }),
                _memory};
    }

    // Copies the pattern deeply into the layout's memory, since the piece itself is shared. Keys
    // are copied as they are; only values are filled in.
    Value filled(const Value& pattern)
    {
        if (pattern.IsString())
            return filledText(pattern.GetString());
        if (pattern.IsObject())
        {
            Value object(rapidjson::kObjectType);
            for (const auto& [key, value] : pattern.GetObject())
                object.AddMember(Value(key, _memory), filled(value), _memory);
            return object;
        }
        if (pattern.IsArray())
        {
            Value array(rapidjson::kArrayType);
            for (const Value& item : pattern.GetArray())
            {
                // The children are spliced in and not nested: ["a", "{children}"] with the
                // children x and y gives three items, not two.
                if (item == placeholder(childrenKey))
                    append(array, argument(childrenKey));
                else
                    array.PushBack(filled(item), _memory);
            }
            return array;
        }
        return {pattern, _memory};
    }

    void addChildren(Value& root, const Value& children)
    {
        // Children that the piece has placed itself would otherwise appear twice.
        if (_hasPlacedChildren || children.Empty())
            return;
        if (!root.HasMember(childrenKey))
            put(root, childrenKey, Value(rapidjson::kArrayType));
        if (!root[childrenKey].IsArray())
            throw ContentError("its \"children\" is not an array");
        append(root[childrenKey], children);
    }

    void append(Value& array, const Value& items)
    {
        for (const Value& item : items.GetArray())
            array.PushBack(Value(item, _memory), _memory);
    }

    void put(Value& object, const std::string& key, Value value)
    {
        // Adding a key that is there already would leave two members of that name. Assigning moves
        // the value.
        if (object.HasMember(key))
            object[key] = value;
        else
            object.AddMember(Value(key, _memory), value, _memory);
    }

    const Value& _piece;
    Value& _use;
    Document::AllocatorType& _memory;
    bool _hasPlacedChildren = false;
};

// Writes out the pieces of one layout.
struct Expansion
{
    void expand(Value& node)
    {
        // What is not a node is left for the engine's parser to refuse.
        if (!node.IsObject())
            return;
        // The children go first, so that a piece may be given children that are made of itself.
        if (node.HasMember(childrenKey) && node[childrenKey].IsArray())
        {
            for (Value& child : node[childrenKey].GetArray())
                expand(child);
        }
        if (!node.HasMember("piece"))
            return;

        const bool isNamed = node.HasMember("name") && node["name"].IsString();
        // Copied out before `writeOut` replaces the node, as the message may be needed after that.
        // Nested pieces each put their own part in front, so the message reads from the outside
        // in.
        const std::string place = isNamed ? fmt::format("{}: ", node["name"].GetString()) : "";
        const std::string name = node["piece"].IsString() ? node["piece"].GetString() : "";
        try
        {
            writeOut(name, node);
        }
        catch (const ContentError& error)
        {
            throw ContentError(fmt::format("{}piece \"{}\": {}", place, name, error.what()));
        }
    }

    void writeOut(const std::string& name, Value& node)
    {
        const auto piece = pieces.find(name);
        if (piece == pieces.end())
            throw ContentError(fmt::format("{}/{}.json is missing or faulty", pieceFolder, name));
        // Holds the pieces that are being written out at the moment, outermost included. If A
        // holds B and B holds A, the second A is found here and the recursion ends.
        if (!unfinished.insert(name).second)
            throw ContentError("it is made of itself");
        node = Instance(piece->second, node, memory).build();
        // The root of a piece may name another piece or hold some deeper down. Children that were
        // expanded earlier name none any more and pass through unchanged.
        expand(node);
        // Lets the same piece be used again by a neighbour.
        unfinished.erase(name);
    }

    const std::map<std::string, Document>& pieces;
    Document::AllocatorType& memory;
    std::set<std::string> unfinished;
};

} // namespace

Pieces::Pieces(const Sources& sources, Problems& problems)
{
    for (const std::string& file : sources.list(pieceFolder, ".json"))
    {
        // A piece that fails is left out while the others still load. A layout that uses it then
        // fails in `writeOut`.
        problems.attempt({file}, [&] {
            const std::string text = sources.read(file);
            checkPiece(Json::parse(text));
            // "Buttons/Big.json" below the folder becomes the piece "Buttons/Big".
            _pieces[withExtension(nameBelow(pieceFolder, file), "")] = parse(text);
        });
    }
}

std::string Pieces::expand(const std::string& layout) const
{
    Document document = parse(layout);
    // A layout without a root is written out as it is.
    if (document.IsObject() && document.HasMember("root"))
        Expansion{_pieces, document.GetAllocator()}.expand(document["root"]);

    rapidjson::StringBuffer text;
    rapidjson::PrettyWriter writer(text);
    document.Accept(writer);
    return text.GetString();
}

} // namespace bake
