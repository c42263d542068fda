#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/ClippingNode.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Sprite.h"
#include "Tests/Support/EngineTest.h"

#include <cmath>

namespace tests
{

using namespace engine;
using testing::ElementsAreArray;

TEST(SolidBoxesTest, KeepTheFullyOpaqueCellsLessATexelOnEachSide)
{
    // 64 x 64 gives cells of 8: an opaque block of four cells, and one cell with a texel short of opaque.
    Bitmap bitmap(64, 64);
    for (int y = 8; y < 24; ++y)
    {
        for (int x = 16; x < 40; ++x)
            bitmap.pixels()[size_t(y * 64 + x)] = {200, 100, 50, 255};
    }
    bitmap.pixels()[size_t(20 * 64 + 37)].a = 254;

    // The largest box first, then the largest of what is left.
    EXPECT_THAT(InkMap(bitmap).solidBoxes(),
                ElementsAreArray(std::vector<TexelBox>{{17, 9, 31, 23}, {33, 9, 39, 15}}));
    EXPECT_TRUE(InkMap(Bitmap(64, 64)).solidBoxes().empty());
}

// Draws a mark into its canvas each time that it is drawn.
class Painter : public Node
{
public:
    Ptr<RenderTexture> canvas;
    Ptr<Sprite> mark;

protected:
    void draw(Renderer&, const DrawState&) override
    {
        canvas->clear(transparent);
        canvas->draw(*mark);
    }
};

class OcclusionTest : public EngineTest
{
protected:
    void TearDown() override
    {
        renderer().setOccluding(true);
        EngineTest::TearDown();
    }

    // An opaque picture of stripes, so that any misplaced texel shows.
    std::string stripes(const std::string& name, int width, int height)
    {
        Bitmap bitmap(width, height);
        for (int y = 0; y < height; ++y)
        {
            for (int x = 0; x < width; ++x)
                bitmap.pixels()[size_t(y * width + x)] = {uint8_t(x * 7), uint8_t(y * 5),
                                                          uint8_t((x + y) * 3), 255};
        }
        return writePicture(name, bitmap);
    }

    // An opaque disc of 80 whose edge fades, on a blank square.
    std::string disc()
    {
        Bitmap bitmap(96, 96);
        for (int y = 0; y < 96; ++y)
        {
            for (int x = 0; x < 96; ++x)
            {
                const float fromEdge = 40 - std::hypot(float(x) - 47.5f, float(y) - 47.5f);
                bitmap.pixels()[size_t(y * 96 + x)] = {90, 200, 120,
                                                       uint8_t(255 * std::clamp(fromEdge / 4, 0.0f, 1.0f))};
            }
        }
        return writePicture("disc.png", bitmap);
    }

    struct Frame
    {
        Bitmap pixels;
        double filled;
    };

    Frame frame(bool occluding)
    {
        renderer().setOccluding(occluding);
        const double before = renderer().counters().pixelsFilled;
        Bitmap screen = game.screenshot();
        return {std::move(screen), renderer().counters().pixelsFilled - before};
    }

    // Draws the scene with and without occlusion, expects the same pixels, and gives the two fills.
    std::pair<double, double> fills(const std::string& name)
    {
        const Frame with = frame(true);
        const Frame without = frame(false);
        int unlike = 0;
        for (size_t i = 0; i < with.pixels.pixels().size(); ++i)
        {
            const Color a = with.pixels.pixels()[i];
            const Color b = without.pixels.pixels()[i];
            unlike += std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 1;
        }
        EXPECT_EQ(unlike, 0) << name;
        return {with.filled, without.filled};
    }

