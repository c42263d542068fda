#pragma once

#include "Engine/Scene/Layer.h"

/// The first scene of a run: it holds the logo screen, which creates the player.
class LogoScene : public engine::Scene
{
public:
    /// Lets go of the logo's pictures once the home scene has taken over.
    ~LogoScene() override;

    /// Puts up the logo screen, unless one is open already.
    bool init() override;
};
