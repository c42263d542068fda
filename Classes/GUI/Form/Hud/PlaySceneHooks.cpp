#include "Classes/GUI/Form/Hud/PlaySceneHooks.h"

#include "Classes/GUI/UIManager.h"

PlaySceneHooks& playSceneHooks()
{
    static PlaySceneHooks hooks;
    return hooks;
}

Form* shownRoomScreen()
{
    if (playSceneHooks().shownRoom)
        if (Form* shown = playSceneHooks().shownRoom())
            return shown;
    // Without a room of the play scene shown, none is behind another, so the first one open is the one.
    for (WINDOW_ID id : {WINDOW_ID_SPA, WINDOW_ID_MAKEUP, WINDOW_ID_DRESS, WINDOW_ID_CAMERA})
        if (Form* room = UIManager::instance()->findForm(id))
            return room;
    return nullptr;
}
