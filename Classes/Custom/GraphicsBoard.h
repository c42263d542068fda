#pragma once

#include "Classes/Entity/GameTypes.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Scene/Sprite.h"

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

/// A picture that the finger paints onto or wipes off. Stamps of a brush go into a mask of the picture's
/// size, and the mode's shader shows the picture through the mask: docs/paint.md says what each mode shows.
/// The mask's alpha is how far each pixel is painted.
class GraphicsBoard : public engine::Node
{
public:
    /// The longest piece of a queued stroke that one frame draws.
    static constexpr float queuedPieceLength = 200;

    /// A board of a picture file and a brush file, handed to the engine, or null when the picture is missing.
    /// The last argument is not used.
    static GraphicsBoard* Create(const std::string& picture, const std::string& brush,
                                 EGraphicsBoardMode mode, engine::Color colour, bool unused = false);
    /// A board in the colour mode over an opaque black picture of the area's size.
    static GraphicsBoard* Create(const engine::Rect& area, const std::string& brush, engine::Color colour);
    /// A board with nothing in it yet, for `CopyFrom`.
    static GraphicsBoard* Create();

    GraphicsBoard();
    ~GraphicsBoard() override;

    /// Takes the two pictures from files, then as the sprite overload.
    bool InitWithFile(const std::string& picture, const std::string& brush, EGraphicsBoardMode mode,
                      engine::Color colour, bool unused = false);
    /// Shows the picture, paints with the brush in `colour`, and makes an empty mask of the picture's size.
    /// False when there is no picture.
    bool InitWithFile(engine::Sprite* picture, engine::Sprite* brush, EGraphicsBoardMode mode,
                      engine::Color colour, bool unused = false);

    /// Draws the picture through the mode's shader, with the mask as its second texture.
    void SetShader(const EGraphicsBoardMode& mode);
    /// Stamps paint from now on: the brush's picture in `colour`, its alpha as the opacity. Null keeps the
    /// brush's picture.
    void SetBrush(engine::Sprite* brush, engine::Color colour);
    /// Stamps take paint away from now on, each as much as its own alpha. `fill` paints the whole mask first,
    /// so that there is something to wipe off. Null keeps the brush's picture.
    void SetEraser(engine::Sprite* eraser, bool fill);

    /// One step of a stroke, in the board's parent's space: a stamp for each whole unit from `from` up to
    /// `to`, all in one draw call. A step of one unit or less draws nothing.
    void BrushMove(const engine::Vec2& from, const engine::Vec2& to);
    /// One stamp.
    void BrushClick(const engine::Vec2& point);
    /// A stroke of any length: a long one is cut into pieces, of which each frame draws one.
    void BrushMoveIntelligent(const engine::Vec2& from, const engine::Vec2& to);
    /// Whether every queued piece has been drawn.
    bool IsBrushIntelligentDone() const { return _queue.empty(); }

    /// Leaves the mask unpainted.
    void ClearRenderTexture();
    /// Fades the paint out over `seconds`, from the middle of the mask outwards.
    void ClearRenderTextureSlowly(float seconds);
    /// Clears the mask and draws a snapshot of it, an upright picture of the mask's size, back into it.
    void ReplaceDisplay(engine::Sprite* snapshot);
    /// Takes over another board's picture, brush, paint and mode.
    void CopyFrom(const GraphicsBoard& other);
    /// Saves the mask as a picture, for looking at while developing. Answers whether it did.
    bool SaveBlendTex(const std::filesystem::path& path = "/cc.png") const;

    /// Moves the board and its picture's anchor together.
    void setAnchorPoint(engine::Vec2 anchor);
    /// The mask's size; nothing for a board without one.
    engine::Size graphics_board_size() const;
    /// What a return to the foreground needs: the shader again.
    void listenBackToForeground();
    void listenEnterToBackground() {}

    EGraphicsBoardMode mode() const { return _mode; }
    /// The paint mask, the picture and the brush. Any may be null on a board that was never filled.
    engine::RenderTexture* render_texture() const { return _mask.get(); }
    engine::Sprite* native_sprite() const { return _picture.get(); }
    engine::Sprite* graphics_sprite() const { return _brush.get(); }
    /// The stamps of the latest step that drew.
    const std::vector<engine::Ptr<engine::Node>>& stamps() const { return _stamps; }
    /// Whether the slow clear is still fading.
    bool isClearingSlowly() const { return _fadeAlpha > 0 && _fading; }

protected:
    void update(float seconds) override;
    /// Draws nothing while the mask is blank in a mode that shows only what is painted.
    void drawWithChildren(engine::Renderer& renderer, const engine::DrawState& own,
                          const engine::DrawState& inherited) override;

private:
    struct Segment
    {
        engine::Vec2 from;
        engine::Vec2 to;
    };

