/*
 * Plays picture sequences on sprites and checks the shown colour frame by frame, then feeds the
 * action animations and nodes that it cannot show.
 */
#include "Engine/Animation/FrameAnimation.h"

#include "Engine/Action/Actions.h"
#include "Engine/Scene/Sprite.h"
#include "Tests/Support/EngineTest.h"

namespace tests
{

using namespace engine;

using FrameAnimationTest = EngineTest;

TEST_F(FrameAnimationTest, ShowsEachFrameForItsTimeRoundAfterRound)
{
    std::vector<Picture> frames{writePicture("1.png", 20, 20, red), writePicture("2.png", 20, 20, green)};
    Sprite* badge = add<Sprite>();
    badge->setPosition({50, 50});
    badge->run(repeat(animate(make<FrameAnimation>(frames, 0.1f).get()), 2));

    // Each picture lasts 0.1 s, or 6 frames, and is looked at on its fifth. Two rounds end after
    // 24 frames; the fifth look, at frame 29, finds the last picture still showing.
    for (const Color expected : {red, green, red, green, green})
    {
        game.step(5);
        EXPECT_EQ(pixelAt(45, 45), expected);
        game.step();
    }
    EXPECT_FALSE(badge->hasActions());
}

TEST_F(FrameAnimationTest, SurvivesHavingNoFramesOrNoSprite)
{
    // Repeating an animation without length must not hang the frame, and a whole second of all
    // three yields a single error.
    add<Sprite>()->run(forever(animate(nullptr)));
    add<Sprite>()->run(forever(animate(make<FrameAnimation>(std::vector<Picture>(), 0.1f).get())));
    add<Node>()->run(animate(make<FrameAnimation>(std::vector<Picture>(1), 0.1f).get()));
    game.wait(1);
    EXPECT_THAT(errors.take(), testing::SizeIs(1));
}

} // namespace tests
