#pragma once

#include "Engine/Core/ContentError.h"

#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace bake
{

/// Where in the content something was asked for.
struct Origin
{
    std::string file;
    /// Empty when the whole file is meant.
    std::string entry;

    /// "Art/spa.json: res/spa/towel.png"
    std::string describe() const { return entry.empty() ? file : file + ": " + entry; }
};

/// Throws a `ContentError` with one reason to a line, unless there are none.
void throwIfAny(const std::set<std::string>& reasons);

/// All that is wrong with the content. Any thread may add to it.
class Problems
{
public:
    /// Each line of `reasons` is a problem of its own.
    void add(const Origin& origin, const std::string& reasons);
    /// Runs `step`, and notes the `ContentError` that it throws.
    template <class Step>
    void attempt(const Origin& origin, Step&& step)
    {
        try
        {
            step();
        }
        catch (const engine::ContentError& error)
        {
            add(origin, error.what());
        }
    }

    /// A line for each problem, by file. Entries of one file that fail for one reason share a line.
    std::vector<std::string> lines() const;

private:
    using FileAndReason = std::pair<std::string, std::string>;

    mutable std::mutex _mutex;
    std::map<FileAndReason, std::set<std::string>> _entries;
};

} // namespace bake
