/*
 * Reads the command line into the options, runs the bake once and reports the result. Written
 * assets and the summary go to the standard output, errors to the error stream, and the exit code
 * tells whether there were any.
 */
#include "Tools/Bake/Baker.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

/// Written by the build; see Fingerprint.cmake.
extern const char* const bakerFingerprint;

namespace
{

int run(const bake::Options& options, bool verbose)
{
    const bake::Report report = bake::bakeContent(options);
    if (verbose)
    {
        for (const std::string& asset : report.written)
            fmt::print("{}\n", asset);
    }
    for (const std::string& error : report.errors)
        fmt::print(stderr, "error: {}\n", error);
    // Printed even when there were errors, since a bake can report both errors and written assets.
    fmt::print("Assets: {} written, {} unchanged, {} removed\n", report.written.size(), report.unchanged,
               report.removed);
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

// An exception that escapes the run ends the program with its message, which is what a tool should do.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv)
{
    bake::Options options{.fingerprint = bakerFingerprint};
    bool verbose = false;

    CLI::App program("Turns the game's content into the assets that it loads.", "lumi-bake");
    program.add_option("content", options.content, "The folder of the sources")->required();
    program.add_option("assets", options.assets, "The folder to bring up to date")->required();
    program.add_option("-j,--jobs", options.threads, "Threads to use; at first one to a processor");
    program.add_flag("-v,--verbose", verbose, "Name each asset that is written");
    // Fills the variables bound above, so it must come before `run`. For bad arguments or a
    // request for help it prints a message and returns from `main`.
    CLI11_PARSE(program, argc, argv);

    try
    {
        return run(options, verbose);
    }
    catch (const std::runtime_error& error)
    {
        // A run that throws ends here without a summary, unlike one whose errors are listed in the
        // report.
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
