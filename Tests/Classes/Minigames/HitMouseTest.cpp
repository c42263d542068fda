#include "Classes/Minigames/HitMouse/MiniHitMouseScene.h"
#include "Classes/Minigames/MiniGTools.h"
#include "Engine/Core/Random.h"
#include "Tests/GameSupport/MiniGameTest.h"

#include <map>
#include <set>

using namespace engine;
using namespace testing;

namespace tests
{

namespace
{

constexpr float countdownEnd = 2.4f;

class HitMouse : public MiniGameTest
{
protected:
    void SetUp() override
    {
        MiniGameTest::SetUp();
        enterList();
        game->sounds().takeStarted();
        director().replaceScene(MiniHitMouseScene::createScene());
        game->step();
        hitMouse = dynamic_cast<MiniHitMouseScene*>(director().runningScene()->children().front().get());
        ASSERT_NE(hitMouse, nullptr);
    }

    // From the frame the game came on, to the moment of the game's own timeline.
    void waitUntil(double seconds)
    {
        game->wait(seconds - elapsed);
        elapsed = seconds;
    }

    std::vector<Mouse*> mice() const
    {
        std::vector<Mouse*> found;
        for (const Ptr<Node>& node : hitMouse->pauseObjects())
            found.push_back(dynamic_cast<Mouse*>(node.get()));
        return found;
    }

    float laneMiddle(int lane) const { return hitMouse->laneZones()[lane].center().x; }
    // The lane whose middle a mouse is in, or -1.
    int laneOf(const Mouse* mouse) const
    {
        for (int lane = 0; lane < MiniHitMouseScene::laneCount; ++lane)
            if (laneMiddle(lane) == mouse->position().x)
                return lane;
        return -1;
    }
    // A finger on a lane, at the height of the floor's middle.
    void tapLane(int lane) { game->tap({laneMiddle(lane), 300}); }
    // Puts a running mouse of a kind in the middle of a lane's hit zone; its run goes on from there.
    void intoZone(Mouse* mouse, int lane, MOUSE type)
    {
        mouse->setMouse(type);
        mouse->setPosition({laneMiddle(lane), hitMouse->laneZones()[lane].center().y});
    }
    // Makes mice, all at once, in waves of the game's own.
    std::vector<Mouse*> waves(int count)
    {
        for (int wave = 0; wave < count; ++wave)
            hitMouse->createMouseWave(0);
        return mice();
    }
    int countSounds(const std::vector<std::string>& sounds, const std::string& name) const
    {
        return int(std::ranges::count(sounds, name));
    }

