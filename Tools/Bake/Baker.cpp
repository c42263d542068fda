/*
 * Runs a whole bake: plans every job first, then brings each one's outputs up to date on several
 * threads, and last removes what no job makes. The order matters, because jobs look into the
 * finished plan while they run. A job's outputs are kept if the hash of its ingredients and of the
 * toolchain still matches. Faults gather in `problems` and end up in the report.
 */
#include "Tools/Bake/Baker.h"

#include "Tools/Bake/Art/Manifests.h"
#include "Tools/Bake/Art/Svg.h"
#include "Tools/Bake/AssetFolder.h"
#include "Tools/Bake/Data/Animations.h"
#include "Tools/Bake/Data/Copies.h"
#include "Tools/Bake/Data/Layouts.h"
#include "Tools/Bake/Fonts.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <thread>

namespace bake
{

namespace
{

// Throws what a worker has thrown, once all have stopped.
void runInParallel(const std::vector<Job>& jobs, unsigned threads, const std::function<void(const Job&)>& run)
{
    // Hands out each index once, so a worker that is done with a short job goes straight on to the
    // next.
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t index = next++; index < jobs.size(); index = next++)
            run(jobs[index]);
    };
    // `hardware_concurrency` may answer 0 when it cannot tell, and without a worker no job would
    // run.
    std::vector<std::future<void>> workers(threads > 0 ? threads
                                                       : std::max(std::thread::hardware_concurrency(), 1u));
    for (auto& worker : workers)
        worker = std::async(std::launch::async, work);
    // `get` throws again what its worker threw. The other futures then wait for their workers as
    // they are destroyed, so the references in `work` stay valid.
    for (auto& worker : workers)
        worker.get();
}

// Answers whether the outputs had to be made.
bool bringUpToDate(const Job& job, const std::string& toolchain, AssetFolder& folder)
{
    const Recipe recipe = job.prepare();
    // The toolchain is part of the hash, so a new font or drawing library makes everything again
    // even if the content is the same.
    const size_t hash = std::hash<std::string>()(toolchain + recipe.ingredients);
    // One stale output is enough to make them all, since `make` yields them together.
    if (std::ranges::all_of(job.outputs,
                            [&](const std::string& asset) { return folder.isCurrent(asset, hash); }))
        return false;

    const std::vector<std::string> files = recipe.make();
    for (size_t i = 0; i < job.outputs.size(); ++i)
        folder.write(job.outputs[i], hash, files.at(i));
    return true;
}

} // namespace

Report bakeContent(const Options& options)
{
    if (!std::filesystem::is_directory(options.content))
        throw std::runtime_error("there is no folder " + options.content.string());
    const Sources sources(options.content);
    const std::string toolchain = options.fingerprint + svgLibraryVersions() + fonts().fingerprint();
    AssetFolder folder(options.assets);

    Problems problems;
    Plan plan(problems);
    fonts().addTo(plan);
    planArt(sources, plan, problems);
    planLayouts(sources, plan, problems);
    planAnimations(sources, plan);
    planCopies(sources, plan);

    Report report;
    std::mutex reportMutex;
    runInParallel(plan.jobs(), options.threads, [&](const Job& job) {
        problems.attempt(job.origin, [&] {
            const bool made = bringUpToDate(job, toolchain, folder);
            // Taken only after the work is done, so the jobs themselves do not wait for each other
            // here.
            const std::scoped_lock lock(reportMutex);
            if (made)
                report.written.insert(report.written.end(), job.outputs.begin(), job.outputs.end());
            else
                report.unchanged += int(job.outputs.size());
        });
    });
    // The threads finish in no fixed order.
    std::ranges::sort(report.written);
    report.errors = problems.lines();

    // A faulty manifest has planned too little, and one missing comma should not cost all its pictures.
    if (report.errors.empty())
        report.removed = folder.sweep([&](const std::string& asset) { return plan.makes(asset); });
    return report;
}

} // namespace bake
