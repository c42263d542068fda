#include "Engine/Render/Program.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Sprite.h"
#include "Tests/Support/EngineTest.h"

#include <cmath>

namespace tests
{

using namespace engine;
using testing::ElementsAreArray;

TEST(InkMapTest, MarksTheCellsThatFilteringCanReachAndJoinsThemIntoBoxes)
{
    // 64 x 64 gives cells of 8.
    Bitmap bitmap(64, 64);
    const auto ink = [&](int x, int y) { bitmap.pixels()[size_t(y * 64 + x)] = {255, 0, 0, 1}; };
    ink(0, 0);   // a corner: no neighbour to reach
    ink(20, 20); // inside its cell
    ink(39, 5);  // on the right edge of its cell, so the cell to the right samples it too
    for (int y = 30; y <= 50; ++y)
        ink(60, y); // rows of equal runs join into one box

    const InkMap map(bitmap);
    ASSERT_EQ(map.cellSide(), 8);
    EXPECT_THAT(map.boxes(), ElementsAreArray(std::vector<TexelBox>{
                                 {0, 0, 8, 8}, {32, 0, 48, 8}, {16, 16, 24, 24}, {56, 24, 64, 56}}));
    EXPECT_TRUE(map.isInked(5, 0));
    EXPECT_FALSE(map.isInked(3, 0));

    // The last cells of a picture whose sides are no multiple of the cell stop at its edge.
    Bitmap odd(50, 9, {0, 0, 0, 255});
    EXPECT_THAT(InkMap(odd).boxes(), ElementsAreArray(std::vector<TexelBox>{{0, 0, 50, 9}}));
    EXPECT_FALSE(InkMap().isKnown());
}

class TrimTest : public EngineTest
{
protected:
    // 96 x 64: a soft disc, a thin faint line across several cells, two lone texels on the edges of cells
    // that are otherwise blank, and wide blank margins.
    std::string sparsePicture()
    {
        Bitmap bitmap(96, 64);
        for (int y = 0; y < 64; ++y)
        {
            for (int x = 0; x < 96; ++x)
            {
                const float fromMiddle = std::hypot(float(x) - 24.5f, float(y) - 40.5f) / 14;
                if (fromMiddle < 1)
                    bitmap.pixels()[size_t(y * 96 + x)] = {255, uint8_t(x * 2), 80,
                                                           uint8_t(255 * (1 - fromMiddle))};
            }
        }
        for (int step = 0; step < 40; ++step)
            bitmap.pixels()[size_t((4 + step) * 96 + 55 + step)] = {40, 200, 255, uint8_t(30 + step * 5)};
        bitmap.pixels()[12 * 96 + 47] = {255, 255, 0, 255};
        bitmap.pixels()[2 * 96 + 40] = {255, 255, 255, 200};
        return writePicture("sparse.png", bitmap);
    }

    // The screen, and the pixels that drawing it filled.
    std::pair<Bitmap, double> frame()
    {
        const double before = renderer().counters().pixelsFilled;
        Bitmap screen = game.screenshot();
        return {std::move(screen), renderer().counters().pixelsFilled - before};
    }
};

TEST_F(TrimTest, APictureLooksTheSameWhileItsBlankPartsAreLeftOut)
{
    const std::string sparse = sparsePicture();
    // The same pixels in a texture that is drawn into, whose ink is unknown, so that it is drawn whole.
    const auto copy = make<RenderTexture>(Size{96, 64});
    auto* original = create<Sprite>(sparse);
    original->setAnchor({});
    copy->draw(*original);

    // Whether it is left out: cutting a small turned picture into cells would cost more than its blank
    // pixels.
    const std::tuple<const char*, bool, std::function<void(Sprite&)>> cases[] = {
        {"upright between pixels", true, [](Sprite&) {}},
        {"enlarged", true,
         [](Sprite& sprite) {
             sprite.setScale({2.3f, 1.7f});
         }},
        {"turned", true,
         [](Sprite& sprite) {
             sprite.setRotation(33);
             sprite.setScale(3);
         }},
        {"flipped and turned a quarter", true,
         [](Sprite& sprite) {
             sprite.setFlippedX(true);
             sprite.setRotation(90);
             sprite.setScale(3);
         }},
        {"faded light", true,
         [](Sprite& sprite) {
             sprite.setOpacity(140);
             sprite.setBlend(Blend::Add);
         }},
        {"small and turned", false, [](Sprite& sprite) { sprite.setRotation(33); }},
    };
    for (const auto& [name, leftOut, change] : cases)
    {
        std::vector<std::pair<Bitmap, double>> frames;
        for (const Picture& picture : {Picture(sparse), Picture(copy->texture())})
        {
            scene().removeAllChildren();
            add<ColorLayer>(Color{30, 90, 60});
            auto* sprite = add<Sprite>(picture);
            sprite->setPosition({100.3f, 99.6f});
            // The copy is stored bottom-up.
            sprite->setFlippedY(picture.texture() == copy->texture());
            change(*sprite);
            frames.push_back(frame());
        }

        const auto& [trimmed, trimmedFill] = frames[0];
        const auto& [whole, wholeFill] = frames[1];
        const double backdrop = 200 * 200;
        if (leftOut)
            EXPECT_LT(trimmedFill - backdrop, (wholeFill - backdrop) * 0.6) << name;
        else
            EXPECT_EQ(trimmedFill, wholeFill) << name;
        int unlike = 0;
        for (size_t i = 0; i < whole.pixels().size(); ++i)
        {
            const Color a = trimmed.pixels()[i];
            const Color b = whole.pixels()[i];
            unlike += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 1;
        }
        EXPECT_EQ(unlike, 0) << name;
    }
}

TEST_F(TrimTest, BlankPixelsStillCountWhereTheyChangeWhatIsBehind)
{
    const std::string sparse = sparsePicture();
    const std::string blank = writePicture("blank.png", 64, 64, transparent);

    // Keeping what alpha gives takes away everything under the blank parts.
    const auto canvas = make<RenderTexture>(Size{96, 64});
    canvas->clear(red);
    auto* keeper = create<Sprite>(sparse);
    keeper->setAnchor({});
    keeper->setBlend(Blend::Keep);
    canvas->draw(*keeper);
    EXPECT_EQ(canvas->read().at(90, 2), transparent);
    EXPECT_GT(canvas->read().at(24, 40).a, 230);

    // A picture with no ink at all fills nothing.
    add<Sprite>(blank)->setPosition({100, 100});
    EXPECT_EQ(frame().second, 0);

    // A program of its own may draw where the picture is blank, unless it says that it does not.
    scene().removeAllChildren();
    assets.write("plain.vsh",
                 R"(uniform mat4 u_projection; attribute vec4 a_position; attribute vec2 a_texCoord;
        varying vec2 uv; void main() { gl_Position = u_projection * a_position; uv = a_texCoord; })");
    assets.write("flood.fsh", R"(precision mediump float; uniform sampler2D u_texture0; varying vec2 uv;
        void main() { gl_FragColor = vec4(0.0, 0.0, 1.0, 1.0) + texture2D(u_texture0, uv); })");
    Program* flood = loadProgram("plain.vsh", "flood.fsh");
    ASSERT_TRUE(flood);
    auto* flooded = add<Sprite>(sparse);
    flooded->setPosition({100, 100});
    flooded->setProgram(flood);
    EXPECT_EQ(pixelAt(55, 129), blue) << "the picture's blank top left corner";
    const double whole = frame().second;
    flood->setDrawsOnlyInk(true);
    EXPECT_LT(frame().second, whole / 2);
}

} // namespace tests
