#pragma once

#include "Classes/GUI/Game/Monster/MonsterBase.h"
#include "Engine/Render/Bitmap.h"

namespace engine
{
class RenderTexture;
}

class GraphicsBoard;
class OverlayGraphicsBoard;

/// An area on the girl that a brush tool paints or wipes: make-up, a face mask, conditioner. Its own picture
/// stays in place unseen, giving the place and the space of the strokes; what shows is a paint board over it,
/// or layers of boards for a picture that the player can change. Strokes come from the tool, never hits.
class MonsterShader : public MonsterBase
{
public:
    /// The share of the picture that must be painted, and exceeded, to complete the tool.
    static constexpr double coveredEnough = 0.9;
    /// The finger travel, on the screen, that makes one stroke step.
    static constexpr float strokeStep = 5;
    /// How much larger an eraser is than the brush.
    static constexpr float eraserScale = 2.4f;
    /// The kind of paint target whose paint wipes its picture off: it starts as an eraser, and keeps its
    /// paint when the room starts again.
    static constexpr int wipedOffType = 4;

    /// A built target, handed to the engine, or null.
    static MonsterShader* createInst(const Monster* record);

    explicit MonsterShader(const Monster* record);

    /// Hides its own picture and builds the board over it.
    bool init() override;
    /// Builds the board as the record says; logged, and no board, without a picture.
    void InitGraphics();
    /// Builds a board of the picture path over `picture`, in place of any earlier one: layers for the layered
    /// mode, a single board of that mode otherwise.
    void InitGraphics(engine::Image* picture, const std::string& brush, EGraphicsBoardMode mode);

    /// A stroke step at a point of the screen, once the finger has gone far enough; true when the point lies
    /// on the picture.
    bool DrawBoard(const engine::Vec2& point) override;
    /// Switches between painting and wiping, unless the target has no brush to switch with.
    void SetBrushOrEraser(bool paint) override;
    /// The player chose another picture: a layered board paints it on a new layer. A single board ignores it.
    void ChangeGraphicsBoard(int subMenuId, bool flag) override;
    void ChangeGraphicsBoard(const std::string& picture, bool flag);
    /// Wipes the paint off as the room starts, except on a target that starts wiped.
    void initMonsterStatus() override;
    /// Whether more than nine tenths of the picture's opaque pixels are painted.
    bool getCurrMonsterGraphicsNotZeroPixel() override;

    /// A pixel of a bitmap, counted from its first row; transparent outside it.
    static engine::Color getColorWithImage(const engine::Bitmap& image, int x, int y);

    GraphicsBoard* getBoard() const { return _board.get(); }
    OverlayGraphicsBoard* getOverlay() const { return _overlay.get(); }
    /// Whether strokes paint, rather than wipe.
    bool isBrushMode() const { return _brushMode; }

private:
    // The mask that the coverage test counts: the board's, or the latest layer's.
    engine::RenderTexture* currentMask() const;
    bool hasBrush() const;
    void placeOver(engine::Node* board, const engine::Image& picture);
    // The picture file as the coverage test reads it, decoded once for each picture path.
    const engine::Bitmap& coveragePicture();

    engine::Ptr<GraphicsBoard> _board;
    engine::Ptr<OverlayGraphicsBoard> _overlay;
    std::string _coveragePicturePath;
    engine::Bitmap _coveragePicture;
};
