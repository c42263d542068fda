#include "Hosts/Desktop/Play.h"

#include "Engine/Audio/Mixer.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/FramePacer.h"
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

namespace
{

using Messages = std::vector<std::string>;

void runFrames(Window& window, const DesktopHost& host, Messages& messages)
{
    FramePacer pacer;
    while (!window.isClosed() && !host.wantsToQuit())
    {
        if (window.isMinimised())
        {
            window.waitForEvent();
            window.handleEvents();
            pacer.restart();
            continue;
        }

        for (const std::string& words : std::exchange(messages, {}))
            showMessage(words);
        director().draw();
        director().view()->present();

        const float seconds = pacer.waitForFrame(director().frameInterval());
        window.handleEvents();
        director().step(seconds);
    }
}

} // namespace

int play(const Options& options, std::unique_ptr<Application> game, std::function<void()> onVideoFinished)
{
    // A file that may not grow and a log that nobody reads are failed writes, and no reason to die.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    if (!connectToDisplay())
        return EXIT_FAILURE;

    // The save may have something to say before there is a window to say it in.
    Messages messages;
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

    Window window(view.size);
    runFrames(window, host, messages);
    // One more try for whatever a full disk has held back.
    store.flush();
    return EXIT_SUCCESS;
}

} // namespace desktop
