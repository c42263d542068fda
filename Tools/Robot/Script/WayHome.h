#pragma once

namespace robot
{

class Robot;

/// Goes back to the title as a child would, by touches and the back key: whatever is open is closed by its
/// own close, back or home button, a mini-game is paused and quit, and the hub and the rooms are left by
/// the settings, which ask whether to go home. Answers whether the title is showing at the end.
bool walkToTheTitle(Robot& robot);

} // namespace robot
