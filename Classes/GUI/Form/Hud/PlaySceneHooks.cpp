#include "Classes/GUI/Form/Hud/PlaySceneHooks.h"

PlaySceneHooks& playSceneHooks()
{
    static PlaySceneHooks hooks;
    return hooks;
}
