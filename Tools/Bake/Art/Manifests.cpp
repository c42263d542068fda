/*
 * Reads the manifests of the art folder and adds a job to the plan for each variant of their
 * entries. A manifest is one section or a list of them, and a section holds pictures, sheets and
 * atlases under a common folder and defaults. Settings are handed down in levels, from the
 * defaults through the entry to a frame. Faults are caught around files, sections, entries and
 * frames, so one bad entry doesn't hide the faults of the next.
 */
#include "Tools/Bake/Art/Manifests.h"

#include "Tools/Bake/Art/ArtJobs.h"
#include "Tools/Bake/Placeholders.h"

namespace bake
{

using namespace engine;

namespace
{

// Refuses unknown keys, and bad values of the known ones.
void checkKeys(const Json& level, const std::vector<std::string_view>& otherKeys)
{
    // The settings are thrown away; applying them is only a way to have the keys and values
    // checked.
    Settings().apply(level, otherKeys);
}

// Lists further up serve the names that want them; an entry's own would be passed over by mistake only.
void checkEntry(const std::string& name, const Json& entry, const std::vector<std::string_view>& otherKeys)
{
    checkKeys(entry, otherKeys);
    for (const auto& [variable, list] : entry.members("each"))
    {
        // A list for "color" wants "{color}" somewhere in the name.
        if (name.find(placeholder(variable)) == std::string::npos)
            list.fail("the name does not mention " + placeholder(variable));
    }
}

std::vector<Variant> cellsOf(const Variant& atlas, const Json& entry)
{
    const std::string characters = entry["characters"].as<std::string>();
    // Each character's code must be one above the last: "0123" passes, "0135" doesn't. This also
    // rules out repeats, so an exception below can match one cell at most.
    if (characters.empty() ||
        std::ranges::adjacent_find(characters, [](char a, char b) { return b != a + 1; }) != characters.end())
        entry["characters"].fail("expected characters that follow each other, such as \"./0123456789:\"");

    std::vector<Variant> cells;
    for (const char character : characters)
    {
        // Each cell starts from a copy of the atlas's settings and gets its character as the text.
        // Exceptions are applied after that, on top of both.
        Variant& cell = cells.emplace_back(std::string{character}, atlas.settings);
        cell.settings.text = cell.settings.words["character"] = cell.name;
    }
    for (const auto& [character, settings] : entry.members("except"))
    {
        const auto cell = std::ranges::find(cells, character, &Variant::name);
        if (cell == cells.end())
            settings.fail("this is not one of the characters");
        cell->settings.apply(settings);
    }
    return cells;
}

// Entries that share a folder and defaults.
class Section
{
public:
    Section(const Json& section, const ArtJobs& jobs, Plan& plan, Problems& problems)
        : _section(section), _defaults(section.has("defaults") ? section["defaults"] : Json::parse("{}")),
          _jobs(jobs), _plan(plan), _problems(problems)
    {}

    void read()
    {
        // A fault here or in the defaults ends the section, whereas later ones end only their own
        // entry.
        _section.allowOnly({"folder", "defaults", "pictures", "sheets", "atlases"});
        checkKeys(_defaults, {"each"});
        readEntries("pictures", &Section::addPicture);
        readEntries("sheets", &Section::addSheet);
        readEntries("atlases", &Section::addAtlas);
    }

private:
    void readEntries(const std::string& kind, void (Section::*add)(const std::string&, const Json&))
    {
        const std::filesystem::path folder = _section.get<std::string>("folder", "");
        for (const auto& [key, entry] : _section.members(kind))
        {
            // The folder goes in front of an entry's name; the names of frames are used as
            // written.
            const std::string name = folder / key;
            _problems.attempt({_jobs.manifest, name}, [&] { (this->*add)(name, entry); });
        }
    }

    void addPicture(const std::string& name, const Json& entry)
    {
        checkEntry(name, entry, {"each"});
        for (const Variant& picture : variantsOf(name, {_defaults, entry}))
            _plan.add(_jobs.picture(picture));
    }

    void addSheet(const std::string& name, const Json& entry)
    {
        // The lists are not held against the sheet's name here, because they may be meant for the
        // names of its frames.
        checkKeys(entry, {"each", "frames"});
        for (const Variant& sheet : variantsOf(name, {_defaults, entry}))
        {
            std::vector<Variant> frames;
            for (const auto& [frameName, frame] : entry["frames"].members())
            {
                // A frame that fails is noted and left out, and the loop goes on to the others.
                _problems.attempt({_jobs.manifest, name}, [&] {
                    checkEntry(frameName, frame, {"each"});
                    // The sheet's words are passed along, so each variant of the sheet gets the
                    // frames that belong to it.
                    std::ranges::move(variantsOf(frameName, {_defaults, entry, frame}, sheet.settings.words),
                                      std::back_inserter(frames));
                });
            }
            _plan.add(_jobs.sheet(sheet, frames));
        }
    }

    void addAtlas(const std::string& name, const Json& entry)
    {
        checkEntry(name, entry, {"each", "characters", "except"});
        for (Variant& atlas : variantsOf(name, {_defaults, entry}))
        {
            // Without ids the file's name serves as the id, so "score.png" draws the element
            // "score". This must happen before the cells copy the settings.
            if (!atlas.settings.ids)
                atlas.settings.ids = {std::filesystem::path(atlas.name).stem().string()};
            _plan.add(_jobs.atlas(atlas, cellsOf(atlas, entry)));
        }
    }

    Json _section;
    Json _defaults;
    const ArtJobs& _jobs;
    Plan& _plan;
    Problems& _problems;
};

} // namespace

void planArt(const Sources& sources, Plan& plan, Problems& problems)
{
    // One studio serves the jobs of all manifests, and they share its ownership, so it lives on
    // after this function returns.
    const auto studio = std::make_shared<const Studio>(sources, problems);
    for (const std::string& file : sources.list(artFolder, ".json"))
    {
        if (isBelow(paletteFolder, file))
            continue;
        problems.attempt({file}, [&] {
            const ArtJobs jobs{studio, file};
            const Json manifest = Json::parse(sources.read(file));
            for (const Json& section : manifest.isArray() ? manifest.items() : std::vector{manifest})
                problems.attempt({file}, [&] { Section(section, jobs, plan, problems).read(); });
        });
    }
}

} // namespace bake
