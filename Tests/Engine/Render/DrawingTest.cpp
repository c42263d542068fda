#include "Engine/Scene/Sprite.h"
#include "Tests/Support/EngineTest.h"

namespace tests
{

using namespace engine;

using DrawingTest = EngineTest;

TEST_F(DrawingTest, DrawsASprite)
{
    add<Sprite>(writePicture("red.png", 20, 20, red))->setPosition({50, 50});
    EXPECT_EQ(pixelAt(40, 40), red);
    EXPECT_EQ(pixelAt(39, 40), black);
}

} // namespace tests
