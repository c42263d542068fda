/*
 * Plays the four start steps as a repeated action on the game node: show a picture with its sound,
 * wait, then advance the counter. The last advance calls onDone. Each picture runs its own actions
 * and removes itself, independently of the counter.
 */
#include "Classes/Minigames/Common/MiniCountdown.h"

#include "Classes/Minigames/Common/MiniFlights.h"
#include "Classes/Minigames/MiniGTools.h"
#include "Engine/Action/Actions.h"
#include "Engine/Core/Director.h"
#include "Engine/Scene/Sprite.h"

#include <array>
#include <memory>

using namespace engine;

namespace minigames
{

namespace
{

constexpr std::array<const char*, countdownGoStep + 1> pictures{
    "Minigames/Common/countdown_03.png",
    "Minigames/Common/countdown_02.png",
    "Minigames/Common/countdown_01.png",
    "Minigames/Common/countdown_go.png",
};
// Four steps of 0.6 s make the 2.4 s of `countdownSeconds`; the two must change together.
constexpr float stepSeconds = 0.6f;
constexpr float startScale = 4.0f;
constexpr float shrinkSeconds = 0.5f;
constexpr float fadeSeconds = 0.5f;
constexpr float lingerSeconds = 0.5f;

void showStep(Node& game, int step, EFFECT_MUSIC music)
{
    const Size window = director().windowSize();
    auto* picture = create<Sprite>(Picture(pictures[step]));
    picture->setPosition({window.width / 2, window.height / 2});
    picture->setScale(startScale);
    game.addChild(picture, flightZOrder);
    // A picture lives 0.5 + 0.5 + 0.5 = 1.5 s, longer than a step, so up to three stand on the
    // layer at once. GO, shown at 1.8 s, goes at 3.3 s, after `onDone`.
    picture->run(
        sequence(scaleTo(shrinkSeconds, 1), fadeOut(fadeSeconds), delay(lingerSeconds), removeSelf()));

    MiniGTools::playEffect(step == countdownGoStep ? EFFECT_MUSIC_GO : EFFECT_MUSIC_321);
    if (step == 0)
        MiniGTools::playBgMusic(music, true);
}

} // namespace

void runCountdown(Node& game, Countdown countdown)
{
    // The steps share one counter; it lives as long as the actions do.
    auto state = std::make_shared<std::pair<Countdown, int>>(std::move(countdown), 0);
    Node* layer = &game;
    auto step = [state, layer] {
        auto& [settings, current] = *state;
        if (current > countdownGoStep)
            return;
        showStep(*layer, current, settings.music);
        if (settings.onStep)
            settings.onStep(current);
    };
    // Counting after the wait is what puts `onDone` 0.6 s behind GO: the counter reaches 4 only at
    // the end of the fourth pass.
    auto advance = [state] {
        auto& [settings, current] = *state;
        if (++current == countdownGoStep + 1 && settings.onDone)
            settings.onDone();
    };
    game.run(repeat(sequence(call(step), delay(stepSeconds), call(advance)), countdownGoStep + 1));
}

} // namespace minigames
