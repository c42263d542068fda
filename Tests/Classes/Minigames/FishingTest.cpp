/*
 * Plays the fishing game frame by frame and checks its countdown, waves, casts, catches, clock,
 * pause and restart. The fixture opens a game for each of its tests; most of them then wait out
 * the countdown, clear the sea, cast at a chosen angle and put a fish in the hook's way, so that
 * chance plays no part. Results are read from the scene's state, its labels and the recorded
 * sounds. Two plain tests at the start check the roll table and the choice of heights without a
 * scene.
 */
#include "Classes/Minigames/Fishing/Fish.h"
#include "Classes/Minigames/Fishing/MiniFishingScene.h"
#include "Classes/Minigames/MiniGTools.h"
#include "Classes/Minigames/MiniScreen.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Cache.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Render/Texture.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Tests/GameSupport/MiniGameTest.h"

#include <cmath>

using namespace engine;
using namespace testing;

namespace tests
{

namespace
{

// One step of the game in seconds, which timeUntil adds up to measure durations.
constexpr double frame = 1.0 / 60;
// Radians in one degree: rotations are in degrees, while std::cos and std::sin take radians.
constexpr float degrees = 0.017453292f;

// Keeps the traces of the rope sound's handles while it lives, and passes every line on.
class RopeTraces
{
public:
    // The sink captures this object's address, so the object must stay where it is, which is why
    // copying is deleted. The previous sink may be empty and is tested before it is called.
    RopeTraces()
    {
        _outer = setLogSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Debug && line.find("_soundid") != std::string_view::npos)
                lines.emplace_back(line);
            if (_outer)
                _outer(level, line);
        });
    }
    RopeTraces(const RopeTraces&) = delete;
    // Puts back the sink found at construction. Sinks set one inside another must therefore be
    // undone in reverse order, as scopes do.
    ~RopeTraces() { setLogSink(_outer); }

    std::vector<std::string> lines;

private:
    LogSink _outer;
};

class Fishing : public MiniGameTest
{
protected:
    // The base set-up and the list of games come first, since the game is opened from there.
    void SetUp() override
    {
        MiniGameTest::SetUp();
        enterList();
        fishing = startFishing();
    }

    // Puts a new game on stage and steps one frame so that the scene change takes place. The
    // sounds of the opening are dropped, so a test's first reading starts after them. The pointer
    // is raw: once another scene replaces this one it must not be used, so tests that start again
    // assign the result to the member.
    MiniFishingScene* startFishing()
    {
        auto* layer = MiniFishingScene::create();
        director().replaceScene(minigames::sceneWith(layer));
        game->step();
        game->sounds().takeStarted();
        return layer;
    }

    // No more waves, and no fish: the sea for a fish that the test puts there.
    void emptySea()
    {
        // The timer goes first, so that no wave refills the sea afterwards. The loop runs over a
        // separate list of strong pointers, which stays valid while fish are being removed from
        // the scene.
        fishing->timers().cancel("createWaveFish");
        for (const Ptr<Fish>& fish : fishInSea())
            fishing->removePoolFish(fish.get());
    }

    // Picks the fish out of the scene's pause objects. A fish on the hook is no longer among them,
    // so an empty result does not mean that nothing was caught.
    std::vector<Ptr<Fish>> fishInSea() const
    {
        std::vector<Ptr<Fish>> fish;
        for (const Ptr<Node>& node : fishing->pauseObjects())
            if (auto* one = dynamic_cast<Fish*>(node.get()))
                fish.emplace_back(one);
        return fish;
    }

    // Waits for the swing to pass an angle, and taps.
    void castAt(float angle)
    {
        // Gives up after 600 frames, ten seconds of play. The accepted window is 0.7 degrees wide,
        // because the swing moves in steps and may never land on the exact angle.
        for (int frames = 0; frames < 600 && std::abs(fishing->rope()->rotation() - angle) > 0.35f; ++frames)
            game->step();
        // A failure here leaves this helper without tapping, but the calling test goes on.
        ASSERT_NEAR(fishing->rope()->rotation(), angle, 0.35f);
        game->tap({320, 300});
    }

