#pragma once

// Players of the three mini-games, who see the screen as a child does and touch it as a child would.
#include "Engine/Animation/Rig.h"
#include "Engine/Scene/Sprite.h"
#include "Tools/Robot/Headless/HeadlessEngine.h"

#include <map>
#include <optional>

namespace tests
{

/// Find the cat: watches the box that the cat hops into, follows it through the swaps, and taps it, or
/// another, when the boxes swell.
class CatWatcher
{
public:
    explicit CatWatcher(robot::HeadlessEngine& game) : _game(game) {}

    /// Steps until the cat hides in a box, and gives that box; null when she never does.
    engine::Weak<engine::Rig> waitForHerBox();
    /// Steps until the boxes swell to be chosen from; false when they never do.
    bool waitForSwell(const engine::Weak<engine::Rig>& hers);
    /// Taps her box, or another one, and gives the box tapped.
    engine::Rig* tapBox(engine::Rig& hers, bool findHer);
    /// All three at once: one level, played to the tap.
    engine::Rig* playLevel(bool findHer);

private:
    robot::HeadlessEngine& _game;
};

/// Fishing: watches the line swing over the sea and taps when it points at a fish worth having. She sees the
/// line, its hook and the fish, and knows the fish by their looks.
class Angler
{
public:
    explicit Angler(robot::HeadlessEngine& game) : _game(game) {}

    /// Plays until the game is over; false when it never is within `limit` seconds.
    bool play(double limit);

private:
    enum class Catch
    {
        Nothing,
        Good,
        Bad,
    };

    struct Seen
    {
        engine::Vec2 position;
        engine::Vec2 velocity;
        float height;
        int effect;
    };

    void look();
    bool isAtRest() const;
    Catch firstCatch() const;

    robot::HeadlessEngine& _game;
    engine::Node* _line = nullptr;
    engine::Node* _hook = nullptr;
    std::map<const engine::Node*, Seen> _fish;
};

/// Hit the mouse: taps the lane of every running mouse that is at the holes, when `strikes`, until the game
/// is over. Gives the seconds that it played.
double hitTheMice(robot::HeadlessEngine& game, bool strikes);

} // namespace tests
