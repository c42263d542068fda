/*
 * Sends reward sprites from the spot where they were won to a label. flyStar and flyClock pick a
 * slightly random leap and the target point, flight() turns these into one chain of actions, and
 * launch() puts the sprite on the game layer and starts the chain, at once or after a hidden wait.
 * The arrival callback runs near the end of that chain, so a reward takes effect only when its
 * sprite lands.
 */
#include "Classes/Minigames/Common/MiniFlights.h"

#include "Classes/Minigames/MiniBaseLayer.h"
#include "Classes/Minigames/MiniGTools.h"
#include "Engine/Action/Actions.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/Sprite.h"

using namespace engine;

namespace minigames
{

namespace
{

constexpr const char* starPicture = "Minigames/Common/ui_minigame_floor_stars.png";
constexpr const char* clockPicture = "Minigames/Common/mini_ui_info_time.png";
// Leap, hang and flight add up to 0.3 + 0.3 + 0.5 = 1.1 s, the `flightSeconds` of the header; keep
// them in step.
constexpr float leapSeconds = 0.3f;
constexpr float leapDrop = 100;
constexpr float leapLift = 100;
constexpr float hangSeconds = 0.3f;
constexpr float flySeconds = 0.5f;
constexpr float arrivedScale = 0.2f;
constexpr float badgeGap = 1.1f;
constexpr float badgeScale = 0.6f;

// Only what is seen: the same run of the game may leap its stars differently.
int spread(int range)
{
    // With range 100 a draw of 130 gives 30 - 50 = -20; non-negative draws land from -50 to 49.
    return decorationDice().next() % range - range / 2;
}

// The way to the label, once the reward shows.
Action flight(Vec2 leap, float leapHeight, Vec2 target, std::function<void()> onArrive)
{
    return sequence(jumpBy(leapSeconds, leap, leapHeight), delay(hangSeconds),
                    spawn(moveTo(flySeconds, target), scaleTo(flySeconds, arrivedScale)),
                    call(std::move(onArrive)), removeSelf());
}

void launch(MiniBaseLayer& game, Sprite* reward, Vec2 from, FlightStart start, const Action& way)
{
    reward->setPosition(from);
    game.addChild(reward, flightZOrder);
    // The chime belongs to the delayed way only: a start with no delay shows the reward without
    // it.
    if (start.delay <= 0)
    {
        reward->run(way);
        return;
    }
    reward->setVisible(false);
    std::vector<Action> steps{delay(start.delay), show()};
    if (start.chime)
        steps.push_back(call([] { MiniGTools::playEffect(EFFECT_MUSIC_COIN2); }));
    steps.push_back(way);
    reward->run(sequence(std::move(steps)));
}

} // namespace

void flyStar(MiniBaseLayer& game, Vec2 from, const Node* scoreLabel, FlightStart start)
{
    MiniBaseLayer* owner = &game;
    flyStar(game, from, scoreLabel, start, [owner] { owner->addStarPoint(); });
}

void flyStar(MiniBaseLayer& game, Vec2 from, const Node* scoreLabel, FlightStart start,
             std::function<void()> onArrive)
{
    const float dx = float(spread(100));
    const float dy = float(spread(60));
    const float height = float(spread(60));
    // Fixed at launch: a label that moves later is not followed.
    const Vec2 target = MiniGTools::getInstance()->toWorldPoint(scoreLabel);
    launch(game, create<Sprite>(Picture(starPicture)), from, start,
           flight({dx, dy - leapDrop}, height + leapLift, target, std::move(onArrive)));
}

void flyClock(MiniBaseLayer& game, Vec2 from, const Node* timeLabel, Picture badge,
              std::function<void()> onArrive, FlightStart start)
{
    const float dy = float(spread(60));
    const float height = float(spread(60));
    auto* clock = create<Sprite>(Picture(clockPicture));
    clock->setAnchor(start.anchor);
    auto* seconds = create<Sprite>(std::move(badge));
    seconds->setAnchor({0, 0.5f});
    // As a child the badge travels and shrinks with the clock. Its left edge is set 1.1 clock
    // widths along: at 55 for a clock 50 wide.
    seconds->setPosition({badgeGap * clock->size().width, 0.5f * clock->size().height});
    seconds->setScale(badgeScale);
    clock->addChild(seconds);
    const Vec2 target = MiniGTools::getInstance()->toWorldPoint(timeLabel);
    launch(game, clock, from, start,
           flight({0, dy - leapDrop}, height + leapLift, target, std::move(onArrive)));
}

} // namespace minigames
