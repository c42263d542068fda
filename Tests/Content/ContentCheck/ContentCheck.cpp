/*
 * Compares the names that the code and the configuration records give with what the AssetIndex
 * holds, and returns a line of text for each one that is missing. problemsInCode tests each
 * CodeName with exists and words a failure with whatIsNamed; both narrow the search by the same
 * nearby files, so the line tells which places were searched. problemsInRecords uses a
 * RecordCheck, which parses the files in its constructor, runs the table of references over the
 * records and then looks up the ids that the code needs. Its checks share one list of problems, in
 * which a line appears once.
 */
#include "ContentCheck.h"

#include "Classes/Entity/AchievementData.h"
#include "Classes/Entity/CommonData.h"
#include "Classes/Entity/GameTypes.h"
#include "Classes/Entity/SubMenuIds.h"
#include "Classes/GUI/Form/Signin/SigninForm.h"
#include "Classes/GUI/Game/Item/ItemReplace.h"
#include "Classes/Platform/SoundMapping.h"
#include "Engine/Core/Json.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <optional>

namespace tests
{

using namespace engine;

namespace
{

// "none of res/home.csb, res/logo.csb", or `otherwise` when there are none.
std::string among(const std::vector<std::string>& files, const std::string& otherwise)
{
    return files.empty() ? otherwise : fmt::format("none of {}", fmt::join(files, ", "));
}

// Words the failure of a name for which exists returned false; the caller puts the place in front.
// The cases have to search the same places as those of exists, or the line would blame the wrong
// layouts.
std::string whatIsNamed(const CodeName& name, const AssetIndex& assets)
{
    const std::string like = name.pattern.empty() ? "" : fmt::format(" (as /{}/)", name.pattern);
    switch (name.role)
    {
    case CodeName::Role::File:
        return fmt::format("names the file or frame \"{}\"{}, which no asset is", name.text, like);
    case CodeName::Role::Node:
        return fmt::format("looks up the {} \"{}\"{}, which {} has", name.kind, name.text, like,
                           among(assets.layoutsAmong(name.nearby), "no layout"));
    case CodeName::Role::Animation:
        return fmt::format("plays the animation \"{}\"{}, which {} has", name.text, like,
                           among(assets.animatedAmong(name.nearby), "no layout or rig"));
    case CodeName::Role::Message:
        return fmt::format("shows the message \"{}\", which messageBox.json lacks", name.text);
    // A given name always passes exists, so there is nothing to word for it.
    case CodeName::Role::GivenNode:
        break;
    }
    return {};
}

bool exists(const CodeName& name, const AssetIndex& assets, const std::set<std::string>& givenNames)
{
    // Built for a plain name as well, but used only when there is a pattern; `whole` makes that
    // choice in each case below.
    const std::regex pattern(name.pattern.empty() ? "" : name.pattern);
    const bool whole = name.pattern.empty();
    switch (name.role)
    {
    case CodeName::Role::File:
        return whole ? assets.hasPicture(name.text) : assets.anyPicture(pattern);
    case CodeName::Role::Node:
    {
        // Empty when no nearby file is a layout, and then the lookup accepts a node of any layout.
        const std::vector<std::string> layouts = assets.layoutsAmong(name.nearby);
        // A name that the code itself gives to a node is accepted whatever the kind and the
        // layout, since no asset could show such a node.
        return whole ? assets.hasNode(name.text, name.kind, layouts) || givenNames.contains(name.text)
                     : assets.anyNode(pattern, name.kind, layouts) ||
                           std::ranges::any_of(givenNames, [&](const std::string& given) {
                               return std::regex_match(given, pattern);
                           });
    }
    case CodeName::Role::Animation:
    {
        const std::vector<std::string> animated = assets.animatedAmong(name.nearby);
        return whole ? assets.hasAnimation(name.text, animated) : assets.anyAnimation(pattern, animated);
    }
    case CodeName::Role::Message:
        return assets.hasMessage(name.text);
    case CodeName::Role::GivenNode:
        break;
    }
    return true;
}

// ---- Records

constexpr const char* none = "NA";
// An AniID of 0 passes without a record in Ani.json.
constexpr int noAnimation = 0;
constexpr int noSound = -1;
// Splits a sound number in two: 103 gives 103 / 100 = 1 and 103 % 100 = 3. The check accepts 0 or
// 1 for the first part and anything below RES_SOUND_ID_COUNT for the second.
constexpr int soundsPerLoop = 100;
// The studio shows each background as a scene and as shot, from pictures whose names end so.
const std::vector<std::string> studioPictureEnds{"2.png", "1.png"};

// What the value under a key has to name, which decides the check in checkReference. A kind
// without a case of its own there needs an entry in namedRecords, because the default branch looks
// it up with at(), which throws when there is none.
enum class Target
{
    Picture,
    Layout,
    SubMenu,
    Tool,
    Animation,
    Prize,
    Sound,
    Room,
};

struct Reference
{
    // A format string: a "{}" in it is filled with the number of each girl in turn, and a name
    // without one stands for a single file.
    std::string file;
    std::string key;
    Target target;
};

// What the records name, by file and key. `Monster{}.json` is each girl's.
const std::vector<Reference> references{
    {"ItemSubMenu.json", "Icon", Target::Picture},
    {"ItemSubMenu.json", "Image", Target::Picture},
    {"ItemSubMenu.json", "ItemImage", Target::Picture},
    {"ItemSubMenu.json", "MissionIcon", Target::Picture},
    {"ItemSubMenu.json", "Room", Target::Room},
    {"Item.json", "IconResID", Target::SubMenu},
    {"Item.json", "AniID", Target::Animation},
    {"Item.json", "SoundID", Target::Sound},
    {"Ani.json", "FilePath", Target::Layout},
    {"Role.json", "Body_up", Target::Picture},
    {"Role.json", "Body_down", Target::Picture},
    {"Role.json", "Yanbai", Target::Picture},
    {"Role.json", "Eyeball", Target::Picture},
    {"Role.json", "Spa_Toufa", Target::Picture},
    {"Role.json", "Toufa", Target::Picture},
    {"Role.json", "CloseEye", Target::Picture},
    {"Monster{}.json", "DefaultPic", Target::Picture},
    {"Monster{}.json", "BrushImg", Target::Picture},
    {"Monster{}.json", "ItemType", Target::Tool},
    {"Monster{}.json", "SceneID", Target::Room},
    {"RandomData.json", "SpaPool", Target::SubMenu},
    {"RandomData.json", "MakeupPool", Target::SubMenu},
    {"RandomData.json", "DressPool", Target::SubMenu},
    {"RandomData.json", "LuckyPool", Target::Prize},
    {"Lucky.json", "ItemsubID", Target::SubMenu},
    {"Achievement.json", "Icon", Target::Picture},
    {"Achievement.json", "Image", Target::Picture},
};

// The files whose records the others name by their ids, and the name of that record.
const std::map<Target, std::pair<std::string, std::string>> namedRecords{
    {Target::SubMenu, {"ItemSubMenu.json", "ItemSubMenu"}},
    {Target::Tool, {"Item.json", "Item"}},
    {Target::Animation, {"Ani.json", "Ani"}},
    {Target::Prize, {"Lucky.json", "Lucky"}},
};

// One configuration file: its records and the line on which each begins.
struct RecordFile
{
    std::string name;
    // Runs parallel to `lines`: the record at an index begins on the line at the same index. That
    // holds as long as each element of the top-level array is an object, since recordLines counts
    // nothing else.
    std::vector<Json> records;
    std::vector<int> lines;

