#pragma once

#include "Tools/Bake/Problems.h"

#include <functional>
#include <optional>

namespace bake
{

/// How the outputs of a job are made.
struct Recipe
{
    /// All that the outputs depend on. They are made again only when this has changed.
    std::string ingredients;
    /// The bytes of each output, in the job's order. Throws `ContentError`.
    std::function<std::vector<std::string>()> make;
};

/// Assets that are made together.
struct Job
{
    Origin origin;
    std::vector<std::string> outputs;
    /// The quick part of the work: reads and checks the sources. It runs in every bake, on any thread, once
    /// the plan is complete. Throws `ContentError`.
    std::function<Recipe()> prepare;
    /// The names of the frames, when the outputs are a sprite sheet.
    std::set<std::string> frames;
};

/// Every asset that the content asks for.
class Plan
{
public:
    explicit Plan(Problems& problems) : _problems(problems) {}

    /// A job with an output that is badly named, or that another job makes, is a problem and is left out.
    void add(Job job);
    /// Adds the job of one asset whose bytes are quick to get from the source `file`.
    void addFile(const std::string& file, const std::string& asset, std::function<std::string()> bytes);

    const std::vector<Job>& jobs() const { return _jobs; }
    /// Whether an asset of exactly that name is made.
    bool makes(const std::string& asset) const { return _makers.contains(asset); }
    /// The job behind a name as the game finds it: as it is written, or under "res/". Null when there is
    /// none.
    const Job* find(const std::string& name) const;
    /// Throws `ContentError` for the names that the game would not find.
    void require(const std::set<std::string>& names) const;

private:
    Problems& _problems;
    std::vector<Job> _jobs;
    std::map<std::string, size_t> _makers;
};

} // namespace bake