    // A fish of that kind, still, on the line as it points now, that far from the rod.
    Fish* fishOnTheLine(FISH_ID kind, float distance)
    {
        // Rotation runs clockwise while y points up, hence the minus before the sine. At 90
        // degrees a distance of 300 gives an offset of (0, -300), straight down; 45 points down to
        // the right and 135 down to the left. Call this after castAt, when the angle no longer
        // changes.
        const float angle = fishing->rope()->rotation() * degrees;
        Fish* fish = Fish::create(fishLevelDatas[size_t(kind)].frameName, kind);
        fish->setPosition(fishing->rope()->position() + Vec2(std::cos(angle), -std::sin(angle)) * distance);
        fishing->addChild(fish, 5);
        // Registered by hand, since fishInSea finds fish through this list.
        fishing->addPauseObject(fish);
        return fish;
    }

    // Steps until `done`, and says how long that took.
    double timeUntil(const std::function<bool()>& done, double limit = 20)
    {
        // The condition is tested before the first step, so one that already holds returns 0.
        // Reaching the limit marks the test as failed but still returns, and the caller carries
        // on.
        double waited = 0;
        while (!done() && waited < limit)
        {
            game->step();
            waited += frame;
        }
        EXPECT_LT(waited, limit);
        return waited;
    }

    std::string label(const std::string& name) const
    {
        auto* found = dynamic_cast<AtlasLabel*>(find(name));
        // A missing label gives a text that no expected value matches, so the test fails with a
        // readable message instead of using a null pointer.
        return found ? found->text() : "(none)";
    }

    static int count(const std::vector<std::string>& sounds, const std::string& sound)
    {
        return int(std::ranges::count(sounds, sound));
    }

    // The game now on stage; tests that call startFishing again must update it.
    MiniFishingScene* fishing = nullptr;
};

} // namespace

TEST(FishingTable, EachKindHasItsBandOfTheRoll)
{
    // The first and last roll of each kind, both included. The widths are 10, 20, 10, 10, 5, 15,
    // 10, 15 and 5, which add up to 100, so the rolls from 0 to 99 are covered without a gap.
    const std::pair<int, FISH_ID> edges[] = {
        {0, FISH_ID_0},  {9, FISH_ID_0},  {10, FISH_ID_1}, {29, FISH_ID_1}, {30, FISH_ID_2}, {39, FISH_ID_2},
        {40, FISH_ID_3}, {49, FISH_ID_3}, {50, FISH_ID_4}, {54, FISH_ID_4}, {55, FISH_ID_5}, {69, FISH_ID_5},
        {70, FISH_ID_6}, {79, FISH_ID_6}, {80, FISH_ID_7}, {94, FISH_ID_7}, {95, FISH_ID_8}, {99, FISH_ID_8},
    };
    for (const auto& [roll, kind] : edges)
        EXPECT_EQ(fishKindForRoll(roll), kind) << roll;
}

