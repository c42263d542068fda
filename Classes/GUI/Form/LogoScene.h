#pragma once

#include "Engine/Scene/Layer.h"

/// The first scene. Building it creates the player.
class LogoScene : public engine::Scene
{
public:
    ~LogoScene() override;

    bool init() override;
};
