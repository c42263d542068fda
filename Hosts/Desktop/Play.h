#pragma once

#include "Engine/Core/Application.h"
#include "Hosts/Desktop/Options.h"

#include <functional>

namespace desktop
{

/// Runs a game in a window until the player leaves, and gives the code to exit with: 1 when it cannot start.
/// The callback tells the game that a rewarded video has ended.
int play(const Options& options, std::unique_ptr<engine::Application> game,
         std::function<void()> onVideoFinished);

} // namespace desktop
