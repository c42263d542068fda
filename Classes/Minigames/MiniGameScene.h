#pragma once

#include "Classes/Minigames/MiniScreen.h"
#include "Engine/Scene/Layer.h"

/// A bare layer in a scene of its own, for a mini-game screen that draws everything itself.
class MiniGameScene : public engine::Layer
{
public:
    static MiniGameScene* create() { return engine::create<MiniGameScene>(); }
    static engine::Scene* createScene() { return minigames::sceneWith(create()); }
};
