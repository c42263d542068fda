/*
 * Draws nodes into off-screen canvases and checks what arrives by reading the canvas back, by
 * saving it as a PNG and by showing its texture on the screen. The fixture supplies a tinted
 * square and shaders that multiply a picture by the alpha of a second texture. Node positions and
 * read(false) count rows from the bottom, while a saved picture counts them from the top.
 */
#include "Engine/Render/RenderTexture.h"

#include "Engine/Render/Renderer.h"
#include "Engine/Scene/ClippingNode.h"
#include "Engine/Scene/Sprite.h"
#include "Tests/Support/EngineTest.h"

namespace tests
{

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class RenderTextureTest : public EngineTest
{
protected:
    Sprite* stamp(Vec2 position, Color color)
    {
        auto* sprite = create<Sprite>(writePicture("stamp.png", 20, 20, white));
        sprite->setPosition(position);
        sprite->setColor(color);
        sprite->setOpacity(color.a);
        return sprite;
    }

    void writeShaders()
    {
        assets.write("plain.vsh",
                     R"(uniform mat4 u_projection; attribute vec4 a_position; attribute vec2 a_texCoord;
            varying vec2 uv; void main() { gl_Position = u_projection * a_position; uv = a_texCoord; })");
        assets.write("masked.fsh",
                     R"(precision mediump float; uniform sampler2D u_texture0, u_texture1; varying vec2 uv;
            void main() { gl_FragColor = texture2D(u_texture0, uv) * texture2D(u_texture1, uv).a; })");
    }
};

TEST_F(RenderTextureTest, IsStoredBottomUpAndSavedUpright)
{
    // The fractional width is cut to 100 texels. The stamp is centred at height 90 of 100, so it
    // lies in row 90 of the raw canvas and row 10 of the file.
    const auto canvas = make<RenderTexture>(Size{100.7f, 100});
    canvas->draw(*stamp({10, 90}, {255, 0, 0, 128}));

    EXPECT_THAT(canvas->read(false).at(10, 90), LooksLike(Color{255, 0, 0, 128}));
    ASSERT_TRUE(canvas->savePng(assets / "saved.png"));
    const Bitmap saved = Bitmap::load("saved.png");
    EXPECT_EQ(saved.width(), 100);
    EXPECT_THAT(saved.at(10, 10), LooksLike(Color{255, 0, 0, 128}));
    EXPECT_EQ(saved.at(10, 90), transparent);

    auto* shown = add<Sprite>(canvas->texture());
    shown->setAnchor({});
    shown->setFlippedY(true);
    EXPECT_THAT(pixelAt(10, 90), LooksLike(Color{128, 0, 0}));
}

TEST_F(RenderTextureTest, AFailedSaveSaysSoAndLeavesNothing)
{
    const auto canvas = make<RenderTexture>(Size{10, 10});
    std::filesystem::create_directory(assets / "folder");
    for (const std::filesystem::path& path :
         {std::filesystem::path(), assets / "absent/a.png", assets / "folder"})
        EXPECT_FALSE(canvas->savePng(path)) << path;
    // The one entry is the folder made above: a failed save may leave neither a partial file nor
    // the absent parent folder.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(assets.path()), {}), 1);
}

TEST_F(RenderTextureTest, StampsAreOneCallAndCanEraseOrThin)
{
    const auto mask = make<RenderTexture>(Size{100, 100});
    std::vector<Ptr<Node>> stroke;
    for (int x = 10; x < 90; ++x)
        stroke.emplace_back(stamp({x, 50}, white));
    const long before = renderer().counters().drawCalls;
    mask->draw(stroke);
    EXPECT_EQ(renderer().counters().drawCalls - before, 1);

    // Both rubbers have alpha 64. Erase leaves 255 * (1 - 64 / 255) = 191 and Keep leaves 255 * 64
    // / 255 = 64. They cover 10 to 30 and 50 to 70, so x = 40 stays untouched.
    for (const auto& [x, blend] : {std::pair(20, Blend::Erase), {60, Blend::Keep}})
    {
        Sprite* rubber = stamp({x, 50}, {255, 255, 255, 64});
        rubber->setBlend(blend);
        mask->draw(*rubber);
    }
    EXPECT_NEAR(mask->read().at(20, 50).a, 191, 2);
    EXPECT_EQ(mask->read().at(40, 50).a, 255);
    EXPECT_NEAR(mask->read().at(60, 50).a, 64, 2);
}

TEST_F(RenderTextureTest, StencilsWorkInsideOne)
{
    const auto canvas = make<RenderTexture>(Size{100, 100});
    auto* window = create<ClippingNode>(stamp({10, 10}, white));
    window->addChild(create<ColorLayer>(red));
    canvas->draw(*window);
    EXPECT_EQ(canvas->read(false).at(10, 10), red);
    EXPECT_EQ(canvas->read(false).at(30, 30), transparent);
}

TEST_F(RenderTextureTest, SpritesThatShareAProgramKeepTheirOwnSecondTexture)
{
    writeShaders();
    const auto painted = make<RenderTexture>(Size{20, 20});
    const auto blank = make<RenderTexture>(Size{20, 20});
    painted->clear(black);
    // The sprites differ in position and mask alone, so batching them by program and picture would
    // give one the wrong mask. Opaque black lets the red through, and a blank mask has alpha 0 and
    // hides it.
    for (const auto& [x, mask] : {std::pair(50, painted), {100, blank}})
    {
        auto* sprite = add<Sprite>(writePicture("red.png", 20, 20, red));
        sprite->setPosition({x, 50});
        sprite->setProgram(loadProgram("plain.vsh", "masked.fsh"), mask->texture());
    }
    EXPECT_EQ(pixelAt(50, 50), red);
    EXPECT_EQ(pixelAt(100, 50), black);
    blank->clear(black);
    EXPECT_EQ(pixelAt(100, 50), red);
}

TEST_F(RenderTextureTest, ABadShaderLogsOneErrorWithItsName)
{
    writeShaders();
    assets.write("typo.fsh", "void main() { gl_FragColor = nothing; }");
    assets.write("apart.fsh",
                 "precision mediump float; varying vec4 other; void main() { gl_FragColor = other; }");
    // These fail at compiling, at linking (the vertex shader declares no such varying) and at
    // reading. The second load must give null again without logging again.
    for (const std::string file : {"typo.fsh", "apart.fsh", "absent.fsh"})
    {
        EXPECT_EQ(loadProgram("plain.vsh", file), nullptr);
        EXPECT_EQ(loadProgram("plain.vsh", file), nullptr);
        EXPECT_THAT(errors.take(), ElementsAre(HasSubstr(file + ": ")));
    }
}

} // namespace tests
