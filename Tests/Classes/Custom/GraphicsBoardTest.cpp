/*
 * Checks painting on a picture: where strokes put their stamps, what each mode shows, and how
 * paint is erased, cleared, faded, copied and restored. The tests brush a board, then read its
 * render texture, count draw calls or look at pixels of the scene. Overlays of several boards are
 * tested the same way, with slow effects driven by stepping the game. Stroke points count y
 * upwards, while read(false) gives rows from the top, so y lies in row height - y.
 */
#include "Classes/Custom/GraphicsBoard.h"

#include "Engine/Render/Renderer.h"
#include "Tests/GameSupport/PaintFixture.h"

namespace tests
{

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

std::vector<Vec2> positionsOf(const GraphicsBoard& board)
{
    std::vector<Vec2> positions;
    for (const Ptr<Node>& stamp : board.stamps())
        positions.push_back(stamp->position());
    return positions;
}

// The stamps are steps of 0.6 and 0.8 apart, which floats do not hold exactly.
MATCHER_P2(Near, x, y, "")
{
    return std::abs(arg.x - x) < 1e-4f && std::abs(arg.y - y) < 1e-4f;
}

} // namespace

using GraphicsBoardTest = PaintFixture;

TEST_F(GraphicsBoardTest, AStepStampsEachWholeUnitInOneDrawCall)
{
    GraphicsBoard* board = GraphicsBoard::Create(picture(100, 100), dot(), EGraphicsBoardMode_Color, white);
    ASSERT_NE(board, nullptr);
    // The counter keeps running, so only the difference tells what the stroke cost.
    const long before = renderer().counters().drawCalls;
    // The step is 5 units long in direction (0.6, 0.8), which gives stamps at distances 0 to 4 and
    // none at the end point. Their y is flipped: 100 - 10 = 90, then 89.2 and so on.
    board->BrushMove({10, 10}, {13, 14});
    EXPECT_EQ(renderer().counters().drawCalls - before, 1);
    EXPECT_THAT(positionsOf(*board), ElementsAre(Near(10, 90), Near(10.6f, 89.2f), Near(11.2f, 88.4f),
                                                 Near(11.8f, 87.6f), Near(12.4f, 86.8f)));
    for (const Ptr<Node>& stamp : board->stamps())
        EXPECT_TRUE(static_cast<Sprite&>(*stamp).picture());

    // Stored bottom row first, the paint lies in the rows that hold the same part of the picture.
    const Bitmap paint = board->render_texture()->read(false);
    EXPECT_EQ(paint.at(11, 88).a, 255);
    EXPECT_EQ(paint.at(11, 11).a, 0);

    board->BrushMove({50, 50}, {51, 50});
    EXPECT_EQ(board->stamps().size(), 5u) << "a step of one unit draws nothing and keeps the last stamps";
}

TEST_F(GraphicsBoardTest, EachModeShowsThePictureThroughItsPaint)
{
    struct Case
    {
        EGraphicsBoardMode mode;
        Color painted;
        Color unpainted;
    };
    // Differs from white, so that the mode that paints in the palette's colour can be told from
    // those that show the white picture.
    const Color orange{255, 128, 0};
    for (const auto& [mode, painted, unpainted] : {
             Case{EGraphicsBoardMode_Color, white, black},
             Case{EGraphicsBoardMode_ColorWithPalette, orange, black},
             Case{EGraphicsBoardMode_ColorWithStencil, white, {51, 51, 51}},
             Case{EGraphicsBoardMode_Stencil, white, black},
             Case{EGraphicsBoardMode_EraserWithPalette, black, white},
         })
    {
        GraphicsBoard* board = GraphicsBoard::Create(picture(100, 100, white), dot(), mode, orange);
        ASSERT_NE(board, nullptr);
        board->setPosition({100, 100});
        scene().addChild(board);
        // A stroke's points are measured from the picture's lower left corner, which the board's position
        // stands for; the picture's middle is at the board's origin.
        for (float y = 20; y <= 40; y += 2)
            board->BrushMove(Vec2(0, y) + board->position(), Vec2(100, y) + board->position());

        // The board covers 50 to 150 in the scene. Its paint at heights 20 to 40 lies at 70 to 90
        // there, so 80 is inside it and 130 is not.
        EXPECT_THAT(pixelAt(100, 80), LooksLike(painted)) << mode;
        EXPECT_THAT(pixelAt(100, 130), LooksLike(unpainted)) << mode;
        // Otherwise this board would still be in the scene when the next mode's pixels are read.
        board->removeFromParent();
    }
}