TEST(FishingHeights, ANewFishKeepsClearOfTheOneBeforeAndATallOneStillGetsAHeight)
{
    // Rolls that land on the fish before until the last.
    std::vector<int> rolls{0, 1, 2, 300};
    size_t next = 0;
    // Wraps around, so drawing more often than expected shows up as a wrong count instead of
    // reading past the end.
    auto draw = [&] { return rolls[next++ % rolls.size()]; };
    // The arguments are the new fish's height, then the last one's y and half height. A roll
    // becomes roll + 50 + 100 here: 0, 1 and 2 give 150, 151 and 152, all nearer to 160 than the
    // 100 required, while 300 gives 450, which is 290 away.
    const float y = drawFishHeight(100, 160, 50, draw);
    EXPECT_EQ(next, 4u);
    EXPECT_EQ(y, 300 + 50 + 100);
    EXPECT_GE(std::abs(y - 160), 50 + 50);

    // Far too tall to clear anything in the sea: the draws are bounded and the farthest height is taken,
    // which is the only one there is.
    int draws = 0;
    const float tall = drawFishHeight(600, 400, 300, [&] {
        ++draws;
        return 12345;
    });
    EXPECT_EQ(draws, fishHeightDraws);
    EXPECT_EQ(tall, 0 + 300 + 100);

    // Too tall to clear the one before: of the heights drawn, the farthest from it.
    std::vector<int> spread{10, 200, 50};
    next = 0;
    // The rolls give heights of 260, 450 and 300, which lie 40, 150 and 0 from the last fish. None
    // reaches the 350 needed to clear it, so 450 wins.
    EXPECT_EQ(drawFishHeight(300, 300, 200, [&] { return spread[next++ % spread.size()]; }), 200 + 150 + 100);
}

TEST_F(Fishing, TapsWaitForTheEndOfTheCountdownWhileTheClockAndTheFishAlreadyCome)
{
    EXPECT_EQ(game->sounds().music(), "fishbg.ogg");
    EXPECT_EQ(fishing->getTime(), 120);
    // A frame into the first swing.
    EXPECT_NEAR(fishing->rope()->rotation(), 90, 0.5f);
    EXPECT_EQ(fishing->hook()->position().x, 100);

    // The waits in this test add up to the opening's timetable: the first clock tick by 1.0, the
    // first wave by 2.0 and the end of the countdown by 2.4. That is why other tests wait 2.4
    // before they cast.
    game->wait(1.0);
    EXPECT_EQ(label("Label_Time"), "1:59");
    EXPECT_EQ(label("Label_Target"), "35");
    game->tap({320, 300});
    game->wait(0.9);
    EXPECT_EQ(fishing->getWaveCount(), 0);
    game->wait(0.1);
    EXPECT_EQ(fishing->getWaveCount(), 1);
    EXPECT_THAT(fishInSea(), SizeIs(1));
    game->wait(0.3);
    game->tap({320, 300});
    EXPECT_EQ(fishing->getGameState(), FISHING_STATE_COUNTDOWN);
    EXPECT_FALSE(fishing->hook()->hasActions());

    game->wait(0.1);
    EXPECT_EQ(fishing->getGameState(), FISHING_STATE_READY);
    game->tap({320, 300});
    EXPECT_EQ(fishing->getGameState(), FISHING_STATE_CASTING);
}

