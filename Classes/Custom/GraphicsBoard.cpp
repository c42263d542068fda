/*
 * Paints brush strokes into a mask of the picture's size and lets the mode's shader combine the
 * two. Stroke points arrive in the parent's space, pass through `toMask` and become copies of the
 * brush that are drawn into the mask. Long strokes wait in a queue, from which `update` draws one
 * piece a frame before it moves the slow fade on. Stamping clears `_maskBlank`, and while that
 * flag stands the modes that show only paint are not drawn.
 */
#include "Classes/Custom/GraphicsBoard.h"

#include "Classes/Custom/PaintShaders.h"
#include "Engine/Core/Log.h"

#include <cmath>

using namespace engine;

GraphicsBoard* GraphicsBoard::Create(const std::string& picture, const std::string& brush,
                                     EGraphicsBoardMode mode, Color colour, bool unused)
{
    const Ptr<GraphicsBoard> board = make<GraphicsBoard>();
    if (!board->InitWithFile(picture, brush, mode, colour, unused))
        return nullptr;
    keepForFrame(board);
    return board.get();
}

GraphicsBoard* GraphicsBoard::Create(const Rect& area, const std::string& brush, Color colour)
{
    const Ptr<GraphicsBoard> board = make<GraphicsBoard>();
    // The conversion to int cuts a side of 0.6 down to 0, so each side is raised to at least 1 and
    // the picture has a pixel to show.
    const auto blackout =
        make<Texture>(Bitmap(std::max(1, int(area.size.width)), std::max(1, int(area.size.height)), black));
    if (!board->InitWithFile(create<Sprite>(blackout.get()), create<Sprite>(brush), EGraphicsBoardMode_Color,
                             colour))
        return nullptr;
    keepForFrame(board);
    return board.get();
}

GraphicsBoard* GraphicsBoard::Create()
{
    return create<GraphicsBoard>();
}

GraphicsBoard::GraphicsBoard()
{
    // The queued stroke and the slow clear go on frame by frame.
    enableUpdates();
}

GraphicsBoard::~GraphicsBoard()
{
    if (_picture)
        removeChild(_picture.get());
}

bool GraphicsBoard::InitWithFile(const std::string& picture, const std::string& brush,
                                 EGraphicsBoardMode mode, Color colour, bool unused)
{
    return InitWithFile(create<Sprite>(picture), create<Sprite>(brush), mode, colour, unused);
}

bool GraphicsBoard::InitWithFile(Sprite* picture, Sprite* brush, EGraphicsBoardMode mode, Color colour, bool)
{
    _mode = mode;
    // A missing file has already been reported, and leaves nothing to paint.
    if (!picture || !picture->picture())
        return false;
    replacePicture(picture);
    _picture->setBlend(Blend::Normal);

    // A null brush does not fail the setup: a new board still shows its picture, but strokes stop
    // at their check until `SetBrush` or `SetEraser` brings a brush.
    if (brush)
    {
        brush->setAnchor({0.5f, 0.5f});
        brush->setPosition({});
    }
    SetBrush(brush, colour);

    _mask = make<RenderTexture>(_picture->size());
    _mask->clear(transparent);
    _maskBlank = true;
    SetShader(_mode);
    return true;
}

void GraphicsBoard::replacePicture(Sprite* picture)
{
    // The old picture has to leave the children while `_picture` still points to it, or both
    // pictures would be drawn.
    if (_picture)
        removeChild(_picture.get());
    _picture = picture;
    addChild(picture);
}

void GraphicsBoard::replaceBrush(Sprite* brush)
{
    if (brush)
        _brush = brush;
}

void GraphicsBoard::SetShader(const EGraphicsBoardMode& mode)
{
    // The program needs both textures, so `InitWithFile` and `CopyFrom` call this after they have
    // set the picture and the mask.
    if (!_picture || !_mask)
        return;
    Program* program = loadPaintProgram(mode);
    // Asked once after loading and once after binding, so the logged line tells which of the two
    // steps met the error.
    reportGraphicsError("SetShader");
    _picture->setProgram(program, _mask->texture());
    reportGraphicsError("SetShader");
}

void GraphicsBoard::SetBrush(Sprite* brush, Color colour)
{
    replaceBrush(brush);
    if (!_brush)
        return;
    // `SetEraser` leaves the erase blend on the same sprite, so it is set back here even when a
    // null brush keeps the old picture.
    _brush->setBlend(Blend::Normal);
    _brush->setColor(colour);
    _brush->setOpacity(colour.a);
}

void GraphicsBoard::SetEraser(Sprite* eraser, bool fill)
{
    replaceBrush(eraser);
    if (_brush)
        _brush->setBlend(Blend::Erase);
    if (fill && _mask)
    {
        // Opaque black has full alpha, which makes every pixel of the mask count as painted.
        _mask->clear(black);
        _maskBlank = false;
    }
}