    std::string where(size_t index) const
    {
        const Json& record = records[index];
        // Records without an "ID", such as those that are found by "Sorting", are reported by that
        // number instead.
        const std::string key = record.has("ID") ? "ID" : "Sorting";
        return fmt::format("Config/{}:{}: record {}", name, lines[index],
                           record.has(key) ? std::to_string(record[key].as<int>()) : "without an id");
    }
};

// The lines on which the objects of a file's top-level array begin.
std::vector<int> recordLines(const std::string& text)
{
    std::vector<int> lines;
    int line = 1;
    int depth = 0;
    bool inText = false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '\n')
            ++line;
        else if (inText)
            inText = !(c == '"' && text[i - 1] != '\\');
        else if (c == '"')
            inText = true;
        else if (c == '[' || c == '{')
        {
            if (c == '{' && depth == 1)
                lines.push_back(line);
            ++depth;
        }
        else if (c == ']' || c == '}')
            --depth;
    }
    return lines;
}

// The numbers of an integer, or of a list such as "{36,41,40}".
std::vector<int> numbersIn(const Json& value)
{
    if (value.isNumber())
        return {value.as<int>()};
    // The iterators point into this string, so it needs a name and has to outlive the loop.
    // "{36,41,40}" gives 36, 41 and 40; a text without digits gives an empty list, and the callers
    // then check nothing.
    const std::string text = value.as<std::string>();
    static const std::regex number(R"(-?\d+)");
    std::vector<int> numbers;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), number); match != std::sregex_iterator();
         ++match)
        numbers.push_back(std::stoi(match->str()));
    return numbers;
}