TEST_F(Fishing, WavesBringOneFishAndEveryThirdAfterTheFirstAShoalFromTheSides)
{
    const float width = director().windowSize().width;
    // Strong pointers keep fish that have left alive, so a new fish can't get the address of an
    // old one and be taken for already seen.
    std::vector<Ptr<Fish>> seen;
    std::vector<int> perWave;
    // Carried from one wave to the next, so the spacing is checked across waves too. The zeros let
    // the first fish pass, as it stands at least 100 above its own half height.
    float lastY = 0;
    float lastHalfHeight = 0;
    for (int wave = 1; wave <= 30; ++wave)
    {
        // The same length as the interval between waves, so each round sees one new wave.
        game->wait(2.0);
        ASSERT_EQ(fishing->getWaveCount(), wave);
        int fresh = 0;
        for (const Ptr<Fish>& fish : fishInSea())
        {
            if (std::ranges::find(seen, fish) != seen.end())
                continue;
            ++fresh;
            seen.push_back(fish);
            const _FishData& row = fishLevelDatas[size_t(fish->getFishID())];
            const Size size = fish->size();
            // The first of a wave has swum a frame or so; the others still wait at the edge.
            const float startX =
                fish->getDirection() == FISH_DIRECTION_LEFT ? width + size.width / 2 : -size.width / 2;
            // The tolerance is the way this kind swims in 0.05 seconds, three frames: its whole
            // path is the window's width plus its own, covered in swimTime.
            EXPECT_NEAR(fish->position().x, startX, (width + size.width) / row.swimTime * 0.05f);
            EXPECT_EQ(fish->scale().x, fish->getDirection() == FISH_DIRECTION_RIGHT ? -1.0f : 1.0f);
            const float y = fish->position().y;
            EXPECT_GE(y - size.height / 2, 100);
            EXPECT_LE(y + size.height / 2, 630);
            // The two fish may touch but not overlap in height. This relies on the list keeping
            // the order in which the fish were made.
            EXPECT_GE(std::abs(y - lastY), lastHalfHeight + size.height / 2);
            lastY = y;
            lastHalfHeight = size.height / 2;

            // Time fish carry their clock, pink for seconds off and green for seconds on.
            if (row.effectType == FISH_EFFECT_STARS)
            {
                EXPECT_THAT(fish->children(), IsEmpty());
                continue;
            }
            ASSERT_THAT(fish->children(), SizeIs(1));
            const Vec2 badge = fish->children().front()->position();
            if (row.effectType == FISH_EFFECT_MINUS_TIME)
                EXPECT_EQ(badge, Vec2(0.7f * size.width, 0.44f * size.height));
            else
                EXPECT_EQ(badge, Vec2(0.5f * size.width, 0.5f * size.height));
            EXPECT_TRUE(fish->children().front()->hasActions());
        }
        perWave.push_back(fresh);
    }
    for (size_t wave = 0; wave < perWave.size(); ++wave)
    {
        // The index starts at 0, so shoals are expected at indexes 3, 6, 9 and so on, which are
        // waves 4, 7 and 10.
        if (wave > 0 && wave % 3 == 0)
            EXPECT_THAT(perWave[wave], AnyOf(2, 3)) << wave + 1;
        else
            EXPECT_EQ(perWave[wave], 1) << wave + 1;
    }
}

TEST_F(Fishing, AFishThatCrossesTheSeaGoesAtOnceAndStopsTheSoundsThatPlay)
{
    game->wait(2.05);
    ASSERT_THAT(fishInSea(), SizeIs(1));
    // Held weakly, so that the test itself doesn't keep the fish alive and its removal can be
    // seen.
    Weak<Fish> fish = fishInSea().front().get();
    const float swim = fishLevelDatas[size_t(fish->getFishID())].swimTime;
    MiniGTools::playEffect(EFFECT_MUSIC_ROPE, true);
    ASSERT_THAT(game->sounds().loops(), SizeIs(1));

    const double crossed = timeUntil([&] { return !fish || fish->getIsFinishMove(); });
    // The first wave came at 2.0 and the test waited until 2.05, so 0.05 seconds of the swim are
    // already over.
    EXPECT_NEAR(crossed, swim - 0.05, 0.05);
    game->step();
    EXPECT_FALSE(fish);
    // Equal sizes mean that the pause list holds nothing but fish, so the one that left has no
    // entry there.
    EXPECT_THAT(fishInSea(), SizeIs(fishing->pauseObjects().size()));
    EXPECT_THAT(game->sounds().loops(), IsEmpty());
}

TEST_F(Fishing, AFishWithoutAPictureIsLeftOutOfItsWave)
{
    cache<SpriteFrame>().remove(fishLevelDatas[FISH_ID_1].frameName);
    game->wait(60);
    const std::vector<std::string> logged = errors.take();
    ASSERT_THAT(logged, Not(IsEmpty()));
    for (const std::string& error : logged)
        EXPECT_THAT(error, HasSubstr("createWaveFish"));
    // A minute holds thirty intervals of two seconds; one is allowed for rounding at the end. The
    // count keeps rising even when a fish could not be made.
    EXPECT_GE(fishing->getWaveCount(), 29);
    EXPECT_THAT(fishInSea(), Not(IsEmpty()));
    for (const Ptr<Fish>& fish : fishInSea())
        EXPECT_NE(fish->getFishID(), FISH_ID_1);
}

