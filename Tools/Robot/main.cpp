/*
 * Turns the command line into robot options, launches the game and plays a script from a file or
 * standard input. Options are parsed and converted before the launch, so a bad date or preset
 * stops the run before any game exists. Success, parse errors and script errors leave through one
 * immediate exit, with a status that tells success from failure.
 */
#include "Engine/Core/Files.h"
#include "Tools/Robot/Script/Robot.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

using namespace robot;

namespace
{

constexpr int longestSide = 8192;

// Splits at the first equals sign, so "a=b=1" has the key "a" and the value "b=1", which
// `parseValue` refuses. When a key is given twice, the later value wins.
void addPreset(RobotOptions& options, const std::string& assignment)
{
    const size_t equals = assignment.find('=');
    if (equals == std::string::npos)
        throw ScriptError("--set takes KEY=VALUE");
    options.presets.insert_or_assign(assignment.substr(0, equals), parseValue(assignment.substr(equals + 1)));
}

// As a kill would: nothing is saved or torn down.
[[noreturn]] void endNow(int status)
{
    // `_Exit` does not flush streams, so output still buffered would be lost.
    std::cout.flush();
    std::_Exit(status);
}

} // namespace

// An exception that escapes the run ends the program with its message, which is what a tool should do.
// NOLINTNEXTLINE(bugprone-exception-escape)
int main(int argc, char** argv)
{
    RobotOptions options{{engine::programFolder() / "assets"}};
    std::array<int, 2> size{int(options.setting.size.width), int(options.setting.size.height)};
    std::string date;
    std::string save;
    std::string pictures;
    std::string script;
    std::vector<std::string> presets;

    CLI::App app("Plays Lumi Wardrobe by a script, with no window. docs/robot.md has the language.");
    app.add_option("--size", size, "The screen in pixels")
        ->type_name("640x960")
        ->delimiter('x')
        ->check(CLI::Range(1, longestSide).description(""));
    app.add_option("--seed", options.setting.seed, "The same seed gives the same run");
    app.add_option("--date", date, "The local time of the launch")->type_name("2027-03-01T10:00");
    app.add_option("--save", save, "The saved game; without it, a fresh one")->type_name("FILE");
    // Each `--set` takes a single value; otherwise it could swallow the script's path that follows
    // it.
    app.add_option("--set", presets, "Stores a key before the launch")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    app.add_option("--pictures", pictures, "Where photos are saved")->type_name("DIR");
    app.add_option("script", script, "Without it, standard input")->check(CLI::ExistingFile);
    try
    {
        app.parse(argc, argv);
        options.setting.size = {float(size[0]), float(size[1])};
        options.save = save;
        options.pictures = pictures;
        if (!date.empty())
            options.setting.date = parseDate(date);
        for (const std::string& preset : presets)
            addPreset(options, preset);

        // With no script named, the stream fails to open, which is why the check below asks for a
        // name first.
        std::ifstream file(script);
        if (!script.empty() && !file)
            throw ScriptError("the script cannot be read");
        // Static, so that a `ScriptError` thrown by `play` does not destroy the robot while
        // unwinding to the handler below.
        static Robot player(options);
        player.play(script.empty() ? std::cin : file, std::cout);
        endNow(EXIT_SUCCESS);
    }
    catch (const CLI::ParseError& error)
    {
        // A request for help also arrives as a `ParseError`; `exit` prints the text and returns 0
        // for it, and the other codes are folded into one failure status.
        endNow(app.exit(error) == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    catch (const ScriptError& error)
    {
        std::cerr << "lumi-robot: " << error.what() << '\n';
        endNow(EXIT_FAILURE);
    }
}