// Collects the problems of one set of configuration files. The constructor is the only place that
// fills _files; the public checks can then run in either order, which changes just the order of
// the lines.
class RecordCheck
{
public:
    RecordCheck(const ConfigFiles& files, const AssetIndex& assets) : _assets(assets)
    {
        for (const auto& [name, text] : files)
        {
            try
            {
                _files[name] = {name, Json::parse(text).items(), recordLines(text)};
            }
            catch (const ContentError& error)
            {
                // A file that does not parse becomes a problem of its own, and the remaining files
                // are still read.
                problem(fmt::format("Config/{}: {}", name, error.what()));
            }
        }
    }

    void checkReferences()
    {
        for (const Reference& reference : references)
        {
            for (int girl = EGameRole_Girl1; girl <= EGameRole_Girl3; ++girl)
            {
                // The format string comes from the table at run time, so fmt::runtime is needed to
                // skip the compile-time check.
                const std::string name = fmt::format(fmt::runtime(reference.file), girl);
                if (const RecordFile* file = fileNamed(name))
                {
                    for (size_t index = 0; index < file->records.size(); ++index)
                        checkReference(*file, index, reference);
                }
                // The name came out unchanged, so there is no "{}" in it and the other girls would
                // only repeat the same file.
                if (name == reference.file)
                    break;
            }
        }
    }

    // The records that the code asks for by id.
    void checkWanted()
    {
        // Tool ids run from 0 to gameItemTypeCount - 1, while the achievements below run from 1 to
        // lastAchievement.
        std::vector<int> tools(gameItemTypeCount);
        std::iota(tools.begin(), tools.end(), 0);
        want("Item.json", "ID", tools, "is a tool");
        const std::vector<int> girls{EGameRole_Girl1, EGameRole_Girl2, EGameRole_Girl3};
        want("Role.json", "ID", girls, "is a girl");
        want("RandomData.json", "ID", girls, "is a girl");
        want("commonData.json", "ID",
             {ECommonDataID_Gold, ECommonDataID_Xifaye, ECommonDataID_Ximiannai, ECommonDataID_Hufasu},
             "is a counter");
        std::vector<int> achievements(lastAchievement);
        std::iota(achievements.begin(), achievements.end(), 1);
        // Achievements are looked up by "Sorting", not by "ID".
        want("Achievement.json", "Sorting", achievements, "is an achievement");

        std::vector<int> entries(SigninForm::dayGifts.begin(), SigninForm::dayGifts.end());
        entries.insert(entries.end(),
                       {subMenuIds::socialGiftBackground, subMenuIds::socialGiftDress,
                        subMenuIds::socialGiftPicture, subMenuIds::rateGift, subMenuIds::firstHouse,
                        subMenuIds::newHouse, subMenuIds::firstBoughtHouse, subMenuIds::firstSpaWish,
                        subMenuIds::firstMakeupWish, subMenuIds::firstDressWish, ItemReplace::takeOffEntry});
        want("ItemSubMenu.json", "ID", entries, "is named by the code");

        // The draw's prizes are the Lucky ids 1 to the length of the first girl's pool.
        if (const RecordFile* pools = fileNamed("RandomData.json"))
        {
            for (const Json& pool : pools->records)
            {
                if (pool["ID"].as<int>() != EGameRole_Girl1)
                    continue;
                // Only the length of the pool matters here: "{4,7,9}" holds three numbers, so the
                // records 1, 2 and 3 have to exist. Whether 4, 7 and 9 exist is checked through
                // the table of references.
                std::vector<int> prizes(numbersIn(pool["LuckyPool"]).size());
                std::iota(prizes.begin(), prizes.end(), 1);
                want("Lucky.json", "ID", prizes, "is a prize of the draw");
            }
        }
    }