// A coin shower of the host game clears the cache of the frames that nothing shows; the kinds that are not in
// the sea yet must still find theirs.
TEST_F(Fishing, EveryKindKeepsItsPictureWhenTheCacheIsClearedBehindIt)
{
    SceneManager::instance()->removeUnusedTextures();
    for (const auto& kind : fishLevelDatas)
        EXPECT_NE(cache<SpriteFrame>().find(kind.frameName), nullptr) << kind.frameName;
    // Long enough for about thirty waves. A kind whose frame had been lost would log an error from
    // createWaveFish, as in the test before.
    game->wait(60);
    EXPECT_THAT(errors.take(), IsEmpty());
}

TEST_F(Fishing, ACastThatMeetsNothingGoesOutAndBackAndTheSwingGoesOn)
{
    game->wait(2.4);
    emptySea();
    castAt(90);
    const float angle = fishing->rope()->rotation();
    // The hook travels from 100 to 800 in three seconds. Stopping two frames early catches it at
    // the far end while the cast is still going on.
    game->wait(3.0 - 2 * frame);
    EXPECT_NEAR(fishing->hook()->position().x, 800, 2);
    EXPECT_NEAR(fishing->rope()->size().width, 800, 5);
    EXPECT_EQ(fishing->rope()->rotation(), angle);
    EXPECT_EQ(fishing->getGameState(), FISHING_STATE_CASTING);
    game->wait(3.0);
    EXPECT_EQ(fishing->hook()->position().x, 100);
    EXPECT_EQ(fishing->getGameState(), FISHING_STATE_READY);
    EXPECT_EQ(count(game->sounds().takeStarted(), "rope.ogg"), 0);
    game->wait(0.5);
    EXPECT_NE(fishing->rope()->rotation(), angle);
}

TEST_F(Fishing, ACastAtTheEndOfTheSwingComesBackFromTheSideWithTheRopeSound)
{
    const float width = director().windowSize().width;
    // 135 degrees sends the line to the left side and 45 to the right, and either side cuts the
    // cast short.
    for (const float angle : {135.0f, 45.0f})
    {
        SCOPED_TRACE(angle);
        emptySea();
        castAt(angle);
        const RopeTraces traces;
        const double out = timeUntil([&] { return fishing->hook()->isRunning(1001); });
        const float length = fishing->rope()->size().width;
        const Vec2 tip = fishing->hookTip();
        EXPECT_TRUE(tip.x <= 1 || tip.x >= width - 1) << tip.x;
        EXPECT_LT(length, 800);
        // The pace is that of a full cast, 700 in three seconds, but the way back takes five for
        // the same distance. At a length of 450 half of it is used: 1.5 seconds out and 2.5 back.
        EXPECT_NEAR(out, (length - 100) / 700 * 3, 0.05);
        EXPECT_THAT(game->sounds().loops(), ElementsAre("rope.ogg"));

        const double back = timeUntil([&] { return fishing->getGameState() == FISHING_STATE_READY; });
        EXPECT_NEAR(back, (length - 100) / 700 * 5, 0.05);
        EXPECT_EQ(fishing->hook()->position().x, 100);
        EXPECT_THAT(game->sounds().loops(), IsEmpty());
        EXPECT_THAT(traces.lines, IsEmpty());
    }
}