TEST_F(GraphicsBoardTest, AnUnpaintedBoardFillsNothingWhereItWouldShowNothing)
{
    // Boards wait unpainted on the girl by the dozen: the modes that show only paint skip them, the others
    // still show their picture or its ghost.
    for (const auto& [mode, drawnUnpainted] : {
             std::pair{EGraphicsBoardMode_Color, false},
             std::pair{EGraphicsBoardMode_ColorWithPalette, false},
             std::pair{EGraphicsBoardMode_ColorWithStencil, true},
             std::pair{EGraphicsBoardMode_Stencil, false},
             std::pair{EGraphicsBoardMode_EraserWithPalette, true},
         })
    {
        GraphicsBoard* board = GraphicsBoard::Create(picture(100, 100, white), dot(), mode, white);
        ASSERT_NE(board, nullptr);
        // Taken before the board joins the scene, as the count that the rest of the scene needs.
        const long alone = drawCalls();
        board->setPosition({100, 100});
        scene().addChild(board);
        EXPECT_EQ(drawCalls() > alone, drawnUnpainted) << mode;

        board->BrushMove({60, 60}, {80, 60});
        EXPECT_GT(drawCalls(), alone) << mode << ": once painted it shows";
        // Clearing must also make the board count as unpainted again, or it would go on being
        // drawn with nothing to show.
        board->ClearRenderTexture();
        EXPECT_EQ(drawCalls() > alone, drawnUnpainted) << mode << ": cleared, it is blank again";
        board->removeFromParent();
    }
}

TEST_F(GraphicsBoardTest, AnEraserTakesAwayItsShareOfThePaint)
{
    GraphicsBoard* board = GraphicsBoard::Create(picture(100, 100), dot(), EGraphicsBoardMode_Color, white);
    ASSERT_NE(board, nullptr);
    for (float y = 0; y < 20; y += 2)
        board->BrushMove({0, y}, {100, y});

    // An alpha of 64 takes away about a quarter: 255 * (1 - 64 / 255) = 191.
    auto* rubber = create<Sprite>(dot({255, 255, 255, 64}));
    board->SetEraser(rubber, false);
    // The first click lands on the painted strip, which reaches up to about 18, the second on bare
    // board.
    board->BrushClick({50, 10});
    board->BrushClick({50, 60});
    const Bitmap paint = board->render_texture()->read(false);
    EXPECT_NEAR(paint.at(50, 100 - 10).a, 191, 3) << "over paint it leaves 1 - its alpha";
    EXPECT_EQ(paint.at(50, 100 - 60).a, 0) << "over nothing it leaves nothing";

    // The second argument fills the whole board with paint, so the next click has something to
    // erase in the middle.
    board->SetEraser(nullptr, true);
    EXPECT_EQ(board->graphics_sprite(), rubber) << "null keeps the eraser";
    EXPECT_EQ(board->render_texture()->read().at(5, 95), black) << "the fill is opaque black";
    board->BrushClick({50, 50});
    EXPECT_NEAR(board->render_texture()->read(false).at(50, 50).a, 191, 3);

    // Setting a brush ends erasing: the spot just brought down to 191 must be full again.
    board->SetBrush(create<Sprite>(dot()), white);
    board->BrushMove({0, 50}, {100, 50});
    EXPECT_EQ(board->render_texture()->read(false).at(50, 50).a, 255) << "the brush paints again";
}