// Needs a mask, which the callers check first. With the board at (100, 50) and a mask 200 high,
// the point (130, 80) becomes (30, 170).
Vec2 GraphicsBoard::toMask(Vec2 point) const
{
    // The mask is stored bottom row first, so a stamp drawn upside down at the mirrored height lands in the
    // row that holds the same part of the picture: the shader samples both at the same coordinates.
    return {point.x - position().x, _mask->size().height - (point.y - position().y)};
}

// Each stamp is a sprite of its own, because one draw call takes many of them at different
// positions. The look is read from `_brush` each time, so a scale set on that sprite reaches the
// next stamp.
Ptr<Sprite> GraphicsBoard::makeStamp(Vec2 maskPoint) const
{
    auto stamp = make<Sprite>(_brush->picture());
    stamp->setColor(_brush->color());
    stamp->setOpacity(_brush->opacity());
    stamp->setBlend(_brush->blend());
    stamp->setScale(_brush->scale());
    stamp->setFlippedY(true);
    stamp->setPosition(maskPoint);
    return stamp;
}

void GraphicsBoard::BrushMove(const Vec2& from, const Vec2& to)
{
    if (!check(_mask != nullptr) || !check(_brush != nullptr))
        return;
    const float distance = distanceBetween(from, to);
    // Returning before the clear keeps `_stamps` on the latest step that drew.
    if (distance <= 1)
        return;

    const int count = int(distance);
    _stamps.clear();
    for (int i = 0; i < count; ++i)
    {
        // The share never reaches 1: a step from (0, 0) to (4, 0) stamps at x = 0, 1, 2 and 3. The
        // end is left to the next step, which would otherwise stamp the same point twice.
        const float share = float(i) / float(count);
        _stamps.push_back(makeStamp(toMask(from + (to - from) * share)));
    }
    _mask->draw(_stamps);
    _maskBlank = false;
}

void GraphicsBoard::BrushClick(const Vec2& point)
{
    if (!check(_mask != nullptr) || !check(_brush != nullptr))
        return;
    _mask->draw(*makeStamp(toMask(point)));
    _maskBlank = false;
}

void GraphicsBoard::BrushMoveIntelligent(const Vec2& from, const Vec2& to)
{
    if (!check(_mask != nullptr) || !check(_brush != nullptr))
        return;
    const float distance = distanceBetween(from, to);
    if (distance < 1)
        return;
    // A short stroke is drawn at once only while nothing waits. Otherwise it joins the queue, so
    // that strokes land in the order in which they were made.
    if (distance <= queuedPieceLength && _queue.empty())
        return BrushMove(from, to);

    const Vec2 step = (to - from) * (queuedPieceLength / distance);
    Vec2 start = from;
    // A stroke of 450 units becomes pieces of 200, 200 and 50. The last piece ends on `to` itself,
    // so rounding in the added steps cannot move the end of the stroke.
    for (float left = distance; left > 0; left -= queuedPieceLength)
    {
        const Vec2 end = left > queuedPieceLength ? start + step : to;
        _queue.push_back({start, end});
        start = end;
    }
}

void GraphicsBoard::update(float seconds)
{
    if (!_queue.empty())
    {
        // Copied, because `pop_front` destroys the element that a reference would point to.
        const Segment piece = _queue.front();
        _queue.pop_front();
        BrushMove(piece.from, piece.to);
    }
    if (_fading)
        fadeStep(seconds);
}

void GraphicsBoard::ClearRenderTexture()
{
    if (_mask)
        _mask->clear(transparent);
    _maskBlank = true;
}

// The other modes show something even through a blank mask, so they must not be skipped.
bool GraphicsBoard::showsOnlyPaint() const
{
    return _mode == EGraphicsBoardMode_Color || _mode == EGraphicsBoardMode_ColorWithPalette ||
           _mode == EGraphicsBoardMode_Stencil;
}

void GraphicsBoard::drawWithChildren(Renderer& renderer, const DrawState& own, const DrawState& inherited)
{
    // Several boards wait on the girl unpainted; their shaders would fill their whole pictures with nothing.
    if (_maskBlank && showsOnlyPaint())
        return;
    Node::drawWithChildren(renderer, own, inherited);
}

void GraphicsBoard::setAnchorPoint(Vec2 anchor)
{
    setAnchor(anchor);
    if (_picture)
        _picture->setAnchor(anchor);
}

Size GraphicsBoard::graphics_board_size() const
{
    return check(_mask != nullptr) ? _mask->size() : Size();
}

void GraphicsBoard::listenBackToForeground()
{
    SetShader(_mode);
}
