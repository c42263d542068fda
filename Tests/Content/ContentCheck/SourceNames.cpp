/*
 * Finds the string literals in C++ sources that name files, layout nodes, animations or messages,
 * by matching regular expressions against the code around them. The text is first blanked, which
 * leaves every offset and line break in place, so a position found in the blanked code also holds
 * in the original. A literal that initialises a constant, table or getter is traced to the places
 * that use it, and the code before and after each such place decides its role. A last pass gives
 * every name the whole file names found in sources related to its user.
 */
#include "SourceNames.h"

#include "Engine/Core/Files.h"

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <tuple>

namespace tests
{

namespace fs = std::filesystem;

namespace
{

struct Literal
{
    size_t begin; // the opening quote
    size_t end;   // past the closing quote
    std::string value;
};

// A source with its comments and the insides of its literals blanked out, so that patterns of code never
// match in them, and the literals apart.
struct Blanked
{
    // Has the length and line breaks of the original text, and keeps the quotes of its literals,
    // so the patterns can still see where a literal stood.
    std::string code;
    std::vector<Literal> literals;
};

// Walks the text once, and each branch leaves `i` on the last character it consumed, because the
// loop then steps past it. An unfinished comment is blanked to the end of the text, while an
// unfinished raw string ends the scan.
Blanked blank(const std::string& text)
{
    Blanked result{text, {}};
    std::string& code = result.code;
    const auto blankOut = [&](size_t from, size_t to) {
        for (size_t i = from; i < to && i < code.size(); ++i)
        {
            if (code[i] != '\n')
                code[i] = ' ';
        }
    };
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text.compare(i, 2, "//") == 0)
        {
            const size_t end = std::min(text.find('\n', i), text.size());
            blankOut(i, end);
            i = end;
        }
        else if (text.compare(i, 2, "/*") == 0)
        {
            const size_t end = std::min(text.find("*/", i + 2), text.size() - 2) + 2;
            blankOut(i, end);
            i = end - 1;
        }
        else if (text.compare(i, 2, "R\"") == 0 && (i == 0 || !std::isalnum((unsigned char)text[i - 1])))
        {
            const size_t open = text.find('(', i);
            // The closing mark repeats the delimiter: R"x(ab)x" is closed by )x". It stays empty
            // if there is no opening parenthesis.
            const std::string closing =
                open == std::string::npos ? "" : ")" + text.substr(i + 2, open - i - 2) + "\"";
            const size_t end = closing.empty() ? std::string::npos : text.find(closing, open);
            if (end == std::string::npos)
                break;
            // The literal begins at the quote, not at the R. For R"(ab)" at offset 0 it spans 1 to
            // 7 with the value "ab", and offsets 2 to 5 are blanked, parentheses included.
            result.literals.push_back({i + 1, end + closing.size(), text.substr(open + 1, end - open - 1)});
            blankOut(i + 2, end + closing.size() - 1);
            i = end + closing.size() - 1;
        }
        else if (text[i] == '"')
        {
            std::string value;
            size_t end = i + 1;
            // A backslash is dropped and the character after it kept, so an escaped quote doesn't
            // end the literal. Other escapes aren't translated: \n gives the letter n.
            for (; end < text.size() && text[end] != '"'; ++end)
                value += text[end] == '\\' ? text[++end] : text[end];
            result.literals.push_back({i, end + 1, value});
            blankOut(i + 1, end);
            i = end;
        }
        else if (text[i] == '\'' && !(i > 0 && std::isxdigit((unsigned char)text[i - 1])))
        {
            size_t end = i + 1;
            for (; end < text.size() && text[end] != '\''; ++end)
                end += text[end] == '\\';
            blankOut(i + 1, end);
            i = end;
        }
    }
    return result;
}

// The code of the statement before `at`, up to the last ";" or "}".
std::string statementBefore(const std::string& code, size_t at)
{
    const size_t from = at > 300 ? at - 300 : 0;
    std::string before = code.substr(from, at - from);
    const size_t cut = before.find_last_of(";}");
    return cut == std::string::npos ? before : before.substr(cut + 1);
}

