/*
 * Plans one job for each rig and each particle file. A job reads its file, has the engine parse it
 * as a test, checks that the pictures it names are made by this bake, and returns the text
 * unchanged. Those checks look into the plan, so they happen when the job runs and not while the
 * plan is still growing.
 */
#include "Tools/Bake/Data/Animations.h"

#include "Engine/Animation/ParticleSettings.h"
#include "Engine/Animation/RigData.h"

#include <fmt/core.h>

#include <algorithm>

namespace bake
{

using namespace engine;
namespace fs = std::filesystem;

namespace
{

const std::string rigFolder = "Animations";
const std::string particleFolder = "Particles";

// A skeleton brings the sheet of its own name. An armature takes whatever sheets the game has loaded for it,
// and those are kept beside it.
void requireFrames(const RigData& rig, const std::string& asset, const Plan& plan)
{
    // For "cats/tom.json" this is "cats/tom.atlas". Whether the plan makes it decides which of the
    // two kinds the rig is.
    const std::string atlas = withExtension(asset, ".atlas");
    const bool isSkeleton = plan.makes(atlas);
    std::set<std::string> frames;
    for (const Job& job : plan.jobs())
    {
        const std::string& sheet = job.origin.entry;
        if (!job.frames.empty() &&
            (isSkeleton ? sheet == atlas
                        : sheet.ends_with(".plist") &&
                              fs::path(sheet).parent_path() == fs::path(asset).parent_path()))
            frames.insert(job.frames.begin(), job.frames.end());
    }

    // A set, so that a picture used many times is named once. All missing ones are gathered before
    // anything is thrown.
    std::set<std::string> reasons;
    for (const std::string& picture : rig.pictures)
    {
        if (!frames.contains(picture))
        {
            reasons.insert(fmt::format("there is no frame \"{}\" in {}{}", picture, atlas,
                                       isSkeleton ? "" : " (no such sheet) or in a .plist sheet beside it"));
        }
    }
    throwIfAny(reasons);
}

} // namespace

void planAnimations(const Sources& sources, Plan& plan)
{
    for (const std::string& file : sources.list(rigFolder))
    {
        const std::string asset = nameBelow(rigFolder, file);
        // The job runs long after this loop, so it holds copies of the names. `sources` and `plan`
        // are held by reference and have to outlive the jobs.
        plan.addFile(file, asset, [&sources, &plan, file, asset] {
            std::string text = sources.read(file);
            requireFrames(*RigData::parse(text), asset, plan);
            return text;
        });
    }
    for (const std::string& file : sources.list(particleFolder))
    {
        plan.addFile(file, nameBelow(particleFolder, file), [&sources, &plan, file] {
            std::string text = sources.read(file);
            plan.require({ParticleSettings::parse(text).texture});
            return text;
        });
    }
}

} // namespace bake
