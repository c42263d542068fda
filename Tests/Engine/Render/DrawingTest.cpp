/*
 * Draws small scenes and reads back single pixels to check placement, order, colour, blending,
 * clipping and the choice of pictures. The tests write their pictures into the test assets, build
 * nodes from them and compare pixelAt with colours worked out by hand; some also count draw calls,
 * cache entries or logged errors. Screen positions have y pointing up, whereas bitmap rows, sheet
 * frames and the nine-slice rectangle count from the top. Most scenes start on black, so black
 * means that nothing was drawn there.
 */
#include "Engine/Core/Cache.h"
#include "Engine/Core/Files.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Scene/ClippingNode.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/Panel.h"
#include "Tests/Support/EngineTest.h"

namespace tests
{

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class DrawingTest : public EngineTest
{
protected:
    // 40 x 40: red at the top left, green at the top right, blue at the bottom left, white at the bottom
    // right.
    std::string quarters()
    {
        // Four different quarters make a turn, a flip or a wrong row order show up in a single
        // pixel. Row 0 of the bitmap is the top one, so i / 40 < 20 is the upper half.
        Bitmap bitmap(40, 40);
        for (int i = 0; i < 40 * 40; ++i)
            bitmap.pixels()[i] = i / 40 < 20 ? (i % 40 < 20 ? red : green) : (i % 40 < 20 ? blue : white);
        return writePicture("quarters.png", bitmap);
    }

    // The area's origin becomes the panel's position, which is its lower left corner and is
    // relative to the parent it is added to. The caller holds the panel until a parent has taken
    // it.
    static Ptr<Panel> box(Rect area, Color fill)
    {
        auto panel = make<Panel>();
        panel->setPosition(area.origin);
        panel->setSize(area.size);
        panel->setFill(fill);
        return panel;
    }
};

TEST_F(DrawingTest, ASpriteCoversExactlyItsBox)
{
    // A sprite is centred on its position, so 20 pixels around 50 cover 40 to 59. The pixels at 39
    // and 60 catch an error of one on either side.
    add<Sprite>(writePicture("red.png", 20, 20, red))->setPosition({50, 50});
    EXPECT_EQ(pixelAt(40, 40), red);
    EXPECT_EQ(pixelAt(59, 59), red);
    EXPECT_EQ(pixelAt(39, 40), black);
    EXPECT_EQ(pixelAt(59, 60), black);
}

TEST_F(DrawingTest, TurnsAndFlipsGoTheRightWay)
{
    // The colour is what ends up at (90, 110), in the upper left quarter of a sprite that covers
    // 80 to 120. A clockwise quarter turn, for example, brings the lower left, blue, up there.
    // setTurn(180) swaps left and right like a mirror and shows green, where a flat rotation by
    // 180 would show white.
    const std::tuple<const char*, std::function<void(Sprite&)>, Color> cases[] = {
        {"upright", [](Sprite&) {}, red},
        {"clockwise", [](Sprite& sprite) { sprite.setRotation(90); }, blue},
        {"flipped in x", [](Sprite& sprite) { sprite.setFlippedX(true); }, green},
        {"flipped in y", [](Sprite& sprite) { sprite.setFlippedY(true); }, blue},
        {"mirrored", [](Sprite& sprite) { sprite.setMirrored(true); }, green},
        {"spun half round", [](Sprite& sprite) { sprite.setTurn(180); }, green},
        {"anchored at the top right",
         [](Sprite& sprite) {
             // With this anchor the sprite covers x 60 to 100 and y 100 to 140, so the pixel falls
             // into its lower right quarter, which is white.
             sprite.setAnchor({1, 0});
         },
         white},
    };
    for (const auto& [name, change, topLeft] : cases)
    {
        scene().removeAllChildren();
        auto* sprite = add<Sprite>(quarters());
        sprite->setPosition({100, 100});
        change(*sprite);
        EXPECT_EQ(pixelAt(90, 110), topLeft) << name;
    }
}

TEST_F(DrawingTest, ZOrderDecidesAndTheLatestWinsTies)
{
    const auto parent = box({0, 0, 50, 50}, red);
    const auto first = box({0, 0, 80, 80}, green);
    const auto second = box({0, 0, 80, 80}, blue);
    scene().addChild(parent.get());
    parent->addChild(first.get());
    parent->addChild(second.get());
    EXPECT_EQ(pixelAt(10, 10), blue);

    // A negative order puts the child behind its own parent. At (10, 10) the red parent then hides
    // it, but at (70, 70), beyond the parent's 50, it still shows.
    second->setZOrder(-1);
    EXPECT_EQ(pixelAt(10, 10), green);
    first->setVisible(false);
    EXPECT_EQ(pixelAt(10, 10), red);
    EXPECT_EQ(pixelAt(70, 70), blue);
}

TEST_F(DrawingTest, ColourAndOpacityCascadeUnlessSwitchedOff)
{
    auto* parent = add<Node>();
    parent->addChild(box({0, 0, 50, 50}, white).get());
    parent->setColor(red);
    parent->setOpacity(128);
    EXPECT_THAT(pixelAt(10, 10), LooksLike(Color{128, 0, 0}));
    parent->setCascadesColor(false);
    EXPECT_THAT(pixelAt(10, 10), LooksLike(Color{128, 128, 128}));
    // With an opacity of 0 the child would vanish if the parent's value still reached it, so full
    // white proves that the cascade is off.
    parent->setOpacity(0);
    parent->setCascadesOpacity(false);
    EXPECT_EQ(pixelAt(10, 10), white);
}

TEST_F(DrawingTest, SoftAndFadedPicturesBlend)
{
    add<ColorLayer>(blue);
    add<Sprite>(writePicture("soft.png", 20, 20, {255, 0, 0, 128}))->setPosition({20, 20});
    auto* faded = add<Sprite>(writePicture("solid.png", 20, 20, red));
    faded->setPosition({60, 20});
    faded->setOpacity(128);
    auto* light = add<Sprite>("solid.png");
    light->setPosition({100, 20});
    light->setBlend(Blend::Add);

    // An alpha of 128 leaves 127 of the blue behind it, whether it comes from the picture or from
    // the node's opacity. Adding keeps the whole blue and puts the red on top.
    EXPECT_THAT(pixelAt(20, 20), LooksLike(Color{128, 0, 127}));
    EXPECT_THAT(pixelAt(60, 20), LooksLike(Color{128, 0, 127}));
    EXPECT_THAT(pixelAt(100, 20), LooksLike(Color{255, 0, 255}));
}

TEST_F(DrawingTest, AShrunkPictureIsAveragedAndDoesNotShimmer)
{
    // One texel in four is white, and at a quarter of the size one screen pixel stands for four
    // texels. Their average is 255 / 4, about 64, while a single sample would give plain black or
    // white.
    Bitmap stripes(128, 128, black);
    for (size_t i = 0; i < stripes.pixels().size(); i += 4)
        stripes.pixels()[i] = white;
    auto* sprite = add<Sprite>(writePicture("stripes.png", stripes));
    sprite->setPosition({100, 100});
    sprite->setScale(0.25f);
    EXPECT_THAT(pixelAt(100, 100), LooksLike(Color{64, 64, 64}));
}

TEST_F(DrawingTest, NineSliceKeepsItsCorners)
{
    // The middle part starts 25 texels from the left and from the top, so the upper left corner is
    // 25 x 25 and must not stretch. It holds 20 red texels and then 5 of the next colour: the
    // change falls at x = 20, and at y = 140 below the top of 160.
    auto* frame = add<NineSliceSprite>(quarters(), Rect(25, 25, 10, 10));
    frame->setAnchor({});
    frame->setSize({160, 160});
    EXPECT_EQ(pixelAt(18, 141), red);
    EXPECT_EQ(pixelAt(22, 141), green);
    EXPECT_EQ(pixelAt(18, 138), blue);
    EXPECT_EQ(pixelAt(80, 80), white);
}

TEST_F(DrawingTest, ClipsNestAndEndWithTheirNode)
{
    // The inner box lies at 20 + 50 = 70 on the screen and the outer one ends at 120, so red may
    // show from 70 to 119 on both axes. The green box comes after them and outside both, and would
    // be missing if a clip outlived its node.
    const auto outer = box({20, 20, 100, 100}, transparent);
    const auto inner = box({50, 50, 100, 100}, transparent);
    outer->setClipsChildren(true);
    inner->setClipsChildren(true);
    inner->addChild(box({-200, -200, 400, 400}, red).get());
    outer->addChild(inner.get());
    scene().addChild(outer.get());
    scene().addChild(box({0, 0, 10, 10}, green).get());

    EXPECT_EQ(pixelAt(70, 119), red);
    EXPECT_EQ(pixelAt(69, 100), black);
    EXPECT_EQ(pixelAt(100, 120), black);
    EXPECT_EQ(pixelAt(5, 5), green);
}

TEST_F(DrawingTest, StencilsCutByAlphaAndNest)
{
    Bitmap halves(100, 100, white);
    // The first 50 rows are the upper half of the picture. Their alpha of 100 is about 0.39, below
    // the threshold of 0.5, so that half does not count as part of the shape.
    std::fill_n(halves.pixels().begin(), 100 * 50, Color{255, 255, 255, 100});
    auto* shape = create<Sprite>(writePicture("halves.png", halves));
    shape->setAnchor({});

    auto* window = add<ClippingNode>(shape);
    window->setAlphaThreshold(0.5f);
    auto* hole = create<ClippingNode>(box({0, 0, 20, 200}, white).get());
    // Inverted, the box cuts away x 0 to 20 instead of keeping it. The red has to pass both tests:
    // inside the window's shape and outside the hole.
    hole->setInverted(true);
    hole->addChild(create<ColorLayer>(red));
    window->addChild(hole);
    scene().addChild(box({150, 150, 10, 10}, green).get());

    EXPECT_EQ(pixelAt(50, 25), red);
    EXPECT_EQ(pixelAt(50, 75), black) << "below the threshold";
    EXPECT_EQ(pixelAt(10, 25), black) << "in the hole";
    EXPECT_EQ(pixelAt(150, 25), black) << "outside the shape";
    EXPECT_EQ(pixelAt(155, 155), green);
}

TEST_F(DrawingTest, SpritesOfOneSheetAreOneDrawCallAndUnusedOnesCanBeDropped)
{
    // Called for the file it writes, which the sheet names as its texture.
    quarters();
    assets.write("sheet.plist",
                 R"(<plist><dict><key>texture</key><string>quarters.png</string><key>frames</key><dict>
        <key>red</key><array><real>0</real><real>0</real><real>20</real><real>20</real></array>
        <key>green</key><array><real>20</real><real>0</real><real>20</real><real>20</real></array>
        <key>blue</key><array><real>0</real><real>20</real><real>20</real><real>20</real></array></dict></dict></plist>)");
    addSpriteSheet("sheet.plist");
    for (int i = 0; i < 100; ++i)
        add<Sprite>(spriteFrame(i % 2 ? "red" : "blue"))->setPosition({i % 10 * 20 + 10, i / 10 * 20 + 10});
    EXPECT_EQ(drawCalls(), 1);
    EXPECT_EQ(pixelAt(10, 10), blue);
    EXPECT_EQ(pixelAt(30, 10), red);

    // No sprite shows the green frame, so it goes and the two in use stay.
    cache<SpriteFrame>().removeUnused();
    EXPECT_EQ(cache<SpriteFrame>().size(), 2u);
    removeSpriteSheet("sheet.plist");
    removeSpriteSheet("never-added.plist");
    // The sprites still on stage keep the texture in use even though their sheet is gone. It can
    // be dropped once they are removed as well.
    cache<Texture>().removeUnused();
    EXPECT_EQ(pixelAt(30, 10), red);
    scene().removeAllChildren();
    cache<Texture>().removeUnused();
    EXPECT_EQ(cache<Texture>().size(), 0u);
}

TEST_F(DrawingTest, ADenseScreenTakesTheSharperPictureAtTheSameSize)
{
    writePicture("dot.png", 10, 10, red);
    writePicture("dot@2x.png", 20, 20, green);
    // The screen is 200 pixels wide, so 100 design units give two pixels a unit and the @2x
    // picture is chosen. The sprite remains 10 units in size and covers pixels 90 to 109.
    director().setDesignSize({100, 100});
    auto* sprite = add<Sprite>("dot.png");
    sprite->setPosition({50, 50});
    EXPECT_EQ(sprite->size(), (Size{10, 10}));
    EXPECT_EQ(pixelAt(109, 109), green);
    EXPECT_EQ(pixelAt(110, 109), black);
}

TEST_F(DrawingTest, ABadFileLogsOneErrorAndDrawsNothing)
{
    const std::string png = *readFile(assets / quarters());
    assets.write("cut.png", png.substr(0, png.size() / 2));
    assets.write("empty.png", "");
    assets.write("text.plist", "<plist><dict><key>frames</key></dict></plist>");
    // Each entry fails in its own way: no file, half a file, an empty one, a sheet without a
    // texture or frames, and a frame that no sheet has brought in.
    const std::pair<std::string, std::function<void(const std::string&)>> cases[] = {
        {"absent.png", [this](const std::string& file) { add<Sprite>(file); }},
        {"cut.png", [this](const std::string& file) { add<Sprite>(file); }},
        {"empty.png", [](const std::string& file) { EXPECT_TRUE(Bitmap::load(file).isEmpty()); }},
        {"text.plist", addSpriteSheet},
        {"frame.png", [this](const std::string& name) { add<Sprite>(spriteFrame(name)); }},
    };
    for (const auto& [file, use] : cases)
    {
        use(file);
        // The second use must stay silent: a picture that is asked for again and again would
        // otherwise flood the log.
        use(file);
        EXPECT_THAT(errors.take(), ElementsAre(HasSubstr(file + ": ")));
    }
    EXPECT_EQ(drawCalls(), 0);
}

} // namespace tests
