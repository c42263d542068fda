#pragma once

#include <string>
#include <vector>

namespace bench
{

/// What one screen of the game costs a frame.
struct ScreenCost
{
    std::string name;
    long drawCalls;
    double updateMilliseconds;
    double drawMilliseconds;
    /// Its frame time over that of a frame of one full-screen blended picture.
    double layers;
};

/// What a tour of the game has shown.
struct Tour
{
    double firstFrameMilliseconds;
    std::vector<ScreenCost> screens;
};

/// Launches the game and has the robot go from screen to screen. Throws when it cannot.
Tour tourScreens();

} // namespace bench
