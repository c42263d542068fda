#pragma once

#include "Classes/Entity/GameTypes.h"
#include "Classes/Entity/Monster.h"
#include "Classes/GUI/BaseControl.h"
#include "Engine/Widget/Image.h"

namespace engine
{
class Armature;
class ParticleSystem;
} // namespace engine

class ItemBase;

/// How far a target has got, as the tools read it.
enum EMonsterStatus : int
{
    EMonsterStatus_Initial = 0,
    /// It has reacted once: foam shown, pimple squeezed, patch stuck, drop shown or blown.
    EMonsterStatus_Reacted = 1,
    /// A squeezed pimple that has begun to fade.
    EMonsterStatus_Fading = 2,
};

/// One spot on the girl that tools act on, made from one `Monster` record. It owns its picture, counts the
/// hits that it still needs, and tells the tool when it is finished. The kinds give each family of spots its
/// own reaction.
class MonsterBase : public BaseControl
{
public:
    /// The tag of an animation of the picture that a new hit must not interrupt.
    static constexpr int blockingActionTag = 10000;

    /// Only the kinds build a target; `MonsterFactory::Create` makes one.
    explicit MonsterBase(const Monster* record);
    ~MonsterBase() override;

    /// Makes the picture as the record says.
    bool init() override;

    // ---- What the tools call, in this order of slots

    /// The tool's hit animation has ended on this target, with the tool's way of hitting.
    virtual void onHitStart(ItemBase* tool, EGameItemHitProcessId id, bool fromTarget);
    /// One step of a brush stroke at a point of the screen; true when it drew. A hit target never draws.
    virtual bool DrawBoard(const engine::Vec2& point);
    /// Whether strokes paint or erase.
    virtual void SetBrushOrEraser(bool paint);
    /// The player chose another picture to paint.
    virtual void ChangeGraphicsBoard(int subMenuId, bool flag);
    /// The player chose another picture for the target.
    virtual void ChangeMonsterImage(int subMenuId);
    /// After a counted hit: finishes the target once no hit is left.
    virtual void onHitComplete();
    /// Completes the tool at once, and ends its drag.
    virtual void onComplete();
    /// Puts the target back as the room starts; nothing here.
    virtual void initMonsterStatus();
    /// Whether nine tenths of its picture have been painted.
    virtual bool getCurrMonsterGraphicsNotZeroPixel();
    /// Shows the target again, or hides it, where a kind can; nothing here.
    virtual void RefreshMonster(bool on);

    // ---- What the tools read

    /// Its record, which it holds after the list of targets has let go of it.
    const Monster* getMonster() const { return _record.get(); }
    /// Its picture, or null for a record without one.
    engine::Image* getImage() const { return _image.get(); }
    /// The hits still needed; `Monster::unlimitedHits` for no end.
    int getDoneNum() const { return _remaining; }
    /// Whether a kind that comes and goes is showing.
    bool getMonsterVisual() const { return _shown; }
    EMonsterStatus getMonsterStatus() const { return _status; }
    /// The tool whose hit arrived last, if it still exists.
    ItemBase* getItemBase() const { return _tool.get(); }
    /// Remembers a tool that acts on it, and answers those that still exist.
    void attachTool(ItemBase* tool);
    std::vector<ItemBase*> getAttachedTools() const;
    /// The start of a brush stroke, on the screen, and whether one runs.
    void setDrawTouchLastPos(const engine::Vec2& point) { _lastStrokePoint = point; }
    void setisDraw(bool drawing) { _drawing = drawing; }

    // ---- Effects that a kind may use

    /// Shows the picture and lets it glow on and off, or stops that and hides it.
    void runTwinkle(bool on);
    /// Shows or hides the particles, and lets go of them.
    void runParticle(bool on);
    void removeParticle();
    /// Shows and plays the record's animation, or hides and stops it.
    void runAnimation(bool on);

protected:
    /// Stores the tool of a hit; false when no hit can reach the target (no picture, or no tool).
    bool takeHit(ItemBase* tool, bool fromTarget);
    /// Whether the picture runs an animation that a new hit must not interrupt. The second form also refuses
    /// a target whose count is used up while such an animation was started.
    bool isBlocked() const;
    bool isGuarded() const;
    /// Takes one hit off the count and answers what is left.
    int countHit() { return --_remaining; }
    int getRemaining() const { return _remaining; }
    /// The picture back where it was made.
    void resetPosition();
    /// The picture hidden, back where it was made and opaque again.
    void hidePicture();
    /// One wipe of a shown stain or drop, under the guard: it fades by a share of its count, and the last
    /// wipe fades it out and then calls `afterwards`. True for that last wipe.
    bool wipe(std::function<void()> afterwards);
    /// The picture's scale as the record gives it.
    float recordScale() const;
    /// The picture pops in from nothing to its full size, overshooting a little, in 1 s.
    engine::Action popIn() const;
    /// The picture fades out as it moves by an offset.
    static engine::Action fadeAway(float seconds, engine::Vec2 offset);
    /// The opacity that leaves the share of the count still to come.
    int remainingOpacity() const;
    void setMonsterStatus(EMonsterStatus status) { _status = status; }
    void setMonsterVisual(bool shown) { _shown = shown; }
    bool isFromTarget() const { return _fromTarget; }

    // The paint targets' stroke.
    engine::Vec2 _lastStrokePoint;
    std::string _picturePath;
    bool _drawing = false;
    bool _brushMode = false;

private:
    engine::Ptr<engine::Armature> _animationNode;
    engine::Ptr<engine::ParticleSystem> _particleNode;
    engine::Weak<ItemBase> _tool;
    std::vector<engine::Weak<ItemBase>> _attachedTools;
    engine::Ptr<engine::Image> _image;
    engine::Ptr<const Monster> _record;
    int _remaining;
    bool _fromTarget = false;
    EMonsterStatus _status = EMonsterStatus_Initial;
    bool _shown = false;
};
