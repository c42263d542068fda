/*
 * Builds shader targets from JSON records, paints on them, and checks the mask, the brush state
 * and the coverage result. A test gets its target from target(), then paints either with strokes
 * through DrawBoard or by drawing a block straight into the board's render texture.
 * getCurrMonsterGraphicsNotZeroPixel then tells whether enough of the picture's opaque part is
 * covered. Pictures of 100 x 100 stand centred at (100, 100), so they span 50 to 150 on both axes,
 * and board coordinates are screen coordinates less 50.
 */
#include "Classes/GUI/Game/Monster/MonsterShader.h"

#include "Classes/Custom/GraphicsBoard.h"
#include "Tests/GameSupport/PaintFixture.h"

#include <fmt/core.h>
#include <rapidjson/document.h>

namespace tests
{

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

// Where the targets stand on the screen of 200 x 200.
constexpr Vec2 middle{100, 100};

} // namespace

// Adds to PaintFixture a way to build a target from a record and two ways to paint it: strokes,
// which depend on the brush and the travel rule, and exact columns, which do not.
class MonsterShaderTest : public PaintFixture
{
protected:
    /// A target of a kind and a mode over a picture, standing in the middle of the screen.
    MonsterShader* target(int type, int mode, const std::string& picture,
                          const std::string& brush = "dot.png")
    {
        dot();
        // Doubled braces are format escapes, so "{{12}}" reaches the reader as {12}. The four
        // single pairs take type, picture, mode and brush in that order, which differs from the
        // parameter order of target().
        const std::string json = fmt::format(
            R"([{{"SceneID": 0, "Type": {}, "ItemType": "{{12}}", "ID": 1, "DefaultPic": "{}",
                "GraphicsBoardMode": {}, "BrushImg": "{}", "ImageID": "{{}}", "Pos": "{{0,0}}", "Visible": 1,
                "DoneNum": 1, "Flag": 0, "Rotation": 0, "Scale": 10, "AniID": 0, "AddType": 0, "Zorder": 0,
                "ProcessId": "{{}}"}}])",
            type, picture, mode, brush);
        rapidjson::Document document;
        document.Parse(json.c_str());
        Ptr<Monster> record;
        // The array holds one record, so the callback leaves exactly that one in the pointer.
        RecordReader::forEachIn(document, [&](RecordReader& reader) { record = make<Monster>(reader); });
        MonsterShader* made = MonsterShader::createInst(record.get());
        // A failed creation is passed on as null with nothing added to the scene, so callers
        // assert on the result before using it.
        if (made)
        {
            made->setPosition(middle);
            scene().addChild(made);
        }
        return made;
    }

    /// Strokes across the screen between two heights, a row of steps every two units.
    static void paintRows(MonsterShader& shader, float low, float high, float left = 0, float right = 200)
    {
        for (float y = low; y <= high; y += 2)
        {
            // The last position moves to the row's own left end before drawing is switched on;
            // otherwise the first step would draw a slanting stroke from the end of the row
            // before.
            shader.setDrawTouchLastPos({left, y});
            shader.setisDraw(true);
            for (float x = left + 5; x <= right; x += 5)
                shader.DrawBoard({x, y});
            shader.setisDraw(false);
        }
    }

    /// Paints the mask straight, in its first `columns` columns as stored.
    static void paintColumns(MonsterShader& shader, int columns)
    {
        // The block is as tall as the board and goes into the render texture without DrawBoard, so
        // the painted share is exact: 90 columns of a picture 100 wide is 90 percent, with no
        // brush edge to blur it.
        const Size size = shader.getBoard()->graphics_board_size();
        auto* block = create<Sprite>(make<Texture>(Bitmap(columns, int(size.height), white)).get());
        // The zero anchor puts the block's corner, not its middle, at the origin, so the columns
        // are counted from the edge.
        block->setAnchor({});
        shader.getBoard()->render_texture()->draw(*block);
    }
};

TEST_F(MonsterShaderTest, CoverageComparesThePictureAndThePaintRowForRow)
{
    // Opaque only in its top half, which stands from 100 to 150 on the screen.
    Bitmap topHalf(100, 100);
    for (int row = 0; row < 50; ++row)
    {
        for (int column = 0; column < 100; ++column)
            topHalf.pixels()[size_t(row * 100 + column)] = red;
    }
    writePicture("topHalf.png", topHalf);

    // The same amount of paint goes once over the opaque half and once over the transparent half.
    // If mask and picture were compared with their rows in opposite order, the two results would
    // swap.
    for (const auto& [low, high, complete] : {std::tuple(100, 150, true), {50, 100, false}})
    {
        MonsterShader* shader = target(1, EGraphicsBoardMode_Color, "topHalf.png");
        ASSERT_NE(shader, nullptr);
        paintRows(*shader, float(low), float(high));
        EXPECT_EQ(shader->getCurrMonsterGraphicsNotZeroPixel(), complete) << low << " to " << high;
        // Both passes put their target at the same place, so the first leaves before the next is
        // made.
        shader->removeFromParent();
    }
}

