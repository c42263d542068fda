#include "Engine/Render/Batch.h"

#include "Engine/Render/Texture.h"
#include "Engine/Scene/Sprite.h"
#include "Tests/Support/EngineTest.h"

namespace tests
{

using namespace engine;

using BatchTest = EngineTest;

TEST_F(BatchTest, PicturesThatTakeTurnsWithoutTouchingShareACallEach)
{
    const std::string frame = writePicture("frame.png", 16, 16, red);
    const std::string icon = writePicture("icon.png", 8, 8, blue);
    for (int cell = 0; cell < 6; ++cell)
    {
        const Vec2 middle(20 + cell * 30, 100);
        add<Sprite>(frame)->setPosition(middle);
        add<Sprite>(icon)->setPosition(middle);
    }
    EXPECT_EQ(drawCalls(), 2);
    EXPECT_EQ(pixelAt(20, 100), blue) << "each icon still lies over its frame";
    EXPECT_EQ(pixelAt(26, 100), red);
}

TEST_F(BatchTest, AQuadNeverJumpsOverOneThatItOverlaps)
{
    // Red, then blue over it, then red again over the blue: the last red must stay in front.
    const std::string first = writePicture("red.png", 20, 20, red);
    const std::string between = writePicture("blue.png", 20, 20, blue);
    add<Sprite>(first)->setPosition({50, 50});
    add<Sprite>(between)->setPosition({60, 50});
    add<Sprite>(first)->setPosition({70, 50});
    EXPECT_EQ(drawCalls(), 3);
    EXPECT_EQ(pixelAt(78, 50), red);
    EXPECT_EQ(pixelAt(58, 50), blue);

    // Far more runs than a quad can look back over keep their order too.
    for (int i = 0; i < 60; ++i)
        add<Sprite>(writePicture(fmt::format("own{}.png", i), 2, 2, i % 2 ? red : blue))
            ->setPosition({10 + i * 3, 150});
    add<Sprite>(first)->setPosition({100, 150});
    EXPECT_EQ(pixelAt(100, 150), red);
}

TEST_F(BatchTest, MipmapsAreChosenWhenBothAxesOrOneFarAreShrunk)
{
    // A card squashed along one axis would otherwise blur along the other too.
    const auto texture = make<Texture>(Bitmap(200, 100, red));
    const auto quadAt = [](Vec2 scale, float turned) {
        const Vec2 across = Vec2(std::cos(turned), std::sin(turned)) * 200.0f * scale.x;
        const Vec2 up = Vec2(-std::sin(turned), std::cos(turned)) * 100.0f * scale.y;
        return Quad{Vertex{{}, {0, 1}, white}, Vertex{across, {1, 1}, white}, Vertex{up, {0, 0}, white},
                    Vertex{across + up, {1, 0}, white}};
    };
    const std::tuple<Vec2, bool> cases[] = {
        {{1, 1}, false},    {{0.6f, 0.6f}, false}, {{0.5f, 0.5f}, true}, {{0.5f, 1}, false},
        {{1, 0.4f}, false}, {{0.25f, 1}, true},    {{1, 0.2f}, true},    {{0, 1}, true},
    };
    for (const auto& [scale, shrunk] : cases)
    {
        for (const float turned : {0.0f, 0.7f})
            EXPECT_EQ(Batch::isShrunk(quadAt(scale, turned), *texture, 1), shrunk)
                << scale.x << " x " << scale.y << " turned " << turned;
    }
    // The density of the target counts: at two pixels a unit, half the size is the picture's own.
    EXPECT_FALSE(Batch::isShrunk(quadAt({0.5f, 0.5f}, 0), *texture, 2));
}

} // namespace tests
