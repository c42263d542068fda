/*
 * Turns the command line into `Options` or an exit code. The defaults are set first, and the
 * parser then overwrites the fields that are named. A size that breaks the rules is thrown as one
 * of the parser's own errors, so it takes the same way out as an unknown option.
 */
#include "Hosts/Desktop/Options.h"

#include "Hosts/Desktop/UserFolders.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace desktop
{

using namespace engine;

namespace
{

constexpr int shortestSide = 100;
constexpr int longestSide = 4096;
constexpr int badUsage = 2;

int parseSide(std::string_view text)
{
    int side = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    // The whole text must be a number: 640px gives 0, which `parseSize` refuses like any side that
    // is too short.
    return error == std::errc() && end == text.data() + text.size() ? side : 0;
}

Size parseSize(std::string_view text)
{
    const std::size_t cross = text.find('x');
    const int width = parseSide(text.substr(0, cross));
    const int height = cross == std::string_view::npos ? 0 : parseSide(text.substr(cross + 1));
    // Height is at least width, so these limits bound both sides. 640x960 passes, 960x640 does
    // not, and 640 alone fails with a height of 0.
    if (width < shortestSide || height < width || height > longestSide)
    {
        throw CLI::ValidationError(
            "--size", fmt::format("give an upright size such as 640x960, with sides from {} to {}",
                                  shortestSide, longestSide));
    }
    return {float(width), float(height)};
}

} // namespace

std::variant<Options, int> parseOptions(int argc, const char* const* argv)
{
    Options options{.save = dataFolder() / "lumi-wardrobe" / "save.db"};

    CLI::App parser(fmt::format("{}, a dress-up and beauty-care game.", gameTitle), "lumi-wardrobe");
    parser.footer("The mouse is the finger, and Escape goes back.");
    parser
        .add_option_function<std::string>(
            "--size", [&](const std::string& text) { options.size = parseSize(text); },
            "The window's size and shape (default: to fit the display)")
        ->type_name("WIDTHxHEIGHT");
    parser.add_flag("--fullscreen", options.fullscreen, "Fill the display");
    parser
        .add_option_function<std::string>(
            "--save", [&](const std::string& text) { options.save = text; },
            fmt::format("The saved game (default: {})", options.save.string()))
        ->type_name("FILE");
    try
    {
        parser.parse(argc, argv);
        return options;
    }
    catch (const CLI::ParseError& error)
    {
        // A request for help arrives as an exception too, with code 0. Any other code becomes 2.
        return parser.exit(error) == 0 ? 0 : badUsage;
    }
}

} // namespace desktop