std::string escaped(const std::string& text)
{
    // In the replacement, $& is the matched character, so "a.png" becomes "a\.png".
    static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    return std::regex_replace(text, special, R"(\$&)");
}

// "res/house/world{}.png" and "%d" stand for any text there.
std::string formatPattern(const std::string& text)
{
    static const std::regex hole(R"(\{[^}]*\}|%[-+0-9.]*[dsuf])");
    std::string pattern;
    // The selectors -1 and 0 yield in turn the text before a hole and the hole itself, so even
    // pieces are literal text. A hole at the very start still yields an empty piece first, which
    // keeps the count right: "world{}.png" becomes "world.+\.png".
    std::sregex_token_iterator piece(text.begin(), text.end(), hole, {-1, 0});
    for (int index = 0; piece != std::sregex_token_iterator(); ++piece, ++index)
        pattern += index % 2 == 0 ? escaped(*piece) : ".+";
    return pattern;
}

// A bare ending such as "_qunzi.png" counts too; whether it is a whole name is settled later by
// the "+" around it.
bool isFileName(const std::string& text)
{
    static const std::regex file(R"(.*\.(png|csb|json|plist|atlas|ogg|fsh|vsh|ttf))");
    return std::regex_match(text, file);
}

// "res/spa/spa_daoju_xifa_0": the start of a path into the assets, which the code completes.
bool isPathStart(const std::string& text)
{
    // Allows no dot after the folder, so a text with a file extension doesn't match.
    static const std::regex start(R"((res|Minigames|GameAnimation|Desktop)/[\w/]*)");
    return std::regex_match(text, start);
}

bool hasHoles(const std::string& text)
{
    return formatPattern(text) != escaped(text);
}

// These patterns end in "$" because they are matched against the code just before a literal or a
// constant's use, so the name has to be the first argument. Group 1 here is the class between the
// angle brackets, unmatched if there is none.
const std::regex lookup(R"(\b(?:child|below|findChild|findBelow)\s*(?:<\s*(\w+)\s*>)?\s*\(\s*$)");
// Group 2 tells how the name is built, which decides between digits and a format's holes.
const std::regex builtLookup(
    R"(\b(?:child|below|findChild|findBelow)\s*(?:<\s*(\w+)\s*>)?\s*\(\s*(numbered|fmt::format)\s*\(\s*$)");
const std::regex animation(R"((?:\.|->)\s*(?:play|setEndCallback)\s*\(\s*(fmt::format\s*\(\s*)?$)");
const std::regex givenName(R"((?:\.|->)\s*setName\s*\(\s*$)");
const std::regex message(R"(\b(?:showMessageBoxID|getMessageStringID)\s*\(\s*$)");
const std::regex framePrefix(R"(\baddAnimation\s*\(\s*$)");
const std::regex gluedAfter(R"(\+\s*$)");
const std::regex gluedBefore(R"(^\s*\+)");

// The name of the constant, the table or the getter that a literal gives, or nothing.
std::string constantOf(const std::string& before)
{
    // Steps over the earlier, already blanked literals of a table: for "b" in `names[] = {"a",
    // "b"}` it still finds `names`. The keywords below are ruled out because `return {"a"}` has
    // the same shape.
    static const std::regex declaration(R"((\w+)\s*(?:\[[^\]]*\])?\s*(?:=\s*\{?|\{)\s*(?:"\s*"\s*,\s*)*$)");
    static const std::regex getter(R"((\w+)\s*\(\)\s*(?:const\s*)?(?:override\s*)?\{\s*return\s*$)");
    static const std::set<std::string> keywords{"return", "case", "else", "do"};
    // A default argument is no constant.
    if (std::ranges::count(before, '(') > std::ranges::count(before, ')'))
        return {};
    std::smatch match;
    if ((std::regex_search(before, match, declaration) || std::regex_search(before, match, getter)) &&
        !keywords.contains(match[1]))
        return match[1];
    return {};
}