TEST_F(GraphicsBoardTest, OverlayPaintsTheLatestLayerAndAWipeDropsTheOlderOnes)
{
    auto* overlay = OverlayGraphicsBoard::Create(picture(100, 100, red), dot(), white);
    ASSERT_NE(overlay, nullptr);
    overlay->setPosition({50, 50});
    scene().addChild(overlay);
    // Each change adds a layer on top of the older ones, and the name of the latest picture is the
    // current one.
    ASSERT_NE(overlay->ChangeGraphicsBoard(picture(100, 100, white, "white.png"), dot(), white), nullptr);
    ASSERT_NE(overlay->ChangeGraphicsBoard(picture(100, 100, red, "again.png"), dot(), white), nullptr);
    EXPECT_EQ(overlay->layers().size(), 3u);
    EXPECT_TRUE(overlay->IsCurrentNative("again.png"));
    for (const Ptr<GraphicsBoard>& layer : overlay->layers())
        EXPECT_EQ(layer->mode(), EGraphicsBoardMode_Stencil);

    // Points are in the overlay's parent's space, with the mask's corner at the overlay's position.
    overlay->BrushMove({50, 80}, {150, 80});
    // Less the overlay's position of (50, 50) the stroke runs at height 30, which is row 70. Only
    // the last layer gets it.
    EXPECT_EQ(overlay->layers()[2]->render_texture()->read(false).at(50, 100 - 30).a, 255);
    EXPECT_EQ(overlay->layers()[1]->render_texture()->read(false).at(50, 100 - 30).a, 0);

    overlay->EraserMove({0, 0}, {0, 10});
    ASSERT_EQ(overlay->layers().size(), 1u) << "even a wipe that touches nothing";
    EXPECT_EQ(overlay->children().size(), 1u);
    EXPECT_TRUE(overlay->IsCurrentNative("again.png"));

    // A picture that cannot be loaded must leave the layers alone; the failure is logged for the
    // file and again by the board.
    EXPECT_EQ(overlay->ChangeGraphicsBoard("absent.png", dot(), white), nullptr);
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("absent.png"), HasSubstr("GraphicsBoard.cpp")));
    EXPECT_EQ(overlay->layers().size(), 1u);

    // With no layers left there is nothing to paint on: the two calls below must survive that and
    // log one error between them.
    overlay->ClearGraphicsBoards();
    overlay->BrushMove({50, 80}, {150, 80});
    overlay->SetBrush(nullptr, white);
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("OverlayGraphicsBoard.cpp")));
    EXPECT_FALSE(overlay->IsCurrentNative("again.png"));
}

TEST_F(GraphicsBoardTest, ALongQueuedStrokeIsDrawnAPieceAFrame)
{
    GraphicsBoard* board = GraphicsBoard::Create(picture(500, 20), dot(), EGraphicsBoardMode_Color, white);
    ASSERT_NE(board, nullptr);
    scene().addChild(board);
    // Too long to be drawn at once, so it waits for the game's steps. The first piece passes x =
    // 100 but does not reach 300, and three steps finish all 450 units.
    board->BrushMoveIntelligent({0, 10}, {450, 10});
    EXPECT_FALSE(board->IsBrushIntelligentDone());
    // The stroke runs through the middle of a board 20 high, so row 10 is right whichever way up
    // the texture is read.
    EXPECT_EQ(board->render_texture()->read().at(100, 10).a, 0);
    game.step();
    EXPECT_EQ(board->render_texture()->read().at(100, 10).a, 255);
    EXPECT_EQ(board->render_texture()->read().at(300, 10).a, 0);
    game.step();
    game.step();
    EXPECT_TRUE(board->IsBrushIntelligentDone());
    EXPECT_EQ(board->render_texture()->read().at(440, 10).a, 255);

    board->BrushMoveIntelligent({0, 5}, {100, 5});
    EXPECT_EQ(board->render_texture()->read(false).at(50, 15).a, 255) << "a short stroke is drawn at once";
}

TEST_F(GraphicsBoardTest, ASlowClearFadesThePaintOut)
{
    GraphicsBoard* board = GraphicsBoard::Create(picture(40, 40), dot(), EGraphicsBoardMode_Color, white);
    ASSERT_NE(board, nullptr);
    scene().addChild(board);
    // The strokes begin and end beyond the edges, so the board is covered across its full width.
    for (float y = 0; y < 40; y += 2)
        board->BrushMove({-2, y}, {42, y});
    board->ClearRenderTextureSlowly(0.5f);
    // The step counts fit 60 steps a second: 15 are half of the 0.5 s fade, and with 20 more it is
    // over.
    game.step(15);
    const int halfway = board->render_texture()->read().at(20, 20).a;
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 255);
    game.step(20);
    EXPECT_FALSE(board->isClearingSlowly());
    EXPECT_EQ(board->render_texture()->read().at(20, 20).a, 0);
}

