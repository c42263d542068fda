#include "Tools/Robot/Script/WayHome.h"

#include "Classes/GUI/UIManager.h"
#include "Classes/SceneManager.h"
#include "Tools/Robot/Script/Robot.h"
#include "Tools/Robot/Script/Sight.h"

namespace robot
{

namespace
{

// More than the deepest stack of popups over a mini-game over a room needs.
constexpr int mostSteps = 24;

ESceneID currentScene()
{
    return SceneManager::instance()->getCurrSceneID();
}

bool isOpen(WINDOW_ID id)
{
    return UIManager::instance()->findForm(id) != nullptr;
}

// Out of the mini-games: a game is paused and quit, the loading screen is waited out, the preview goes back
// by the key and the list is closed. Gives the line that does the next step, or nothing.
std::string stepOutOfMiniGames()
{
    if (isInSight("Image_Loading"))
        return "wait 2";
    if (isInSight("Button_Start"))
        return "back\nwait 1";
    if (isInSight("Button_Quit"))
        return "tap Button_Quit\nwait 1";
    if (isInSight("Button_Pause"))
        return "tap Button_Pause\nwait 1.5";
    if (isInSight("Button_Close"))
        return "tap Button_Close\nwait 2";
    return {};
}

// The settings lead home, and ask first where there is progress to leave.
std::string stepHome()
{
    if (isOpen(WINDOW_ID_SETTING))
        return isOpen(WINDOW_ID_DIALOG) ? "tap Button_yes\nwait 2" : "tap Button_home\nwait 2";
    for (const char* closer :
         {"Button_ok", "Button_no", "Image_close", "Button_close", "Button_return", "Button_setting"})
    {
        if (isInSight(closer))
            return std::string("tap ") + closer + "\nwait 2";
    }
    return stepOutOfMiniGames();
}

} // namespace

bool walkToTheTitle(Robot& robot)
{
    for (int step = 0; step < mostSteps && currentScene() != ESceneID_Home; ++step)
    {
        if (currentScene() == ESceneID_Logo || isOpen(WINDOW_ID_LOADING))
        {
            robot.play("wait 4");
            continue;
        }
        const std::string next = stepHome();
        if (next.empty())
            return false;
        robot.play(next);
    }
    return currentScene() == ESceneID_Home;
}

} // namespace robot
