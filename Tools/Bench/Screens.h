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
    /// The area that a frame fills, in screens.
    double screensFilled;
    double updateMilliseconds;
    double drawMilliseconds;
    /// Its frame time over that of a frame of one full-screen blended picture.
    double layers;
};

/// What a tour of the game has shown.
struct Tour
{
    double firstFrameMilliseconds;
    /// The longest frame at a change of scene or room.
    double worstSwitchMilliseconds = 0;
    std::vector<ScreenCost> screens;
    /// What ten goes of every mini-game, from the list and back, leave in the texture cache and in memory.
    long tenGoesTextures = 0;
    double tenGoesMegabytes = 0;
    /// The memory that twenty visits of a room hold beyond what the first two did.
    double visitsGrowthMegabytes = 0;
};

/// Launches the game and has the robot go from screen to screen. Throws when it cannot.
Tour tourScreens();

} // namespace bench