TEST_F(GraphicsBoardTest, AnOverlayFadesEveryLayerOutBeforeItTakesThemAway)
{
    auto* overlay = OverlayGraphicsBoard::Create(picture(40, 40), dot(), white);
    ASSERT_NE(overlay, nullptr);
    scene().addChild(overlay);
    ASSERT_NE(overlay->ChangeGraphicsBoard(picture(40, 40, white, "white.png"), dot(), white), nullptr);
    // Painted layer by layer, since a stroke on the overlay reaches only the latest one.
    for (const Ptr<GraphicsBoard>& layer : overlay->layers())
    {
        for (float y = 0; y < 40; y += 2)
            layer->BrushMove({-2, y}, {42, y});
    }
    // A copy of the list, so the checks do not depend on what the overlay still holds.
    const std::vector<Ptr<GraphicsBoard>> layers = overlay->layers();

    overlay->ClearGraphicsBoardsSlowly();
    // At 60 steps a second this is 0.6 s, half of the fade. Layers that faded one after another
    // would leave one of them above half here.
    game.step(36);
    for (const Ptr<GraphicsBoard>& layer : layers)
        EXPECT_LT(layer->render_texture()->read().at(20, 20).a, 128) << "fading together";
    // 73 steps in all, just past 1.2 s: the paint is gone but the layers are not. Six more pass
    // 1.3 s, when they are taken away.
    game.step(37);
    for (const Ptr<GraphicsBoard>& layer : layers)
        EXPECT_EQ(layer->render_texture()->read().at(20, 20).a, 0) << "faded out in 1.2 s";
    EXPECT_EQ(overlay->layers().size(), 2u) << "and still there";
    game.step(6);
    EXPECT_TRUE(overlay->layers().empty()) << "gone at 1.3 s";
    EXPECT_TRUE(overlay->children().empty());
    EXPECT_FALSE(overlay->IsCurrentNative("white.png"));
}

TEST_F(GraphicsBoardTest, SnapshotsAndCopiesKeepThePaintWhereItWas)
{
    GraphicsBoard* board = GraphicsBoard::Create(picture(100, 100), dot(), EGraphicsBoardMode_Color, white);
    ASSERT_NE(board, nullptr);
    board->BrushMove({0, 80}, {50, 80});
    const auto undo = make<GraphicsBoardTool>(board);
    // Keeps the paint as it is now, with only the stroke at height 80. The stroke at height 20
    // comes later, so the pop has to take it away.
    undo->PushRender();
    board->BrushMove({0, 20}, {100, 20});
    EXPECT_NEAR(undo->CountDrawRate(), 0.06f, 0.02f);

    GraphicsBoard* copy = GraphicsBoard::Create();
    copy->CopyFrom(*board);
    EXPECT_EQ(copy->mode(), EGraphicsBoardMode_Color);
    EXPECT_EQ(copy->render_texture()->read(false).pixels(), board->render_texture()->read(false).pixels());

    undo->PopRender();
    const Bitmap paint = board->render_texture()->read(false);
    // Row 20 is height 80, the stroke from before the snapshot; row 80 is height 20, the stroke
    // from after it.
    EXPECT_EQ(paint.at(25, 20).a, 255);
    EXPECT_EQ(paint.at(25, 80).a, 0);
    EXPECT_EQ(undo->snapshotCount(), 0u);
    // The only snapshot has been used up, so this pop has nothing to restore and must do no harm.
    undo->PopRender();

    undo->PushRender();
    // Drops the waiting snapshot and, with true, the paint as well, which brings the drawn share
    // to 0.
    undo->ClearRenders(true);
    EXPECT_EQ(undo->snapshotCount(), 0u);
    EXPECT_EQ(undo->CountDrawRate(), 0.0f);
}

TEST_F(GraphicsBoardTest, ABoardOfAnAreaIsBlackUntilPainted)
{
    GraphicsBoard* board = GraphicsBoard::Create(Rect(0, 0, 60.5f, 30), dot(), white);
    ASSERT_NE(board, nullptr);
    // The area's size is cut to whole units: 60.5 becomes 60.
    EXPECT_EQ(board->graphics_board_size(), (Size{60, 30}));
    EXPECT_EQ(GraphicsBoard::Create("absent.png", dot(), EGraphicsBoardMode_Color, white), nullptr);
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("absent.png")));
    // A board made from nothing can be created, but asking for its size logs an error and gives an
    // empty one.
    EXPECT_EQ(GraphicsBoard::Create()->graphics_board_size(), Size());
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("GraphicsBoard.cpp")));
}

} // namespace tests
