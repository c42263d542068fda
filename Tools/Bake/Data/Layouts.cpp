/*
 * Plans a job for each layout that writes out its pieces, lets the engine parse the result, and
 * requires the files it names. The pieces are loaded once, before the first job is planned, and
 * shared by all of them.
 */
#include "Tools/Bake/Data/Layouts.h"

#include "Engine/Widget/Layout.h"
#include "Tools/Bake/Data/Pieces.h"

namespace bake
{

using namespace engine;

namespace
{

const std::string layoutFolder = "Layouts";

// "res/home.csb.json" is "res/home.csb", and "Minigames/List.json" stays as it is.
std::string assetName(const std::string& file)
{
    const std::string name = nameBelow(layoutFolder, file);
    const std::string shortened = withExtension(name, "");
    // Whatever follows a remaining dot counts as an extension, so "Menu.v2.json" becomes
    // "Menu.v2".
    return std::filesystem::path(shortened).has_extension() ? shortened : name;
}

} // namespace

void planLayouts(const Sources& sources, Plan& plan, Problems& problems)
{
    // Each job holds a share, since the jobs run after this function has returned.
    const auto pieces = std::make_shared<const Pieces>(sources, problems);
    for (const std::string& file : sources.list(layoutFolder))
    {
        if (!file.ends_with(".json"))
            problems.add({file}, "the name of a layout's source ends in \".json\"");
        else if (!isBelow(pieceFolder, file))
        {
            plan.addFile(file, assetName(file), [&sources, &plan, pieces, file] {
                std::string text = pieces->expand(sources.read(file));
                // Parses the expanded text, so files that are named only inside a piece are
                // required too.
                plan.require(Layout::parse(text)->files());
                return text;
            });
        }
    }
}

} // namespace bake