    engine::Ptr<engine::Sprite> makeStamp(engine::Vec2 maskPoint) const;
    // From the board's parent's space into the mask's, whose rows run the way the picture's do.
    engine::Vec2 toMask(engine::Vec2 point) const;
    void replacePicture(engine::Sprite* picture);
    void replaceBrush(engine::Sprite* brush);
    void fadeStep(float seconds);
    // Whether the picture shows nowhere but where the mask is painted.
    bool showsOnlyPaint() const;

    engine::Ptr<engine::Sprite> _picture;
    engine::Ptr<engine::Sprite> _brush;
    engine::Ptr<engine::RenderTexture> _mask;
    float _fadeAlpha = 1;
    float _fadeDuration = 0.5f;
    bool _fading = false;
    // Nothing has been drawn into the mask since it was last cleared to transparent.
    bool _maskBlank = true;
    engine::Ptr<engine::Texture> _fadeDisc;
    std::vector<engine::Ptr<engine::Node>> _stamps;
    std::deque<Segment> _queue;
    EGraphicsBoardMode _mode = EGraphicsBoardMode_None;
};

/// Several boards over each other, one for each picture that the player has chosen; the latest is painted.
/// Every layer shows its picture only where it is painted.
class OverlayGraphicsBoard : public engine::Node
{
public:
    /// An overlay with one layer for the picture, handed to the engine.
    static OverlayGraphicsBoard* Create(const std::string& picture, const std::string& brush,
                                        engine::Color colour, bool unused = false);

    /// Adds an unpainted layer for a picture on top, and answers it; null, and no layer, when it cannot be
    /// made.
    GraphicsBoard* ChangeGraphicsBoard(const std::string& picture, const std::string& brush,
                                       engine::Color colour, bool unused = false);
    /// Adds a layer with nothing in it, for copying into.
    GraphicsBoard* ChangeGraphicsBoardNull();
    /// Whether the latest layer was added for that picture.
    bool IsCurrentNative(const std::string& picture) const { return picture == _currentPicture; }
    GraphicsBoard* getLatestGraphicsBoard() const { return _layers.empty() ? nullptr : _layers.back().get(); }
    const std::vector<engine::Ptr<GraphicsBoard>>& layers() const { return _layers; }

    /// The latest layer's brush and eraser.
    void SetBrush(engine::Sprite* brush, engine::Color colour);
    void SetEraser(engine::Sprite* eraser, bool fill);

    /// A step of a stroke on the latest layer, in the overlay's parent's space.
    void BrushMove(const engine::Vec2& from, const engine::Vec2& to);
    /// The same, after taking away every older layer: wiping starts from the latest colour alone.
    void EraserMove(const engine::Vec2& from, const engine::Vec2& to);
    void BrushClick(const engine::Vec2& point);

    /// Takes away every layer.
    void ClearGraphicsBoards();
    /// Fades every layer out, then takes them away.
    void ClearGraphicsBoardsSlowly();
    /// Takes over another overlay's layers and picture.
    void CopyFrom(const OverlayGraphicsBoard& other);

private:
    // Where the latest layer's mask starts, in the overlay's parent's space.
    engine::Vec2 layerOrigin() const;
    void addLayer(GraphicsBoard* layer);

    std::vector<engine::Ptr<GraphicsBoard>> _layers;
    std::string _currentPicture;
};

/// Snapshots of a board's paint, to go back to.
class GraphicsBoardTool : public engine::Ref
{
public:
    explicit GraphicsBoardTool(GraphicsBoard* board) : _board(board) {}

    /// Keeps a snapshot of the paint as it is now.
    void PushRender();
    /// Puts the latest snapshot back and forgets it; nothing when there is none.
    void PopRender();
    /// Forgets every snapshot; `clearMask` also leaves the board unpainted.
    void ClearRenders(bool clearMask);
    /// The share of the mask that holds any paint, from 0 to 1.
    float CountDrawRate();
    size_t snapshotCount() const { return _snapshots.size(); }

private:
    engine::Weak<GraphicsBoard> _board;
    std::vector<engine::Ptr<engine::Sprite>> _snapshots;
    float _rate = 0;
};
