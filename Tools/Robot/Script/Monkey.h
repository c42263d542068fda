#pragma once

#include "Engine/Core/Random.h"
#include "Tools/Robot/Headless/HeadlessEngine.h"

#include <set>

namespace robot
{

/// Plays at random: taps, drags, waits, back keys and host callbacks, mostly aimed at what can be touched.
class Monkey
{
public:
    Monkey(HeadlessEngine& game, std::uint64_t seed);
    ~Monkey();

    /// Does one thing, and notes where the game is after it.
    void act();

    /// Where its acts have left the game: "scene N" for each `ESceneID`, "form N" for each `WINDOW_ID` that
    /// was open, and "mini-game" when one was running over the scene.
    const std::set<std::string>& reached() const { return _reached; }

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
    void noteWhereItIs();

    HeadlessEngine& _game;
    // Its own, so that the monkey's choices and the game's do not shift each other.
    engine::Random _dice;
    std::set<std::string> _reached;
};

} // namespace robot
