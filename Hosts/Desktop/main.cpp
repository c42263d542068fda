/*
 * Parses the command line, exits at once if that gave an exit code, and otherwise plays the game.
 */
#include "Classes/Platform/HostCallbacks.h"
#include "Hosts/Desktop/Play.h"

int main(int argc, char** argv)
{
    const auto parsed = desktop::parseOptions(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed))
        return *exitCode;
    return desktop::play(std::get<desktop::Options>(parsed), engine::createApplication(),
                         onRewardVideoFinished);
}