TEST_F(Fishing, AStarFishComesUpAtThePaceOfItsWeightAndPaysItsStarsAfterItLands)
{
    struct Catch
    {
        FISH_ID kind;
        double reelSeconds;
        int points;
    };
    for (const Catch& one : {Catch{FISH_ID_0, 5, 2}, Catch{FISH_ID_8, 10, 7}})
    {
        SCOPED_TRACE(one.kind);
        fishing = startFishing();
        game->wait(2.4);
        emptySea();
        castAt(90);
        // Met by the hook at the full length of the line.
        const float height = spriteFrame(fishLevelDatas[size_t(one.kind)].frameName)->area.size.height;
        // Adding half the height puts the fish's upper edge 878 from the rod whatever its size:
        // one 60 high has its centre at 908. This works because the line points straight down, so
        // the height lies along it.
        Fish* fish = fishOnTheLine(one.kind, 840 + 40 + height / 2 - 2);
        RopeTraces traces;
        timeUntil([&] { return fishing->hookedFish() != nullptr; });
        // No rope sound was playing on the way out: only the new one is traced.
        EXPECT_THAT(traces.lines, ElementsAre(StartsWith("_soundid  2 =")));
        EXPECT_EQ(fishing->hookedFish(), fish);
        EXPECT_NEAR(fishing->rope()->size().width, 800, 4);
        // Once hooked, the fish has left the pause list, although it is still on the line.
        EXPECT_THAT(fishInSea(), IsEmpty());
        EXPECT_EQ(fish->anchor(), fishLevelDatas[size_t(one.kind)].hookAnchor);
        EXPECT_THAT(game->sounds().loops(), ElementsAre("rope.ogg"));
        // Drops the sounds of the cast and the catch, so that the landing can be checked for its
        // one sound.
        game->sounds().takeStarted();

        const double reel = timeUntil([&] { return fishing->hookedFish() == nullptr; });
        EXPECT_NEAR(reel, one.reelSeconds, 0.1);
        EXPECT_EQ(fishing->getGameState(), FISHING_STATE_READY);
        EXPECT_THAT(game->sounds().loops(), IsEmpty());
        EXPECT_THAT(game->sounds().takeStarted(), ElementsAre("coin2.ogg"));

        // The stars arrive between 1.25 and 1.35 seconds after the landing. Checking both ends
        // shows that the score waits for them, with one coin sound for each point.
        game->wait(1.25);
        EXPECT_EQ(fishing->getScore(), 0);
        game->wait(0.1);
        EXPECT_EQ(fishing->getScore(), one.points);
        EXPECT_EQ(count(game->sounds().takeStarted(), "coin1.ogg"), one.points);
        EXPECT_EQ(label("Label_Coin"), std::to_string(one.points));
    }
}

TEST_F(Fishing, ATimeFishGivesOrTakesItsSecondsWhenItsClockArrives)
{
    struct Catch
    {
        FISH_ID kind;
        int seconds;
        const char* sound;
    };
    for (const Catch& one :
         {Catch{FISH_ID_3, -5, "decreasetime.ogg"}, Catch{FISH_ID_4, -10, "decreasetime.ogg"},
          Catch{FISH_ID_5, 5, "increasetime.ogg"}, Catch{FISH_ID_6, 10, "increasetime.ogg"}})
    {
        SCOPED_TRACE(one.kind);
        fishing = startFishing();
        game->wait(2.4);
        emptySea();
        // Room on the clock for seconds won, and a clock that does not tick meanwhile.
        fishing->onSubTimeCallback(fishing, 30);
        // With the ticks gone, the difference from before is exactly the fish's seconds. Two ticks
        // and the 30 taken off leave about 88, so even ten more stay below the limit of 120.
        fishing->timers().cancel("clock");
        castAt(90);
        fishOnTheLine(one.kind, 300);
        timeUntil([&] { return fishing->hookedFish() != nullptr; });
        timeUntil([&] { return fishing->hookedFish() == nullptr; });
        const int before = fishing->getTime();
        const std::vector<std::string> landed = game->sounds().takeStarted();
        EXPECT_EQ(count(landed, "damage.ogg"), one.seconds < 0 ? 1 : 0);
        EXPECT_EQ(count(landed, "coin2.ogg"), 0);
        // Seconds off flash the screen.
        const auto flash = std::ranges::count_if(fishing->children(), [](const Ptr<Node>& child) {
            auto* sprite = dynamic_cast<Sprite*>(child.get());
            // The flash is recognised among the scene's children by the area of its picture.
            return sprite && sprite->picture().area() == spriteFrame("fish_attack_effect.png")->area;
        });
        EXPECT_EQ(flash, one.seconds < 0 ? 1 : 0);

        game->wait(1.25);
        EXPECT_EQ(fishing->getTime(), before);
        game->wait(0.1);
        EXPECT_EQ(fishing->getTime(), before + one.seconds);
        EXPECT_EQ(count(game->sounds().takeStarted(), one.sound), 1);
    }
}

