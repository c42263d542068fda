#pragma once

#include "Engine/Scene/Layer.h"

/// The scene of the title screen. It is built anew each time the game comes back to it.
class HomeScene : public engine::Scene
{
public:
    /// Lets go of the title's pictures once the next scene has taken over.
    ~HomeScene() override;

    /// Puts up the title screen, unless one is open already.
    bool init() override;
};
