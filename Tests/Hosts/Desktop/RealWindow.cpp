/*
 * Runs the game through `env`, which sets up its surroundings, and asks xdotool for the size of
 * its window until it fits.
 */
#include "Tests/Hosts/Desktop/RealWindow.h"

#include "Tests/Support/Eventually.h"

#include <fmt/core.h>

namespace tests
{

Process RealWindow::start(const std::vector<std::string>& options, const std::vector<std::string>& variables)
{
    std::vector<std::string> words{"env", "--chdir=/"};
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_PICTURES_DIR",
                             "XDG_RUNTIME_DIR", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        words.push_back(fmt::format("--unset={}", name));
    words.insert(words.end(),
                 {"HOME=" + home.path().string(), "DISPLAY=" + display.name(), "SDL_AUDIODRIVER=dummy"});
    // These follow the defaults because `env` lets a later value win: `DISPLAY=` here blanks the
    // one above. They must precede the program, since `env` takes the first word without an equals
    // sign as the command.
    words.insert(words.end(), variables.begin(), variables.end());
    words.push_back(LUMI_BUILD "/lumi-wardrobe");
    words.insert(words.end(), options.begin(), options.end());
    return {words, home / fmt::format("output-{}.txt", ++_started)};
}

bool RealWindow::windowBecomes(const std::string& size) const
{
    // The size ends the last line that xdotool prints, hence the line break in the comparison.
    return eventually(
        [&] { return display.xdotool(findWindow + "getwindowgeometry").ends_with(size + "\n"); });
}

} // namespace tests