TEST_F(Fishing, TheClockStaysBetweenNoTimeAndTwoMinutesAndRunsOutAtItsNextTick)
{
    game->wait(2.4);
    // Two ticks have left 118. Taking off 3 gives 115, and adding 10 would give 125, which is held
    // at 120. Further down, 4 less 10 is held at 0 in the same way.
    fishing->onSubTimeCallback(fishing, 3);
    fishing->onAddTimeCallback(fishing, 10);
    EXPECT_EQ(fishing->getTime(), 120);
    EXPECT_EQ(label("Label_Time"), "2:00");

    fishing->onSubTimeCallback(fishing, 116);
    EXPECT_EQ(fishing->getTime(), 4);
    fishing->onSubTimeCallback(fishing, 10);
    EXPECT_EQ(fishing->getTime(), 0);
    EXPECT_EQ(label("Label_Time"), "0:00");
    EXPECT_EQ(fishing->getPanelState(), MINI_PANEL_NONE);
    // Emptying the clock doesn't end the game by itself; the next tick does. The limit admits 60
    // frames, one full second, but not 61.
    timeUntil([&] { return fishing->getPanelState() == MINI_PANEL_GAMEOVER; }, 1.01);
    EXPECT_EQ(fishing->getGameState(), MINI_STATE_GAMEOVER);

    // Once it is over, no clock that arrives changes the time, and no new fish come.
    game->sounds().takeStarted();
    fishing->onAddTimeCallback(fishing, 10);
    EXPECT_EQ(fishing->getTime(), 0);
    const int waves = fishing->getWaveCount();
    game->wait(5);
    EXPECT_EQ(fishing->getWaveCount(), waves);
    EXPECT_EQ(count(game->sounds().takeStarted(), "increasetime.ogg"), 0);
}

TEST_F(Fishing, AFishOnTheHookWhenTimeRunsOutStillLandsAndPaysNothing)
{
    game->wait(2.4);
    emptySea();
    castAt(90);
    fishOnTheLine(FISH_ID_8, 600);
    timeUntil([&] { return fishing->hookedFish() != nullptr; });
    // Leaves one second, so the game ends while this slow fish is still being reeled in.
    fishing->onSubTimeCallback(fishing, fishing->getTime() - 1);
    timeUntil([&] { return fishing->getGameState() == MINI_STATE_GAMEOVER; });
    EXPECT_NE(fishing->hookedFish(), nullptr);
    timeUntil([&] { return fishing->hookedFish() == nullptr; });
    // Longer than the 1.35 seconds within which a catch pays, so a late payment would show in the
    // score.
    game->wait(2);
    EXPECT_EQ(fishing->getScore(), 0);
    EXPECT_EQ(fishing->getGameState(), MINI_STATE_GAMEOVER);
    EXPECT_FALSE(fishing->onTouchBegan({}));
}