    MiniHitMouseScene* hitMouse = nullptr;
    double elapsed = 0;
};

} // namespace

TEST_F(HitMouse, CountsDownThenBringsAWaveEveryFourSecondsAndTicksEverySecond)
{
    waitUntil(0.1);
    EXPECT_THAT(game->sounds().takeStarted(), ElementsAre("321.ogg", "mousebg.ogg"));
    EXPECT_EQ(hitMouse->getGameState(), HITMOUSE_STATE_COUNTDOWN);
    // A tap in the countdown swings the hammer over the lane and hits nothing.
    tapLane(2);
    EXPECT_EQ(hitMouse->hammer()->currentAnimation(), "hammer_hit");
    EXPECT_FLOAT_EQ(hitMouse->hammer()->position().x, laneMiddle(2));
    EXPECT_EQ(hitMouse->getHitLane(), 2);
    waitUntil(1.85);
    EXPECT_EQ(hitMouse->getGameState(), HITMOUSE_STATE_PLAYING);
    EXPECT_TRUE(mice().empty());

    waitUntil(countdownEnd + 0.05);
    EXPECT_EQ(mice().size(), 1u);
    EXPECT_EQ(hitMouse->getWaveCount(), 1);
    EXPECT_EQ(hitMouse->clock().text(), "2:00");
    waitUntil(3.45);
    EXPECT_EQ(hitMouse->clock().text(), "1:59");
    EXPECT_EQ(hitMouse->below<AtlasLabel>("Label_Time")->text(), "1:59");
    EXPECT_EQ(hitMouse->below<AtlasLabel>("Label_Target")->text(), "40");
    waitUntil(6.45);
    EXPECT_EQ(hitMouse->getWaveCount(), 2);
}

TEST_F(HitMouse, FourWavesOfOneSlowMouseThenMixedWavesWithAPairNowAndThen)
{
    waitUntil(countdownEnd - 0.1);
    dice() = Random(7);
    std::map<int, int> kinds;
    int pairs = 0;
    for (int wave = 0; wave < 400; ++wave)
    {
        SCOPED_TRACE(wave);
        const size_t before = mice().size();
        const std::vector<Mouse*> now = waves(1);
        const std::vector<Mouse*> made(now.begin() + long(before), now.end());
        if (wave < 4)
        {
            ASSERT_EQ(made.size(), 1u);
            EXPECT_EQ(made[0]->getMouse(), MOUSE_SLOW);
            continue;
        }
        ASSERT_EQ(made.size() == 1, wave % 4 != 0 || made.size() == 1);
        ASSERT_LE(made.size(), 2u);
        for (const Mouse* mouse : made)
            ++kinds[mouse->getMouse()];
        if (made.size() == 2)
        {
            ++pairs;
            EXPECT_NE(made[0]->position().x, made[1]->position().x);
        }
    }
    const int mixed = kinds[MOUSE_SLOW] + kinds[MOUSE_ZIGZAG] + kinds[MOUSE_FAST];
    EXPECT_NEAR(double(kinds[MOUSE_SLOW]) / mixed, 0.5, 0.08);
    EXPECT_NEAR(double(kinds[MOUSE_ZIGZAG]) / mixed, 0.3, 0.08);
    EXPECT_NEAR(double(kinds[MOUSE_FAST]) / mixed, 0.2, 0.08);
    EXPECT_GT(pairs, 25);
    EXPECT_LT(pairs, 75);

    // The first of a pair sets off at once, the second 0.2 to 1.19 s later.
    const auto stillBelow = [this] {
        return std::ranges::count_if(mice(), [](const Mouse* mouse) { return mouse->position().y == -100; });
    };
    game->wait(0.18);
    EXPECT_EQ(stillBelow(), pairs);
    game->wait(1.02);
    EXPECT_EQ(stillBelow(), 0);
}

TEST_F(HitMouse, ALaneChangingMouseStepsIntoANeighbouringLaneAndNeverOffTheBoard)
{
    waitUntil(countdownEnd + 0.1);
    dice() = Random(3);
    std::vector<std::pair<Weak<Mouse>, int>> zigzags;
    for (Mouse* mouse : waves(120))
    {
        if (mouse->getMouse() != MOUSE_ZIGZAG)
            continue;
        zigzags.emplace_back(mouse, laneOf(mouse));
    }
    ASSERT_GT(zigzags.size(), 20u);
    // Just before the run ends.
    game->wait(2.9);
    std::set<int> firstLanes;
    for (const auto& [mouse, lane] : zigzags)
    {
        // Past the height where the step is taken, whatever the delay before it set off.
        if (!mouse || mouse->position().y < 330)
            continue;
        firstLanes.insert(lane);
        const float step = mouse->position().x - laneMiddle(lane);
        EXPECT_NEAR(std::abs(step), hitMouse->laneZones()[0].size.width, 0.5f) << lane;
        EXPECT_TRUE(lane != 0 || step > 0);
        EXPECT_TRUE(lane != 3 || step < 0);
    }
    EXPECT_THAT(firstLanes, Contains(0));
    EXPECT_THAT(firstLanes, Contains(3));
}

TEST_F(HitMouse, AStrikeHitsEveryRunningMouseInItsZoneAndEachPaysItsOwnStars)
{
    waitUntil(countdownEnd + 0.1);
    const std::vector<Mouse*> running = waves(3);
    ASSERT_EQ(running.size(), 4u);
    intoZone(running[0], 1, MOUSE_SLOW);
    intoZone(running[1], 1, MOUSE_FAST);
    // One just below the zone, and one in the zone of another lane.
    intoZone(running[2], 1, MOUSE_ZIGZAG);
    running[2]->setY(MiniHitMouseScene::zoneBottom - 160);
    intoZone(running[3], 2, MOUSE_ZIGZAG);
    game->sounds().takeStarted();

    tapLane(1);
    EXPECT_EQ(running[0]->getState(), MOUSESTATE_HIT);
    EXPECT_EQ(running[1]->getState(), MOUSESTATE_HIT);
    EXPECT_EQ(running[2]->getState(), MOUSESTATE_ALIVE);
    EXPECT_EQ(running[3]->getState(), MOUSESTATE_ALIVE);
    EXPECT_EQ(running[0]->currentAnimation(), "slow_die");
    EXPECT_EQ(running[1]->currentAnimation(), "fast_die");
    const std::vector<std::string> sounds = game->sounds().takeStarted();
    EXPECT_EQ(countSounds(sounds, "hitmouse.ogg"), 2);
    EXPECT_EQ(countSounds(sounds, "coin2.ogg"), 2);
    EXPECT_EQ(countSounds(sounds, "hit2.ogg"), 2);
    // Hit mice stay where they were struck, and their bursts go off there.
    const Vec2 struck = running[0]->position();
    game->wait(0.3);
    EXPECT_EQ(running[0]->position(), struck);
    // A second strike passes the falling mice by.
    tapLane(1);
    EXPECT_THAT(game->sounds().takeStarted(), ElementsAre("hit2.ogg", "hit2.ogg"));

    // 1 and 3 stars, 1.1 s after the strike.
    EXPECT_EQ(hitMouse->getScore(), 0);
    game->wait(0.85);
    EXPECT_EQ(hitMouse->getScore(), 4);
    EXPECT_EQ(hitMouse->below<AtlasLabel>("Label_Coin")->text(), "4");
}

TEST_F(HitMouse, AMissPlaysTheLanesSoundOncePerRunningMouseAndNothingWithNone)
{
    waitUntil(0.5);
    game->sounds().takeStarted();
    tapLane(3);
    EXPECT_THAT(game->sounds().takeStarted(), IsEmpty());

    waitUntil(countdownEnd + 0.1);
    const std::vector<Mouse*> running = waves(2);
    for (int i = 0; i < 3; ++i)
        intoZone(running[i], i, MOUSE_SLOW);
    game->sounds().takeStarted();
    tapLane(3);
    EXPECT_THAT(game->sounds().takeStarted(), ElementsAre("hit4.ogg", "hit4.ogg", "hit4.ogg"));

    // Left of the first lane and right of the last, a tap changes nothing.
    const float hammerX = hitMouse->hammer()->position().x;
    for (const float x : {hitMouse->laneEdges()[0] - 4, hitMouse->laneEdges()[4] + 4})
    {
        game->tap({x, 600});
        EXPECT_EQ(hitMouse->getHitLane(), 3);
        EXPECT_EQ(hitMouse->hammer()->position().x, hammerX);
    }
    EXPECT_THAT(game->sounds().takeStarted(), IsEmpty());
    // A lane's left edge belongs to it, the board's right edge to the last.
    const std::array<std::pair<float, int>, 4> edges{{{hitMouse->laneEdges()[1] - 1, 0},
                                                      {hitMouse->laneEdges()[1], 1},
                                                      {hitMouse->laneEdges()[3], 3},
                                                      {hitMouse->laneEdges()[4], 3}}};
    for (const auto& [x, lane] : edges)
    {
        game->tap({x, 600});
        EXPECT_EQ(hitMouse->getHitLane(), lane) << x;
    }
}

TEST_F(HitMouse, AFallenMouseGoesAtTheEndOfItsFallAndTakesThePlayingEffectsWithIt)
{
    waitUntil(countdownEnd + 0.1);
    const Weak<Mouse> mouse = mice().front();
    intoZone(mouse.get(), 0, MOUSE_ZIGZAG);
    tapLane(0);
    MiniGTools::playEffect(EFFECT_MUSIC_ROPE, true);
    ASSERT_EQ(game->sounds().loops().size(), 1u);
    game->wait(0.8);
    EXPECT_TRUE(mouse);
    game->wait(0.2);
    EXPECT_FALSE(mouse);
    EXPECT_TRUE(hitMouse->pauseObjects().empty());
    EXPECT_THAT(game->sounds().loops(), IsEmpty());
    // Its stars still come home.
    game->wait(0.2);
    EXPECT_EQ(hitMouse->getScore(), 2);
}

TEST_F(HitMouse, AnEscapeTakesSecondsOffByKindWhenItsClockArrives)
{
    // The first slow mouse gets to the end of its run unhit, 6 s after it set off.
    waitUntil(countdownEnd + 5.95);
    Weak<Mouse> first = mice().front();
    ASSERT_TRUE(first);
    game->sounds().takeStarted();
    waitUntil(countdownEnd + 6.05);
    EXPECT_FALSE(first);
    EXPECT_THAT(game->sounds().takeStarted(), Contains("escape.ogg"));
    EXPECT_EQ(hitMouse->clock().seconds(), 114);
    waitUntil(countdownEnd + 7.05);
    EXPECT_EQ(hitMouse->clock().seconds(), 113);
    waitUntil(countdownEnd + 7.15);
    EXPECT_EQ(hitMouse->clock().seconds(), 111);
    EXPECT_THAT(game->sounds().takeStarted(), Contains("decreasetime.ogg"));

    // Each kind's cost, between two ticks, with no other mouse on the board.
    for (Mouse* mouse : mice())
        hitMouse->removeMouse(mouse);
    for (const auto& [type, cost] :
         std::array<std::pair<MOUSE, int>, 3>{{{MOUSE_SLOW, 2}, {MOUSE_ZIGZAG, 5}, {MOUSE_FAST, 10}}})
    {
        SCOPED_TRACE(type);
        Mouse* mouse = waves(1).back();
        mouse->setMouse(type);
        const Weak<Mouse> escaped = mouse;
        const int before = hitMouse->clock().seconds();
        hitMouse->onMouseFinishAction(mouse);
        game->step();
        EXPECT_FALSE(escaped);
        game->wait(1.15);
        EXPECT_EQ(hitMouse->clock().seconds(), before - 1 - cost);
        game->wait(0.85);
    }
}

TEST_F(HitMouse, TheTimeUpComesAtTheTickAfterAnEscapeEmptiesTheClockAndLateStarsCountNothing)
{
    // 3 s left, just after a tick.
    waitUntil(countdownEnd + 1.05);
    hitMouse->clock().take(hitMouse->clock().seconds() - 3);
    Mouse* escaping = waves(1).back();
    escaping->setMouse(MOUSE_FAST);
    hitMouse->onMouseFinishAction(escaping);
    game->wait(1.15);
    EXPECT_EQ(hitMouse->clock().text(), "0:00");
    EXPECT_NE(hitMouse->getGameState(), MINI_STATE_GAMEOVER);

    // Struck in the last second: it falls with its sounds, but its stars come after the panel.
    Mouse* last = mice().front();
    intoZone(last, 2, MOUSE_FAST);
    game->sounds().takeStarted();
    tapLane(2);
    EXPECT_THAT(game->sounds().takeStarted(), Contains("hitmouse.ogg"));
    game->wait(0.9);
    EXPECT_EQ(hitMouse->getGameState(), MINI_STATE_GAMEOVER);
    EXPECT_EQ(hitMouse->getPanelState(), MINI_PANEL_GAMEOVER);
    const int waves = hitMouse->getWaveCount();
    game->wait(4.5);
    EXPECT_EQ(hitMouse->getScore(), 0);
    EXPECT_EQ(hitMouse->getWaveCount(), waves);
    EXPECT_EQ(hitMouse->clock().text(), "0:00");
    EXPECT_NE(find("Img_Fail_Title"), nullptr);
}

TEST_F(HitMouse, APauseHoldsTheMiceAndANewGoStartsAFreshGame)
{
    waitUntil(countdownEnd + 1.0);
    const std::vector<Mouse*> running = waves(3);
    intoZone(running[0], 0, MOUSE_SLOW);
    tapLane(0);
    game->wait(1.2);
    ASSERT_EQ(hitMouse->getScore(), 1);
    tap("Button_Pause");
    const Vec2 held = running[1]->position();
    game->wait(2);
    EXPECT_EQ(running[1]->position(), held);
    EXPECT_EQ(hitMouse->getGameState(), HITMOUSE_STATE_PLAYING);

    const Weak<MiniHitMouseScene> old = hitMouse;
    game->wait(1);
    tap("Button_Restart");
    game->step(2);
    EXPECT_FALSE(old);
    auto* fresh = dynamic_cast<MiniHitMouseScene*>(director().runningScene()->children().front().get());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getScore(), 0);
    EXPECT_EQ(fresh->clock().text(), "2:00");
    EXPECT_EQ(fresh->getGameState(), HITMOUSE_STATE_COUNTDOWN);
    EXPECT_TRUE(fresh->pauseObjects().empty());
}

