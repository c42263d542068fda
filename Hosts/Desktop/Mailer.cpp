/*
 * Runs an outside program to open a mail message and keeps its process id until it has ended.
 * `compose` returns as soon as the process has started, so a failure inside the program shows only
 * later, when `collect` asks. An ended process stays behind as a zombie until `collect` is called,
 * and its id stays in the list.
 */
#include "Hosts/Desktop/Mailer.h"

#include "Engine/Core/Log.h"
#include "Hosts/Desktop/Options.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

namespace desktop
{

using namespace engine;

namespace
{

constexpr const char* mailProgram = "xdg-email";

// The program gets a session of its own, so that a message half written outlasts a Ctrl+C meant for the game.
// Answers an error number, or 0.
int startDetached(std::vector<std::string> words, pid_t& process)
{
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    sigset_t allSignals;
    sigfillset(&allSignals);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Ignored signals stay ignored across an exec, and `play` ignores SIGPIPE and SIGXFSZ. This
    // gives the program the default handling back.
    posix_spawnattr_setsigdefault(&attributes, &allSignals);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);

    const int error = posix_spawnp(&process, arguments[0], &streams, &attributes, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    posix_spawnattr_destroy(&attributes);
    return error;
}

} // namespace

bool Mailer::compose(const std::filesystem::path& picture)
{
    const std::string subject = fmt::format("My photo from {}", gameTitle);
    pid_t process = 0;
    if (const int error = startDetached({mailProgram, "--subject", subject, "--attach", picture}, process))
    {
        logWarning("{} cannot be started ({}).", mailProgram, std::strerror(error));
        return false;
    }
    _started.push_back(process);
    return true;
}

bool Mailer::collect()
{
    bool failed = false;
    std::erase_if(_started, [&](pid_t process) {
        int status = 0;
        // With WNOHANG the answer is 0 while the process still runs. An error gives -1, which
        // drops the entry too; the status is then still 0 and counts as no failure.
        const bool ended = waitpid(process, &status, WNOHANG) != 0;
        failed = failed || (ended && WIFEXITED(status) && WEXITSTATUS(status) != 0);
        return ended;
    });
    if (failed)
        logWarning("{} could not open a mail program.", mailProgram);
    return !failed;
}

} // namespace desktop