TEST_F(MonsterShaderTest, OnlyMoreThanNineTenthsIsEnough)
{
    // Nine of 10 and 90 of 100 sit exactly on the limit and must fail, while 91 of 100 is the
    // first whole column past it. The picture is one pixel high, so columns equal pixels.
    for (const auto& [width, painted, enough] :
         {std::tuple(10, 9, false), {100, 90, false}, {100, 91, true}, {100, 100, true}})
    {
        MonsterShader* shader =
            target(1, EGraphicsBoardMode_Color, picture(width, 1, red, fmt::format("row{}.png", width)));
        ASSERT_NE(shader, nullptr);
        paintColumns(*shader, painted);
        EXPECT_EQ(shader->getCurrMonsterGraphicsNotZeroPixel(), enough) << painted << " of " << width;
        shader->removeFromParent();
    }

    // With no opaque pixel there is no share to measure, so even a fully painted mask gives false.
    MonsterShader* clear = target(1, EGraphicsBoardMode_Color, picture(10, 10, transparent, "clear.png"));
    paintColumns(*clear, 10);
    EXPECT_FALSE(clear->getCurrMonsterGraphicsNotZeroPixel()) << "nothing opaque is never enough";
}

TEST_F(MonsterShaderTest, AStepWaitsForFiveUnitsOfTravelAndOnlyDrawsOnThePicture)
{
    MonsterShader* shader = target(1, EGraphicsBoardMode_Color, picture(100, 100));
    ASSERT_NE(shader, nullptr);
    GraphicsBoard& board = *shader->getBoard();
    // The start is (60, 100) on the screen, which is (10, 50) on the board. No setisDraw(true) is
    // needed here: a new target is ready to draw.
    const Vec2 start = middle + Vec2(-40, 0);
    shader->setDrawTouchLastPos(start);

    EXPECT_FALSE(shader->DrawBoard(start + Vec2(3, 0)));
    EXPECT_TRUE(board.stamps().empty());
    // The refused step must not move the last position. Had it done so, this step would measure
    // only 3 units, from 63 to 66, and be refused too. Measured from 60 it is 6 units and leaves
    // six stamps.
    EXPECT_TRUE(shader->DrawBoard(start + Vec2(6, 0)));
    ASSERT_EQ(board.stamps().size(), 6u);
    EXPECT_EQ(board.stamps().front()->position(), Vec2(10, 50)) << "from where the stroke began";

    // Off the picture nothing is drawn, but the stroke goes on from there.
    EXPECT_FALSE(shader->DrawBoard(middle + Vec2(-60, 0)));
    // The step before ended at x = 40, ten units left of the picture, and was still remembered.
    // This one ends inside at 55, so its first stamp lies at 40 - 50 = -10.
    EXPECT_TRUE(shader->DrawBoard(middle + Vec2(-45, 0)));
    EXPECT_EQ(board.stamps().front()->position(), Vec2(-10, 50));

    shader->setisDraw(false);
    // The middle is 45 units from the last position, far enough to draw, so the refusal comes from
    // the switched-off drawing alone.
    EXPECT_FALSE(shader->DrawBoard(middle));
}

TEST_F(MonsterShaderTest, ATargetThatStartsWipedKeepsItsBrushAndItsPaint)
{
    // Both targets stand on the same spot, the wiped one added first and so behind. The painted
    // one stays see-through until it gets paint, which lets the pixel checks read the one behind.
    MonsterShader* wiped = target(4, EGraphicsBoardMode_EraserWithPalette, picture(100, 100));
    MonsterShader* painted = target(1, EGraphicsBoardMode_Color, picture(100, 100));
    ASSERT_NE(wiped, nullptr);
    ASSERT_NE(painted, nullptr);
    EXPECT_FALSE(wiped->isBrushMode());
    EXPECT_TRUE(painted->isBrushMode());

    // An erasing tool finds it erasing already: its stamps go on filling the mask, which wipes the picture.
    wiped->SetBrushOrEraser(false);
    EXPECT_EQ(wiped->getBoard()->graphics_sprite()->blend(), Blend::Normal);
    EXPECT_THAT(pixelAt(100, 140), LooksLike(red)) << "the other target shows nothing unpainted";
    paintRows(*wiped, 50, 150);
    EXPECT_THAT(pixelAt(100, 140), LooksLike(black));
    EXPECT_TRUE(wiped->getCurrMonsterGraphicsNotZeroPixel());

    wiped->initMonsterStatus();
    EXPECT_TRUE(wiped->getCurrMonsterGraphicsNotZeroPixel()) << "it is never wiped clean again";
    // The counterpart: the same full painting on a target that starts unpainted is cleared by
    // initMonsterStatus, so its coverage falls back to false.
    paintRows(*painted, 50, 150);
    painted->initMonsterStatus();
    EXPECT_FALSE(painted->getCurrMonsterGraphicsNotZeroPixel());
}

