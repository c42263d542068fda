#pragma once

#include "Engine/Core/Random.h"
#include "Tools/Robot/Headless/HeadlessEngine.h"

namespace robot
{

/// Plays at random: taps, drags, waits, back keys and host callbacks, mostly aimed at what can be touched.
class Monkey
{
public:
    Monkey(HeadlessEngine& game, std::uint64_t seed) : _game(game), _dice(seed) {}

    /// Does one thing.
    void act();

private:
    engine::Vec2 anywhere();
    engine::Vec2 aim();
    void tap();
    void doubleTap();
    void drag();
    void wait();
    void pressBack();
    void finishVideo();
    void grantGift();
    void look();

    HeadlessEngine& _game;
    // Its own, so that the monkey's choices and the game's do not shift each other.
    engine::Random _dice;
};

} // namespace robot
