/*
 * Gathers problems under a lock, keyed by file and reason, so that equal ones merge and the lines
 * come out sorted.
 */
#include "Tools/Bake/Problems.h"

#include <fmt/format.h>

#include <sstream>

namespace bake
{

void throwIfAny(const std::set<std::string>& reasons)
{
    if (!reasons.empty())
        throw engine::ContentError(fmt::format("{}", fmt::join(reasons, "\n")));
}

void Problems::add(const Origin& origin, const std::string& reasons)
{
    const std::scoped_lock lock(_mutex);
    std::istringstream stream(reasons);
    // Empty `reasons` yield no line and so add nothing.
    for (std::string reason; std::getline(stream, reason);)
        _entries[{origin.file, reason}].insert(origin.entry);
}

std::vector<std::string> Problems::lines() const
{
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> result;
    for (const auto& [problem, entries] : _entries)
    {
        const auto& [file, reason] = problem;
        // Three entries with one reason give the first in sorted order and " (and 2 more)".
        const std::string others =
            entries.size() > 1 ? fmt::format(" (and {} more)", entries.size() - 1) : "";
        result.push_back(fmt::format("{}{}: {}", Origin{file, *entries.begin()}.describe(), others, reason));
    }
    return result;
}

} // namespace bake