    Sprite* cornered(const std::string& picture, Vec2 at)
    {
        auto* sprite = add<Sprite>(picture);
        sprite->setAnchor({});
        sprite->setPosition(at);
        return sprite;
    }
};

TEST_F(OcclusionTest, WhatAnOpaquePictureHidesIsNotFilled)
{
    const std::string small = stripes("small.png", 60, 50);
    const std::string large = stripes("large.png", 120, 110);

    // Wholly behind: only the backdrop's edges and the cover are filled.
    add<ColorLayer>(Color{30, 90, 60});
    cornered(small, {40.3f, 50.6f});
    cornered(large, {20, 30});
    auto [with, without] = fills("wholly behind");
    EXPECT_NEAR(without - with, 60 * 50 + (120 - 4) * (110 - 4), 0.01);

    // Partly behind: what shows of the small one, and a pixel along the cover's edge, are filled.
    scene().removeAllChildren();
    cornered(small, {10, 10});
    auto* cover = cornered(large, {30, 20});
    std::tie(with, without) = fills("partly behind");
    EXPECT_NEAR(without - with, (60 - 22) * (50 - 12), 0.01);

    // Scaled up, and at half its size, where mipmaps blend more texels.
    for (const float scale : {1.6f, 0.7f})
    {
        cover->setScale(scale);
        std::tie(with, without) = fills("scaled");
        EXPECT_LT(with, without) << scale;
    }
}

TEST_F(OcclusionTest, OnlyTheSolidPartsOfAnUntouchedUprightNormalPictureHide)
{
    const std::string behind = stripes("behind.png", 200, 200);
    const std::string soft = disc();
    const std::string opaque = stripes("cover.png", 100, 100);

    // The disc's opaque middle hides, its fading edge and blank corners do not.
    cornered(behind, {});
    cornered(soft, {50, 50});
    auto [with, without] = fills("soft edged");
    EXPECT_LT(with, without - 40 * 40);

    const std::tuple<const char*, std::function<void(Sprite&)>> cases[] = {
        {"translucent", [](Sprite& sprite) { sprite.setOpacity(250); }},
        {"turned", [](Sprite& sprite) { sprite.setRotation(20); }},
        {"added light", [](Sprite& sprite) { sprite.setBlend(Blend::Add); }},
        {"erasing", [](Sprite& sprite) { sprite.setBlend(Blend::Erase); }},
        {"squeezed flat, as a popup starts to grow", [](Sprite& sprite) { sprite.setScaleX(0); }},
    };
    for (const auto& [name, change] : cases)
    {
        scene().removeAllChildren();
        cornered(behind, {});
        change(*cornered(opaque, {50, 50}));
        std::tie(with, without) = fills(name);
        EXPECT_EQ(with, without) << name;
    }

    // A tint that leaves alpha whole still hides.
    scene().removeAllChildren();
    cornered(behind, {});
    cornered(opaque, {50, 50})->setColor(Color{255, 120, 0});
    std::tie(with, without) = fills("tinted");
    EXPECT_LT(with, without);
}

TEST_F(OcclusionTest, ClipsStencilsAndRenderTexturesKeepTheirOrder)
{
    const std::string behind = stripes("behind.png", 200, 200);
    const std::string opaque = stripes("cover.png", 100, 100);

    // A cover inside a clip hides nothing outside it, nor does the shape of a stencil.
    cornered(behind, {});
    auto* clip = add<Node>();
    clip->setSize({60, 60});
    clip->setPosition({20, 20});
    clip->setClipsChildren(true);
    auto* clipped = create<Sprite>(opaque);
    clipped->setAnchor({});
    clip->addChild(clipped);
    auto* stencil = create<Sprite>(opaque);
    stencil->setAnchor({});
    auto* masked = add<ClippingNode>(stencil);
    masked->setPosition({90, 90});
    auto* inside = create<Sprite>(opaque);
    inside->setAnchor({});
    inside->setPosition({20, 20});
    masked->addChild(inside);
    fills("clip and stencil");

    // Drawing into a texture in the midst of a frame leaves what is held for the screen alone: the mark
    // would hide most of the backdrop there.
    scene().removeAllChildren();
    cornered(behind, {});
    auto* painter = add<Painter>();
    painter->canvas = make<RenderTexture>(Size{150, 150});
    painter->mark = create<Sprite>(opaque);
    painter->mark->setAnchor({});
    painter->mark->setPosition({20, 20});
    add<Sprite>(Picture(painter->canvas->texture()))->setPosition({150, 150});
    fills("render texture");
}

} // namespace tests