// Points into the caller's sources, which must outlive it.
struct Place
{
    const SourceFile* file;
    Blanked blanked;
    std::vector<size_t> lineStarts;

    int lineOf(size_t offset) const
    {
        return int(std::ranges::upper_bound(lineStarts, offset) - lineStarts.begin()) + 1;
    }
};

// The span in a file's blanked code where a name is used: the literal itself, or a mention of the
// constant that holds it.
struct Site
{
    const Place* place;
    size_t begin;
    size_t end;
};

bool includes(const Place& place, const Place& header)
{
    // Searches the original text, since the path is blanked in the code. It finds direct includes
    // that spell the header's full name from the project's folder.
    return place.file->text.find("#include \"" + header.file->name + "\"") != std::string::npos;
}

// Where else the code uses a constant: in its own file, and in the files that include the header that
// declares it.
std::vector<Site> usesOf(const std::string& name, const Place& own, const std::vector<Place>& places)
{
    // Matched against what follows the name, to leave out the declaration itself: `names[] = {` is
    // skipped, while `names[i])` is a use.
    static const std::regex declaring(R"(^\s*(?:\[[^\]]*\])?\s*(?:=|\{|\(\)\s*(?:const|override|\{)))");
    const auto isWordCharacter = [](char c) { return std::isalnum((unsigned char)c) || c == '_'; };
    std::vector<Site> sites;
    for (const Place& place : places)
    {
        if (&place != &own && !(own.file->name.ends_with(".h") && includes(place, own)))
            continue;
        const std::string& code = place.blanked.code;
        for (size_t begin = code.find(name); begin != std::string::npos; begin = code.find(name, begin + 1))
        {
            const size_t end = begin + name.size();
            // Takes whole words, so a search for `name` passes over `names` and `my_name`.
            if ((begin > 0 && isWordCharacter(code[begin - 1])) ||
                (end < code.size() && isWordCharacter(code[end])))
                continue;
            if (!std::regex_search(code.substr(end, 40), declaring))
                sites.push_back({&place, begin, end});
        }
    }
    return sites;
}

// Whether `other` is one of the sources of the class that `user` belongs to.
bool oneClass(const Place& user, const Place& other)
{
    const fs::path one(user.file->name);
    const fs::path two(other.file->name);
    const std::string oneStem = one.stem();
    const std::string twoStem = two.stem();
    return &user == &other || includes(user, other) ||
           (one.parent_path() == two.parent_path() &&
            (oneStem.starts_with(twoStem) || twoStem.starts_with(oneStem)));
}

} // namespace

