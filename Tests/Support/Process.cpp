/*
 * Runs a child program with its output in a file and polls for its end. The poll that finds it
 * ended stores the exit code, and from then on no signal or wait uses the id, which the system may
 * reuse.
 */
#include "Tests/Support/Process.h"

#include "Engine/Core/Files.h"
#include "Tests/Support/Eventually.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace tests
{

Process::Process(std::vector<std::string> words, std::filesystem::path output) : _output(std::move(output))
{
    constexpr int notFound = 127;
    // The extra element stays null, which ends the list for execvp.
    std::vector<char*> arguments(words.size() + 1);
    for (std::size_t i = 0; i < words.size(); ++i)
        arguments[i] = words[i].data();

    const int file = open(_output.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0 || (_id = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), words[0]);
    if (_id == 0)
    {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // A shell makes what it starts in the background deaf to Ctrl+C.
        std::signal(SIGINT, SIG_DFL);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // Reached only if execvp fails; _exit skips the exit handlers and buffers copied from the
        // parent.
        _exit(notFound);
    }
    close(file);
}

Process::~Process()
{
    // SIGKILL goes out only if SIGTERM has not ended it within about a minute.
    for (const int number : {SIGTERM, SIGKILL})
    {
        signal(number);
        exitCode();
    }
}

void Process::signal(int number) const
{
    if (!_exitCode)
        kill(_id, number);
}

bool Process::isRunning()
{
    // An exit with 3 gives 3, a death by SIGKILL gives -9.
    if (int status = 0; !_exitCode && waitpid(_id, &status, WNOHANG) == _id)
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return !_exitCode;
}

std::optional<int> Process::exitCode()
{
    eventually([&] { return !isRunning(); });
    return _exitCode;
}

std::string Process::output() const
{
    return engine::readFile(_output).value_or("");
}

} // namespace tests