TEST_F(Fishing, APauseHoldsTheSwingAndTheCastAndTheNextCastStillGoes)
{
    game->wait(2.4);
    emptySea();
    // Paused while the line swings.
    tap("Button_Pause");
    const float angle = fishing->rope()->rotation();
    game->wait(2);
    EXPECT_EQ(fishing->rope()->rotation(), angle);
    tap("Button_Close");
    game->wait(0.5);
    EXPECT_NE(fishing->rope()->rotation(), angle);

    // Paused while the hook is out: it waits, and the line keeps its angle after.
    castAt(90);
    game->wait(1);
    tap("Button_Pause");
    const float out = fishing->hook()->position().x;
    // Makes sure that the hook had left its rest at 100; otherwise standing still would prove
    // nothing.
    EXPECT_GT(out, 150);
    game->wait(2);
    EXPECT_EQ(fishing->hook()->position().x, out);
    tap("Button_Close");
    game->wait(1);
    EXPECT_GT(fishing->hook()->position().x, out);
    // Closing the pause must not start the swing again during a cast. The tolerance is slightly
    // wider than the 0.35 that castAt accepts.
    EXPECT_NEAR(fishing->rope()->rotation(), 90, 0.4f);
    timeUntil([&] { return fishing->getGameState() == FISHING_STATE_READY; });
}

TEST_F(Fishing, ARestartBeginsAgainWithTheLineAtRest)
{
    game->wait(5);
    fishing->onAddTimeCallback(fishing, 0);
    // An angle off the middle and a hook on its way out, so that anything carried over into the
    // new game would differ from the values expected below.
    castAt(100);
    game->wait(0.5);
    tap("Button_Pause");
    game->wait(1);
    tap("Button_Restart");
    game->step();
    auto* again = dynamic_cast<MiniFishingScene*>(director().runningScene()->children().front().get());
    ASSERT_NE(again, nullptr);
    ASSERT_NE(again, fishing);
    EXPECT_EQ(again->getScore(), 0);
    EXPECT_EQ(again->getTime(), 120);
    EXPECT_EQ(again->getGameState(), FISHING_STATE_COUNTDOWN);
    EXPECT_NEAR(again->rope()->rotation(), 90, 1);
    EXPECT_EQ(again->hook()->position().x, 100);
    EXPECT_THAT(game->sounds().takeStarted(), Contains("321.ogg"));
}

TEST_F(Fishing, TheLineIsBlackButTheHookKeepsItsColours)
{
    game->wait(2.4);
    const Rect hook = fishing->hook()->worldBox();
    const Bitmap screen = game->screenshot();
    const Size window = director().windowSize();
    int pink = 0;
    for (float x = hook.minX(); x < hook.maxX(); x += 1)
        for (float y = hook.minY(); y < hook.maxY(); y += 1)
        {
            // The window's y grows upwards and the bitmap's rows run downwards, so y is turned
            // over: the top of the window is row 0. Both axes are scaled, as the bitmap may differ
            // in size from the window.
            const Color pixel = screen.at(int(x / window.width * float(screen.width())),
                                          int((window.height - y) / window.height * float(screen.height())));
            // Strong red with little green. Black fails on the red and white on the green, so a
            // hook drawn as black as the line would add nothing.
            pink += pixel.r > 180 && pixel.g < 150;
        }
    EXPECT_GT(pink, 20);
}

// A new go finds the sheet where the first left it; leaving the mini-games lets go of its picture, which the
// time fish's clocks were made from.
TEST_F(Fishing, ItsSheetStaysForANewGoAndGoesWithTheMiniGames)
{
    // Looks the frame up anew at each call, so the answer follows the cache as it changes.
    const auto hook = [] { return cache<SpriteFrame>().find("fishing_ani_hook.png"); };
    ASSERT_NE(hook(), nullptr);
    // A weak reference, since a strong one would keep the texture alive and spoil the last check.
    const Weak<Texture> sheet(hook()->texture.get());
    game->wait(1);
    tap("Button_Pause");
    game->wait(1.2);
    tap("Button_Restart");
    game->step();
    EXPECT_NE(hook(), nullptr);
    EXPECT_EQ(hook()->texture.get(), sheet.lock().get());

    MiniGTools::getInstance()->returnGameMainScene(MINI_RESULT_PLAYED);
    game->wait(0.1);
    EXPECT_EQ(hook(), nullptr);
    // The frame's absence from the cache is not enough: this also shows that no sprite or clock
    // still holds the texture.
    EXPECT_FALSE(sheet);
}

} // namespace tests
