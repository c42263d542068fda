/*
 * Keeps snapshots of a board's mask on a stack, so the latest one pushed is the first to go back.
 * The board is held weakly and locked in each call that needs it.
 */
#include "Classes/Custom/GraphicsBoard.h"

using namespace engine;

void GraphicsBoardTool::PushRender()
{
    if (const Ptr<GraphicsBoard> board = _board.lock(); board && board->render_texture())
    {
        // Read upright, the snapshot is a picture like any other and goes back in as one.
        const auto picture = make<Texture>(board->render_texture()->read());
        _snapshots.push_back(make<Sprite>(picture.get()));
    }
}

void GraphicsBoardTool::PopRender()
{
    if (_snapshots.empty())
        return;
    if (const Ptr<GraphicsBoard> board = _board.lock())
        board->ReplaceDisplay(_snapshots.back().get());
    // Dropped even when the board is gone, so each call uses up one snapshot.
    _snapshots.pop_back();
}

void GraphicsBoardTool::ClearRenders(bool clearMask)
{
    _snapshots.clear();
    if (const Ptr<GraphicsBoard> board = _board.lock(); board && clearMask)
        board->ClearRenderTexture();
}

float GraphicsBoardTool::CountDrawRate()
{
    const Ptr<GraphicsBoard> board = _board.lock();
    // Without a mask to read, the last measured rate is answered again, which is 0 before the
    // first count.
    if (!board || !board->render_texture())
        return _rate;
    const Bitmap paint = board->render_texture()->read(false);
    // The faintest paint counts in full: 50 such pixels out of 200 give 0.25.
    const auto painted = std::ranges::count_if(paint.pixels(), [](Color pixel) { return pixel.a != 0; });
    _rate = paint.isEmpty() ? 0 : float(painted) / float(paint.pixels().size());
    return _rate;
}