    std::vector<std::string> problems() const { return _problems; }

private:
    // Reports a missing file as a side effect, so callers merely skip their work on null. The
    // pointer stays valid because _files does not change after construction.
    const RecordFile* fileNamed(const std::string& name)
    {
        const auto found = _files.find(name);
        if (found == _files.end())
        {
            problem(fmt::format("Config/{} is missing", name));
            return nullptr;
        }
        return &found->second;
    }

    std::set<int> idsOf(const std::string& file, const std::string& key)
    {
        // Records without the key are passed over. A missing file gives an empty set, so want then
        // reports each id in addition to the file.
        std::set<int> ids;
        if (const RecordFile* records = fileNamed(file))
        {
            for (const Json& record : records->records)
            {
                if (record.has(key))
                    ids.insert(record[key].as<int>());
            }
        }
        return ids;
    }

    // `why` ends the sentence after "which", as in "which is a tool".
    void want(const std::string& file, const std::string& key, const std::vector<int>& wanted,
              const std::string& why)
    {
        const std::set<int> ids = idsOf(file, key);
        for (const int id : wanted)
        {
            if (!ids.contains(id))
                problem(fmt::format("Config/{}: there is no record {} {}, which {}", file, key, id, why));
        }
    }

    void checkReference(const RecordFile& file, size_t index, const Reference& reference)
    {
        const Json& record = file.records[index];
        const std::string at = file.where(index) + ": " + reference.key;
        // An absent key is a problem in itself; a record that means to name no picture says "NA"
        // instead.
        if (!record.has(reference.key))
            return problem(at + " is missing");
        const Json value = record[reference.key];
        switch (reference.target)
        {
        case Target::Picture:
            for (const std::string& picture :
                 picturesOf(file, record, reference.key, value.as<std::string>()))
            {
                if (picture != none && !_assets.hasPicture(picture))
                    problem(fmt::format("{} names the picture \"{}\", which no asset is", at, picture));
            }
            break;
        case Target::Layout:
            // The path and "AniName" are checked together, because a timeline has meaning only
            // within its layout.
            checkTimeline(at, value.as<std::string>(), record.get<std::string>("AniName", ""));
            break;
        case Target::Room:
            // Both ends of the range are allowed, so EGameRoom_None is accepted as a room.
            if (const int room = value.as<int>(); room < EGameRoom_None || room > EGameRoom_Camera)
                problem(fmt::format("{} is {}, which is no room", at, room));
            break;
        case Target::Sound:
            for (const int sound : numbersIn(value))
            {
                // The test for negative numbers is needed because division rounds toward zero: -5
                // / 100 is 0 and -5 % 100 is -5, which would pass the other two tests. 205 fails,
                // as 205 / 100 is 2.
                if (sound != noSound &&
                    (sound < 0 || sound / soundsPerLoop > 1 || sound % soundsPerLoop >= RES_SOUND_ID_COUNT))
                    problem(fmt::format("{} names the sound {}, which is none", at, sound));
            }
            break;
        default:
            // The remaining kinds name records by id. `target` is the file to look in, and `kind`
            // the word for its records in the message.
            const auto& [target, kind] = namedRecords.at(reference.target);
            const std::set<int> ids = idsOf(target, "ID");
            for (const int id : numbersIn(value))
            {
                // Zero is let through for animations only; for any other kind it has to be the id
                // of a record.
                if (!ids.contains(id) && !(reference.target == Target::Animation && id == noAnimation))
                    problem(fmt::format("{} names the {} {}, which does not exist", at, kind, id));
            }
        }
    }

