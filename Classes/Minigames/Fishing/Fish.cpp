/*
 * Makes fish from cached pictures, looking the frame up first so that a missing one leaves no
 * half-built fish.
 */
#include "Classes/Minigames/Fishing/Fish.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Cache.h"
#include "Engine/Render/SpriteSheet.h"

using namespace engine;

Fish* Fish::create(const std::string& frameName, FISH_ID kind)
{
    SpriteFrame* frame = cache<SpriteFrame>().find(frameName);
    if (!frame)
        return nullptr;
    auto* fish = engine::create<Fish>();
    fish->setPicture(frame);
    fish->setFishID(kind);
    return fish;
}

Fish::~Fish()
{
    // Runs when the last reference goes, not whenever the fish leaves its parent.
    audio().stopAllEffects();
}
