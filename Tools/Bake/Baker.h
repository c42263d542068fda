#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake
{

/// What to bake, and how.
struct Options
{
    std::filesystem::path content;
    std::filesystem::path assets;
    /// Tells this build of the baker from others, whose outputs are made again.
    std::string fingerprint;
    /// 0 is one to a processor.
    unsigned threads = 0;
};

/// What a bake did.
struct Report
{
    /// The assets that were written, sorted.
    std::vector<std::string> written;
    int unchanged = 0;
    int removed = 0;
    /// Each names its file and entry. The assets are fit to use only when there are none.
    std::vector<std::string> errors;
};

/// Brings the assets up to date with the content. Faults of the content are in the report; a folder that
/// cannot be used, or a font that is missing, throws `std::runtime_error`.
Report bakeContent(const Options& options);

} // namespace bake
