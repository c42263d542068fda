/*
 * Collects jobs and keeps an index from each output to the job that makes it. `add` is the one way
 * in, `addFile` included, so names are checked there and no two jobs share an output. `find` and
 * `require` look names up in that index.
 */
#include "Tools/Bake/Plan.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>

namespace bake
{

namespace
{

const std::string searchPath = "res/";

// No name may lead out of the assets, hide there, or be a second spelling of another name.
bool isAssetName(const std::string& name)
{
    // The added slash lets the same searches catch a bad start: ".a" becomes "/.a", "/a" becomes
    // "//a", and an empty name ends in '/'.
    const std::string rooted = '/' + name;
    return rooted.find("/.") == std::string::npos && rooted.find("//") == std::string::npos &&
           !rooted.ends_with('/') &&
           std::ranges::none_of(name, [](unsigned char c) { return std::iscntrl(c); });
}

} // namespace

void Plan::add(Job job)
{
    // All outputs are checked before one is recorded, so a refused job leaves nothing in
    // `_makers`.
    for (const std::string& output : job.outputs)
    {
        if (!isAssetName(output))
            return _problems.add(job.origin, "this cannot be the name of an asset");
        if (makes(output))
        {
            const Origin& other = _jobs[_makers[output]].origin;
            return _problems.add(job.origin,
                                 fmt::format("\"{}\" is also made by {}", output, other.describe()));
        }
    }
    // The index that the job gets from the `push_back` below, so this must come first.
    for (const std::string& output : job.outputs)
        _makers[output] = _jobs.size();
    _jobs.push_back(std::move(job));
}

void Plan::addFile(const std::string& file, const std::string& asset, std::function<std::string()> bytes)
{
    add({{file}, {asset}, [bytes = std::move(bytes)] {
             // The same bytes serve as ingredients and as output, so a changed source always
             // counts as a change.
             const std::string content = bytes();
             return Recipe{content, [content] { return std::vector{content}; }};
         }});
}

const Job* Plan::find(const std::string& name) const
{
    // An exact name wins over the one under "res/".
    const auto maker = _makers.find(makes(name) ? name : searchPath + name);
    return maker == _makers.end() ? nullptr : &_jobs[maker->second];
}

void Plan::require(const std::set<std::string>& names) const
{
    std::set<std::string> reasons;
    for (const std::string& name : names)
    {
        if (!find(name))
            reasons.insert(fmt::format("there is no asset \"{}\"", name));
    }
    throwIfAny(reasons);
}

} // namespace bake