// On every shape of screen a slow mouse runs into its lane's zone under the hammer and can be hit there.
class HitMouseShapes : public HitMouse, public WithParamInterface<Size>
{
protected:
    void SetUp() override
    {
        setting.size = GetParam();
        HitMouse::SetUp();
    }
};

TEST_P(HitMouseShapes, ARunningMouseCrossesTheHitZoneOfItsLane)
{
    const Size window = director().windowSize();
    EXPECT_GE(hitMouse->laneEdges()[0], 0);
    EXPECT_LE(hitMouse->laneEdges()[4], window.width);
    waitUntil(countdownEnd + 0.1);
    Mouse* mouse = mice().front();
    const int lane = laneOf(mouse);
    ASSERT_GE(lane, 0);
    double inZone = 0;
    while (!mouse->collisionRect().intersects(hitMouse->laneZones()[lane]) && inZone < 7)
    {
        game->step();
        inZone += 1.0 / 60;
    }
    // Most of a second before the end of its 6-second run.
    EXPECT_LT(inZone, 5.2);
    EXPECT_GT(inZone, 2);
    // And the zone is on the screen, below the top bar.
    EXPECT_LT(hitMouse->laneZones()[lane].maxY(), find("Panel_Top")->worldBox().minY());
    tapLane(lane);
    EXPECT_EQ(mouse->getState(), MOUSESTATE_HIT);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HitMouseShapes, ValuesIn(screenShapes),
                         [](const auto& shape) { return shapeName(shape.param); });

} // namespace tests
