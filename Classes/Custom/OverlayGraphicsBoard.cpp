/*
 * Stacks boards and sends brush, eraser and stroke calls to the last one in `_layers`. Each layer
 * is held twice, as a child that is drawn and as an entry in `_layers`, so adding or removing one
 * has to change both. Stroke points are moved by `layerOrigin` before the layer sees them. A slow
 * clear starts the fade of each layer and leaves the removal to a timer.
 */
#include "Classes/Custom/GraphicsBoard.h"
#include "Engine/Core/Log.h"

using namespace engine;

namespace
{

// What the layers of an overlay have faded to before they go.
constexpr float layerFadeSeconds = 1.2f;
// 0.1 seconds longer than the fade, which gives the last fade steps time to run before the layers
// go.
constexpr float layersGoAfter = 1.3f;

} // namespace

OverlayGraphicsBoard* OverlayGraphicsBoard::Create(const std::string& picture, const std::string& brush,
                                                   Color colour, bool unused)
{
    auto* overlay = create<OverlayGraphicsBoard>();
    // The overlay is answered even when this layer cannot be made. It then has no layers, and
    // strokes do nothing until one is added.
    overlay->ChangeGraphicsBoard(picture, brush, colour, unused);
    return overlay;
}

void OverlayGraphicsBoard::addLayer(GraphicsBoard* layer)
{
    addChild(layer);
    _layers.emplace_back(layer);
}

GraphicsBoard* OverlayGraphicsBoard::ChangeGraphicsBoard(const std::string& picture, const std::string& brush,
                                                         Color colour, bool unused)
{
    GraphicsBoard* layer = GraphicsBoard::Create(picture, brush, EGraphicsBoardMode_Stencil, colour, unused);
    if (!check(layer != nullptr))
        return nullptr;
    addLayer(layer);
    // Set only once the layer exists, so `IsCurrentNative` does not answer true for a picture that
    // failed.
    _currentPicture = picture;
    return layer;
}

GraphicsBoard* OverlayGraphicsBoard::ChangeGraphicsBoardNull()
{
    GraphicsBoard* layer = GraphicsBoard::Create();
    if (check(layer != nullptr))
        addLayer(layer);
    return layer;
}

void OverlayGraphicsBoard::SetBrush(Sprite* brush, Color colour)
{
    if (GraphicsBoard* latest = getLatestGraphicsBoard(); check(latest != nullptr))
        latest->SetBrush(brush, colour);
}

void OverlayGraphicsBoard::SetEraser(Sprite* eraser, bool fill)
{
    if (GraphicsBoard* latest = getLatestGraphicsBoard(); check(latest != nullptr))
        latest->SetEraser(eraser, fill);
}

// Needs at least one layer, which the callers check. With the overlay at (300, 200), its anchor at
// (0.5, 0.5) and a picture of 200 by 100, the origin is (200, 150).
Vec2 OverlayGraphicsBoard::layerOrigin() const
{
    const Size picture = _layers.back()->native_sprite() ? _layers.back()->native_sprite()->size() : Size();
    return position() - Vec2(picture.width * anchor().x, picture.height * anchor().y);
}

void OverlayGraphicsBoard::BrushMove(const Vec2& from, const Vec2& to)
{
    if (_layers.empty())
        return;
    const Vec2 origin = layerOrigin();
    _layers.back()->BrushMove(from - origin, to - origin);
}

void OverlayGraphicsBoard::EraserMove(const Vec2& from, const Vec2& to)
{
    if (_layers.empty())
        return;
    const Ptr<GraphicsBoard> latest = _layers.back();
    // Stops before the last index, so the layer about to be wiped stays a child. With a single
    // layer nothing is removed.
    for (size_t i = 0; i + 1 < _layers.size(); ++i)
        removeChild(_layers[i].get());
    _layers = {latest};
    BrushMove(from, to);
}

void OverlayGraphicsBoard::BrushClick(const Vec2& point)
{
    if (_layers.empty())
        return;
    _layers.back()->BrushClick(point - layerOrigin());
}

void OverlayGraphicsBoard::ClearGraphicsBoards()
{
    for (const Ptr<GraphicsBoard>& layer : _layers)
        removeChild(layer.get());
    _layers.clear();
    _currentPicture.clear();
}

void OverlayGraphicsBoard::ClearGraphicsBoardsSlowly()
{
    for (const Ptr<GraphicsBoard>& layer : _layers)
        layer->ClearRenderTextureSlowly(layerFadeSeconds);
    timers().once("clear layers", layersGoAfter, [this] { ClearGraphicsBoards(); });
}

void OverlayGraphicsBoard::CopyFrom(const OverlayGraphicsBoard& other)
{
    ClearGraphicsBoards();
    // Goes from the oldest layer to the latest, so the copy keeps the drawing order and paints on
    // the matching layer.
    for (const Ptr<GraphicsBoard>& layer : other._layers)
    {
        if (GraphicsBoard* copy = ChangeGraphicsBoardNull())
            copy->CopyFrom(*layer);
    }
    // Comes last because `ClearGraphicsBoards` empties the name and `ChangeGraphicsBoardNull` does
    // not set it.
    _currentPicture = other._currentPicture;
}
