/*
 * Bakes sheets and layouts into the folder that the running engine loads from, then looks at what
 * it makes of them. The sheet tests count pixels of a pure colour in screenshots, so a blended or
 * bled edge changes the result. The layout test loads a nest of pieces and inspects the nodes that
 * come out.
 */
#include "Engine/Core/Files.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/Layout.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Tools/Bake/Workshop.h"

namespace tests
{

using namespace engine;

// What the engine makes of baked assets.
class LoadingTest : public EngineTest
{
protected:
    // Sends the baked files to the engine's asset folder instead of the workshop's own output,
    // before anything is baked.
    LoadingTest() { workshop.options.assets = assets.path(); }

    void bakeSheet()
    {
        workshop.draw("art", R"(<rect id="wide" width="96" height="64" fill="$main"/>
                                <rect id="tall" width="37" height="91" fill="$main"/>)");
        // Two ids times three palettes give six frames, such as "wide_sea.png". Without a margin,
        // their colours reach the very edge of each frame.
        workshop.content.write("Art/art.json", R"({"sheets": {"res/toys.atlas": {"margin": 0, "frames": {
            "{id}_{palette}.png": {"each": {"id": ["wide", "tall"], "palette": ["base", "sea", "leaf"]}}}}}})");
        workshop.bake();
        addSpriteSheet("res/toys.atlas");
    }

    Workshop workshop;
};

// The count must be exact: 96 * 64 = 6144 pixels at full size, 384 at a quarter and 96 at an
// eighth. A neighbour's colour or transparency mixed into the edge would make it fall short.
TEST_F(LoadingTest, FramesKeepTheirSizeAndTheirOwnColourToTheEdgeHoweverSmallTheyAreDrawn)
{
    bakeSheet();
    EXPECT_EQ(spriteFrame("tall_sea.png")->area.size, (Size{37, 91}));

    for (const auto& [name, color] : {std::pair("base", red), {"sea", blue}, {"leaf", green}})
    {
        for (const float scale : {1.0f, 0.25f, 0.125f})
        {
            auto* sprite = add<Sprite>(spriteFrame(std::string("wide_") + name + ".png"));
            // The fraction keeps the sprite's centre off whole pixels, so the count is not exact
            // merely through a lucky alignment.
            sprite->setPosition({100.3f, 100.3f});
            sprite->setScale(scale);
            const Bitmap screen = game.screenshot();
            EXPECT_EQ(std::ranges::count(screen.pixels(), color), 96 * 64 * scale * scale) << name << scale;
            sprite->removeFromParent();
        }
    }
}

TEST_F(LoadingTest, ADenseScreenTakesTheDoubledTextureWithTheSameFrames)
{
    // Set before the sheet is loaded, so the density is already in force when the texture is
    // chosen.
    director().setDesignSize({100, 100});
    bakeSheet();

    const SpriteFrame* frame = spriteFrame("wide_leaf.png");
    EXPECT_EQ(frame->texture->pixelWidth(), 2 * workshop.picture("res/toys.png").width());
    add<Sprite>(spriteFrame("wide_leaf.png"))->setPosition({50, 50});
    // Each unit covers two pixels each way, so the 96 x 64 frame fills 192 x 128 of them.
    EXPECT_EQ(std::ranges::count(game.screenshot().pixels(), green), 192 * 128);
}

// The body receives the two children given to the popup where "{children}" stands, and then the
// piece's own button: inner, moved, ok. That order is what the indices below rely on.
TEST_F(LoadingTest, PiecesAreWrittenOutWithTheirArgumentsOverridesAndChildren)
{
    workshop.draw("art", R"(<rect id="ok" width="20" height="10"/>)");
    workshop.content.write("Art/art.json", R"({"pictures": {"res/icon_ok.png": {"id": "ok", "margin": 0}}})");
    workshop.content.write("Layouts/Pieces/button.json", R"({
        "parameters": {"icon": null, "iconAt": [1, 2]},
        "root": {"type": "Panel", "tag": 1, "size": [88, 88], "children": [
            {"type": "Image", "name": "icon", "picture": "icon_{icon}.png", "position": "{iconAt}"},
        ]},
    })");
    workshop.content.write("Layouts/Pieces/okButton.json", R"({"root": {"piece": "button", "icon": "ok"}})");
    workshop.content.write("Layouts/Pieces/popup.json", R"({"root": {"type": "Panel", "children": [
        {"type": "Panel", "name": "body", "children": ["{children}", {"piece": "okButton", "name": "ok"}]}]}})");
    workshop.content.write("Layouts/res/home.csb.json", R"({"root": {"piece": "popup", "children": [
        // A piece inside a use of itself is no cycle.
        {"piece": "popup", "name": "inner"},
        {"piece": "okButton", "name": "moved", "tag": 7, "iconAt": [5, 6], "children": [{"type": "Panel"}]},
    ]}})");
    workshop.content.write("Layouts/Games/List.json", R"({"root": {"type": "Panel"}})");
    workshop.bake();

    EXPECT_TRUE(workshop.has("Games/List.json"));
    EXPECT_FALSE(workshop.has("Pieces"));
    // The layout names the picture "icon_ok.png", which is baked as "res/icon_ok.png" and is found
    // through this path.
    files().addSearchPath("res");
    Node* body = loadLayout("res/home.csb")->child("body");
    ASSERT_THAT(body->children(), testing::SizeIs(3));
    Node& moved = *body->children()[1];
    EXPECT_EQ(moved.tag(), 7);
    EXPECT_EQ(moved.size(), (Size{88, 88}));
    // The icon from the button piece and the panel added where the piece is used: children are
    // appended, whereas the tag 7 replaces the piece's 1.
    EXPECT_THAT(moved.children(), testing::SizeIs(2));
    EXPECT_THAT(moved.child("icon")->position(), IsAt(5, 6));
    EXPECT_EQ(moved.child("icon")->size(), (Size{20, 10}));
    // This use gives no "iconAt", so the default of the innermost piece holds, two pieces down.
    EXPECT_THAT(body->children()[2]->child("icon")->position(), IsAt(1, 2));
}

} // namespace tests