std::vector<CodeName> namesInSources(const std::vector<SourceFile>& sources)
{
    // Filled completely before any pointer to an element is taken. Sites and `users` hold such
    // pointers, and a later growth of the vector would leave them dangling.
    std::vector<Place> places;
    for (const SourceFile& source : sources)
    {
        Place place{&source, blank(source.text), {}};
        for (size_t i = 0; i < source.text.size(); ++i)
        {
            if (source.text[i] == '\n')
                place.lineStarts.push_back(i);
        }
        places.push_back(std::move(place));
    }

    std::vector<CodeName> names;
    // The file that uses each name.
    std::vector<const Place*> users;
    for (const Place& place : places)
    {
        for (const Literal& literal : place.blanked.literals)
        {
            const std::string where = place.file->name + ":" + std::to_string(place.lineOf(literal.begin));
            const std::string& text = literal.value;
            // A constant is judged by where it is used, and a literal that gives none by where it stands.
            const std::string constant = constantOf(statementBefore(place.blanked.code, literal.begin));
            std::vector<Site> sites =
                constant.empty() ? std::vector<Site>() : usesOf(constant, place, places);
            // A constant with no uses found falls back to the spot where its literal stands.
            if (sites.empty())
                sites.push_back({&place, literal.begin, literal.end});

            // Keeps a constant used twice in the same way in one file from giving two names. The
            // place is part of the key because the nearby files depend on the user.
            std::set<std::tuple<CodeName::Role, std::string, const Place*>> seen;
            for (const Site& site : sites)
            {
                const auto add = [&](CodeName::Role role, std::string kind, std::string pattern) {
                    if (seen.insert({role, kind + pattern, site.place}).second)
                    {
                        names.push_back({where, text, role, std::move(kind), std::move(pattern)});
                        users.push_back(site.place);
                    }
                };
                const std::string& code = site.place->blanked.code;
                const std::string before = statementBefore(code, site.begin);
                const std::string after = code.substr(site.end, 40);
                std::smatch match;
                const bool gluedOn = std::regex_search(before, gluedAfter);
                const bool gluedTo = std::regex_search(after, gluedBefore);
                if (isFileName(text) || std::regex_search(before, framePrefix))
                {
                    std::string pattern = hasHoles(text) ? formatPattern(text) : "";
                    // The literal is the start of a run of frames: "fish_" stands for "fish_" with
                    // two digits and ".png".
                    if (std::regex_search(before, framePrefix))
                        pattern = escaped(text) + R"(\d{2}\.png)";
                    else if (gluedOn || gluedTo)
                        pattern = (gluedOn ? ".*" : "") + formatPattern(text) + (gluedTo ? ".*" : "");
                    add(CodeName::Role::File, "", pattern);
                }
                else if (isPathStart(text))
                    add(CodeName::Role::File, "", escaped(text) + ".+");
                // Not an else of the file test above: that one goes largely by the text, this one
                // by the call around it, so one literal can give a name of both sorts.
                if (std::regex_search(before, match, builtLookup))
                    add(CodeName::Role::Node, match[1].matched ? match[1].str() : "Node",
                        match[2] == "numbered" ? escaped(text) + R"(\d+)" : formatPattern(text));
                else if (std::regex_search(before, match, lookup))
                    add(CodeName::Role::Node, match[1].matched ? match[1].str() : "Node",
                        gluedTo ? escaped(text) + ".+" : "");
                else if (std::regex_search(before, match, animation))
                    add(CodeName::Role::Animation, "", match[1].matched ? formatPattern(text) : "");
                else if (std::regex_search(before, givenName))
                    add(CodeName::Role::GivenNode, "", "");
                else if (std::regex_search(before, message))
                    add(CodeName::Role::Message, "", "");
            }
        }
    }

    // Keyed by the file that uses the name, not the one that declares the constant. Names with a
    // pattern are left out, as they stand for no single file. It needs a pass of its own, because
    // a name may be near files from sources that come later.
    std::map<const Place*, std::set<std::string>> filesNamedIn;
    for (size_t index = 0; index < names.size(); ++index)
    {
        if (names[index].role == CodeName::Role::File && names[index].pattern.empty())
            filesNamedIn[users[index]].insert(names[index].text);
    }
    for (size_t index = 0; index < names.size(); ++index)
    {
        std::set<std::string> nearby;
        for (const Place& place : places)
        {
            if (oneClass(*users[index], place))
                nearby.insert(filesNamedIn[&place].begin(), filesNamedIn[&place].end());
        }
        names[index].nearby.assign(nearby.begin(), nearby.end());
    }
    return names;
}

// A missing folder makes the directory iterator throw, while a file that can't be read is kept
// with empty text. The names use forward slashes, which `includes` relies on to match them with
// the include lines.
std::vector<SourceFile> readSources(const fs::path& project, const std::vector<std::string>& folders)
{
    std::vector<SourceFile> sources;
    for (const std::string& folder : folders)
    {
        for (const auto& entry : fs::recursive_directory_iterator(project / folder))
        {
            const std::string extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h"))
                sources.push_back({entry.path().lexically_relative(project).generic_string(),
                                   engine::readFile(entry.path()).value_or("")});
        }
    }
    // Directory iteration has no fixed order, so sorting keeps the results the same from run to
    // run.
    std::ranges::sort(sources, {}, &SourceFile::name);
    return sources;
}

} // namespace tests
