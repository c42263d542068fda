#include "Hosts/Desktop/Play.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Files.h"
#include "Engine/Storage/SaveFile.h"
#include "Hosts/Desktop/DesktopHost.h"
#include "Hosts/Desktop/Popups.h"
#include "Hosts/Desktop/UserFolders.h"
#include "Hosts/Desktop/Window.h"

#include <csignal>
#include <cstdlib>
#include <random>
#include <utility>

namespace desktop
{

using namespace engine;

int play(const Options& options, std::unique_ptr<Application> game, std::function<void()> onVideoFinished)
{
    // A file that may not grow and a log that nobody reads are failed writes, and no reason to die.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    if (!connectToDisplay())
        return EXIT_FAILURE;

    // The save may have something to say before there is a window to say it in.
    std::vector<std::string> messages;
    auto save = SaveFile::open(options.save, [&](const std::string& words) { messages.push_back(words); });
    if (!save)
        return EXIT_FAILURE;

    Store store(std::move(save));
    const auto sound = openSoundDevice();
    DesktopHost host(picturesFolder() / gameTitle, std::move(onVideoFinished));
    const auto calendar = [] { return std::time(nullptr); };
    Director director({programFolder() / "assets", store, *sound, host, calendar, std::random_device()()},
                      std::move(game));
    const ViewOptions view = viewFor(options);
    if (!director.openView(view) || !director.launch())
        return EXIT_FAILURE;

    Window(view.size).runFrames([&] {
        for (const std::string& words : std::exchange(messages, {}))
            showMessage(words);
        return !host.wantsToQuit();
    });
    // One more try for whatever a full disk has held back.
    store.flush();
    return EXIT_SUCCESS;
}

} // namespace desktop
