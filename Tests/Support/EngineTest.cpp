/*
 * Launches the engine over a temporary asset folder with an empty running scene, and fails the
 * test afterwards on leftover logged or graphics errors. The helpers write pictures and measure
 * what is drawn.
 */
#include "Tests/Support/EngineTest.h"

#include "Engine/Render/Renderer.h"

namespace tests
{

using namespace engine;

// The folder is declared before the game, so its path is ready here.
EngineTest::EngineTest() : game({.assets = assets.path(), .size = {200, 200}}) {}

void EngineTest::SetUp()
{
    ASSERT_TRUE(game.launch(std::make_unique<Application>())) << testing::PrintToString(errors.take());
    director().runScene(create<Scene>());
    game.step();
}

void EngineTest::TearDown()
{
    EXPECT_THAT(errors.take(), testing::IsEmpty());
    EXPECT_EQ(takeGraphicsError(), 0u);
}

std::string EngineTest::writePicture(const std::string& name, int width, int height, Color fill)
{
    return writePicture(name, Bitmap(width, height, fill));
}

std::string EngineTest::writePicture(const std::string& name, const Bitmap& bitmap)
{
    std::filesystem::create_directories((assets / name).parent_path());
    EXPECT_TRUE(bitmap.savePng(assets / name));
    return name;
}

Color EngineTest::pixelAt(int x, int y)
{
    const Bitmap screen = game.screenshot();
    // Bitmap rows run down while y runs up: in a picture 200 high, y 0 reads row 199.
    return screen.at(x, screen.height() - 1 - y);
}

long EngineTest::drawCalls()
{
    const long before = renderer().counters().drawCalls;
    director().draw();
    return renderer().counters().drawCalls - before;
}

} // namespace tests
