#pragma once

#include "Classes/Minigames/MiniSounds.h"

#include <functional>

namespace engine
{
class Node;
} // namespace engine

/// The start of every game: 3, 2, 1 and GO, 0.6 s apart, each a big picture that shrinks into the middle of
/// the screen and fades. The first step also starts the game's music.
namespace minigames
{

/// How long the countdown lasts, from the first step to `onDone`.
inline constexpr float countdownSeconds = 2.4f;
/// The step that shows GO.
inline constexpr int countdownGoStep = 3;

struct Countdown
{
    /// The game's music, started with the 3.
    EFFECT_MUSIC music;
    /// Told of each step as it is shown, from 0 (the 3) to `countdownGoStep`.
    std::function<void(int step)> onStep;
    /// Told once, 0.6 s after GO.
    std::function<void()> onDone;
};

/// Runs the countdown as actions of the game layer, so that a pause holds it too. Its pictures stand on the
/// layer, in front of the game.
void runCountdown(engine::Node& game, Countdown countdown);

} // namespace minigames
