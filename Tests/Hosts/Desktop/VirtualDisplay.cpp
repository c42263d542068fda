/*
 * Starts an Xvfb server, learns from its output which display it took, and sends xdotool there.
 * Colours are read from the file that backs the server's screen, so looking needs no X client. The
 * constructor waits for the display's name because the xdotool calls depend on it.
 */
#include "Tests/Hosts/Desktop/VirtualDisplay.h"

#include "Tests/Support/Eventually.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

namespace tests
{

namespace
{

// Once it is ready, the server prints the number that it has found free, on a line of its own.
std::optional<std::string> displayNameIn(const std::string& output)
{
    std::istringstream lines(output);
    // A line that ends with the output rather than with a line break is left for the next look:
    // the server may have written just the 9 of 99.
    for (std::string line; std::getline(lines, line) && !lines.eof();)
    {
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
            return ":" + line;
    }
    return std::nullopt;
}

} // namespace

// The server writes its number to its standard output, which goes to `server.txt`. `_folder` has
// to be declared before `_server`, whose arguments use it. Without `-nocursor` the pointer could
// cover a pixel that a test reads.
VirtualDisplay::VirtualDisplay()
    : _server({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", width, height), "-fbdir",
               _folder.path(), "-nolisten", "tcp", "-noreset", "-nocursor"},
              _folder / "server.txt")
{
    // A server that has died ends the wait early; the name is then empty, and the constructor
    // throws with the server's own words.
    eventually([&] { return displayNameIn(_server.output()) || !_server.isRunning(); });
    _name = displayNameIn(_server.output()).value_or("");
    if (_name.empty())
        throw std::runtime_error("Xvfb did not start: " + _server.output());
}

engine::Color VirtualDisplay::pixelAt(int x, int y) const
{
    // The server keeps its screen at the end of this file, as blue, green, red and a spare byte.
    char bytes[4] = {};
    std::ifstream screen(_folder / "Xvfb_screen0", std::ios::binary);
    // Counted back from the end, past a header of whatever length: (0, 0) is at -1024 * 1280 * 4 =
    // -5242880, and the last pixel, (1279, 1023), at -4. `std::ssize` is signed, which keeps the
    // product negative.
    screen.seekg(((y - height) * width + x) * std::ssize(bytes), std::ios::end).read(bytes, sizeof bytes);
    return {std::uint8_t(bytes[2]), std::uint8_t(bytes[1]), std::uint8_t(bytes[0])};
}

engine::Bitmap VirtualDisplay::screenshot() const
{
    std::vector<char> bytes(std::size_t(width) * height * 4);
    std::ifstream screen(_folder / "Xvfb_screen0", std::ios::binary);
    screen.seekg(-std::ssize(bytes), std::ios::end).read(bytes.data(), std::ssize(bytes));
    engine::Bitmap picture(width, height);
    for (std::size_t i = 0; i < picture.pixels().size(); ++i)
        picture.pixels()[i] = {std::uint8_t(bytes[i * 4 + 2]), std::uint8_t(bytes[i * 4 + 1]),
                               std::uint8_t(bytes[i * 4]), 255};
    return picture;
}

std::string VirtualDisplay::xdotool(const std::string& command) const
{
    std::vector<std::string> words{"env", "DISPLAY=" + _name, "xdotool"};
    std::istringstream stream(command);
    // Words part at white space and quotes do not join them, so no argument can hold a space.
    for (std::string word; stream >> word;)
        words.push_back(word);
    Process tool(words, _folder / "xdotool.txt");
    // Waits for the tool to end, so that its output is whole.
    tool.exitCode();
    return tool.output();
}

} // namespace tests