    // A studio background names the start of two pictures, which the studio completes.
    std::vector<std::string> picturesOf(const RecordFile& file, const Json& record, const std::string& key,
                                        const std::string& picture)
    {
        // The order of the tests matters: the "ID" is read, and the set of backgrounds built, only
        // for an Image of ItemSubMenu.json. For a background, "res/bg" becomes "res/bg2.png" and
        // "res/bg1.png", and both have to exist.
        if (file.name != "ItemSubMenu.json" || key != "Image" ||
            !studioBackgrounds().contains(record["ID"].as<int>()))
            return {picture};
        std::vector<std::string> pictures;
        for (const std::string& end : studioPictureEnds)
            pictures.push_back(picture + end);
        return pictures;
    }

    const std::set<int>& studioBackgrounds()
    {
        if (!_studioBackgrounds)
        {
            // Set before the file is looked up, so that a missing Item.json leaves an empty set
            // and the work is not repeated for the next record.
            _studioBackgrounds.emplace();
            if (const RecordFile* tools = fileNamed("Item.json"))
            {
                for (const Json& tool : tools->records)
                {
                    if (tool["ID"].as<int>() == EGameItemType_StudioBackground)
                        for (const int id : numbersIn(tool["IconResID"]))
                            _studioBackgrounds->insert(id);
                }
            }
        }
        return *_studioBackgrounds;
    }

    void checkTimeline(const std::string& at, const std::string& layout, const std::string& animation)
    {
        // Null means that there is no layout to search, so the problem is worded about the path
        // and not about the timeline.
        const std::set<std::string>* timelines = _assets.timelinesOf(layout);
        if (!timelines)
            problem(fmt::format("{} names the layout \"{}\", which no asset is", at, layout));
        else if (!timelines->contains(animation))
            problem(fmt::format("{}: the layout \"{}\" has no timeline \"{}\"", at, layout, animation));
    }

    void problem(std::string line)
    {
        // The same lookup runs for record after record, so a missing file would otherwise be
        // reported many times. A list rather than a set keeps the lines in the order in which they
        // were found.
        if (std::ranges::find(_problems, line) == _problems.end())
            _problems.push_back(std::move(line));
    }

    // Held by reference, so the index has to outlive the check.
    const AssetIndex& _assets;
    std::map<std::string, RecordFile> _files;
    // Without a value until studioBackgrounds is first called, which differs from a set that was
    // built and is empty.
    std::optional<std::set<int>> _studioBackgrounds;
    std::vector<std::string> _problems;
};

} // namespace

std::vector<std::string> problemsInCode(const std::vector<CodeName>& names, const AssetIndex& assets,
                                        const std::vector<KnownAbsence>& absent)
{
    // Gathered from all names before any is judged, since a node may be looked up earlier in the
    // list than the place that names it, or in another source file.
    std::set<std::string> givenNames;
    for (const CodeName& name : names)
    {
        if (name.role == CodeName::Role::GivenNode)
            givenNames.insert(name.text);
    }

    std::set<std::string> excused;
    std::vector<std::string> problems;
    for (const CodeName& name : names)
    {
        if (exists(name, assets, givenNames))
            continue;
        // Compared by text even for a name with a pattern, so an entry is written as the name
        // appears in the problem line, and it excuses each use of that text. Only names that
        // failed get here, so `excused` holds just the entries that were needed.
        if (std::ranges::any_of(absent, [&](const KnownAbsence& known) { return known.name == name.text; }))
            excused.insert(name.text);
        else if (std::string line = name.where + ": " + whatIsNamed(name, assets);
                 std::ranges::find(problems, line) == problems.end())
            problems.push_back(std::move(line));
    }
    // Keeps the list of absences from going stale: an entry whose name now exists, or is no longer
    // used, is reported after the problems of the code.
    for (const KnownAbsence& known : absent)
    {
        if (!excused.contains(known.name))
            problems.push_back(
                fmt::format("\"{}\" is listed as missing on purpose, and nothing misses it", known.name));
    }
    return problems;
}

std::vector<std::string> problemsInRecords(const ConfigFiles& files, const AssetIndex& assets)
{
    RecordCheck check(files, assets);
    // References come first, so their lines precede those about records that the code asks for.
    check.checkReferences();
    check.checkWanted();
    return check.problems();
}

} // namespace tests
