#pragma once

#include "Classes/Entity/GameTypes.h"

#include <functional>

class Form;

/// What the HUD bar asks of the play scene, which fills these in while it runs. The bar knows the rooms only
/// as forms, and the play scene only through these.
struct PlaySceneHooks
{
    /// Moves the girl to another room, with its background and its screen.
    std::function<void(EGameRoom)> changeRoom;
    /// Starts a finished room again, once it is shown once more: a whole new go, whose end shows a new result
    /// screen and pays again.
    std::function<void(Form* room)> restartRoom;
    /// The room screen that is shown; a room that the girl has left may stay open behind it.
    std::function<Form*()> shownRoom;
};

/// The play scene's hooks; empty while no play scene has set them.
PlaySceneHooks& playSceneHooks();

/// The room screen that the girl is in: the one the play scene shows, or else the first room screen open.
/// Null when there is none.
Form* shownRoomScreen();