TEST_F(MonsterShaderTest, TheEraserIsLargerAndSwitchesOnlyOnAChange)
{
    MonsterShader* shader = target(1, EGraphicsBoardMode_Color, picture(100, 100));
    ASSERT_NE(shader, nullptr);
    GraphicsBoard& board = *shader->getBoard();
    shader->SetBrushOrEraser(false);
    Sprite* eraser = board.graphics_sprite();
    EXPECT_EQ(eraser->scale(), Vec2(2.4f));
    EXPECT_EQ(eraser->blend(), Blend::Erase);
    shader->SetBrushOrEraser(false);
    // The same pointer shows that a repeated request keeps the sprite in use rather than building
    // another.
    EXPECT_EQ(board.graphics_sprite(), eraser);
    shader->SetBrushOrEraser(true);
    EXPECT_EQ(board.graphics_sprite()->scale(), Vec2(1));
    EXPECT_EQ(board.graphics_sprite()->blend(), Blend::Normal);

    MonsterShader* fixed = target(1, EGraphicsBoardMode_Color, picture(100, 100), "NA");
    ASSERT_NE(fixed, nullptr);
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("NA")));
    fixed->SetBrushOrEraser(false);
    EXPECT_TRUE(fixed->isBrushMode()) << "without a brush of its own it cannot switch";
}

TEST_F(MonsterShaderTest, ALayeredTargetPaintsEachNewPictureOnANewLayer)
{
    MonsterShader* shader = target(19, EGraphicsBoardMode_Layered, picture(100, 100));
    ASSERT_NE(shader, nullptr);
    OverlayGraphicsBoard& overlay = *shader->getOverlay();
    // A layered target has an overlay in place of a single board, so code that handles both kinds
    // must expect null here.
    EXPECT_EQ(shader->getBoard(), nullptr);
    const std::string pink = picture(100, 100, {255, 128, 160}, "pink.png");

    shader->ChangeGraphicsBoard(pink, true);
    shader->ChangeGraphicsBoard(pink, true);
    // Two is the layer from creation plus one for the pink picture.
    EXPECT_EQ(overlay.layers().size(), 2u) << "the same picture again makes no layer";

    paintRows(*shader, 50, 150);
    EXPECT_THAT(pixelAt(100, 100), LooksLike(Color{255, 128, 160}));
    EXPECT_TRUE(shader->getCurrMonsterGraphicsNotZeroPixel());

    // Wiping drops the older layers; choosing the picture again paints once more.
    shader->SetBrushOrEraser(false);
    paintRows(*shader, 50, 150);
    EXPECT_EQ(overlay.layers().size(), 1u);
    EXPECT_FALSE(shader->getCurrMonsterGraphicsNotZeroPixel());
    // Pink is already the latest picture, yet choosing it must still leave erasing and restore
    // normal blending, or the strokes below would go on wiping.
    shader->ChangeGraphicsBoard(pink, true);
    EXPECT_TRUE(shader->isBrushMode());
    EXPECT_EQ(overlay.getLatestGraphicsBoard()->graphics_sprite()->blend(), Blend::Normal);
    paintRows(*shader, 50, 150);
    EXPECT_TRUE(shader->getCurrMonsterGraphicsNotZeroPixel());
}

TEST_F(MonsterShaderTest, ATargetWithoutAPictureOrABoardDrawsNothingAndIsNeverComplete)
{
    // A missing picture is reported but still yields a target, so the calls below must cope
    // without a board.
    MonsterShader* bare = target(1, EGraphicsBoardMode_Color, "NA");
    ASSERT_NE(bare, nullptr);
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("MonsterShader.cpp")));
    bare->setDrawTouchLastPos(middle);
    EXPECT_FALSE(bare->DrawBoard(middle + Vec2(10, 0)));
    bare->SetBrushOrEraser(false);
    EXPECT_FALSE(bare->getCurrMonsterGraphicsNotZeroPixel());

    // Here the picture exists and the mode gives no board, which is reported from
    // GraphicsBoard.cpp instead; the drawing and coverage calls must give the same refusals.
    MonsterShader* unpainted = target(1, EGraphicsBoardMode_None, picture(100, 100));
    ASSERT_NE(unpainted, nullptr);
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("GraphicsBoard.cpp")));
    unpainted->setDrawTouchLastPos(middle);
    EXPECT_FALSE(unpainted->DrawBoard(middle + Vec2(10, 0)));
    EXPECT_FALSE(unpainted->getCurrMonsterGraphicsNotZeroPixel());
}

} // namespace tests
