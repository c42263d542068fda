#pragma once

#include "Classes/Entity/Ani.h"
#include "Classes/Entity/GameTypes.h"
#include "Classes/Entity/Item.h"
#include "Classes/GUI/BaseControl.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"
#include "Classes/Platform/SoundMapping.h"
#include "Engine/Animation/Timeline.h"
#include "Engine/Widget/Image.h"

#include <functional>
#include <vector>

class PersonLayer;

/// The two combs, which both comb the girl's hair while they are held.
inline bool isComb(EGameItemType type)
{
    return type == EGameItemType_Comb1 || type == EGameItemType_Comb2;
}

/// Where a tool is in its drag.
enum EItemState : int
{
    EItemState_Idle = 0,
    /// Under the finger.
    EItemState_Held = 1,
    /// Its hit animation runs, and the current target takes the hit at its end.
    EItemState_Hitting = 2,
    EItemState_HitDone = 3,
    /// It flies to its target by itself.
    EItemState_Target = 5,
};

/// A care tool: the picture that the player drags from the room's tool bar onto the girl, and what it does to
/// the targets on her that it is given. It draws nothing itself: it steers the tool image and the slot image
/// of the tool bar, and an animated copy of the tool while it is held. Its progress in the visit is kept in
/// the player's item use.
class ItemBase : public BaseControl
{
public:
    /// The tag of the delayed hit sound, and of the pause before the stroke sound may play again.
    static constexpr int hitSoundTimer = 1;

    /// Only the kinds build a tool; `ItemFactory::Create` makes one.
    ItemBase(EGameItemType type, engine::Image* toolImage, engine::Image* slotImage);
    /// Stops whatever sound of its own still loops.
    ~ItemBase() override;

    /// Finds its record, leaves a copy of a bottle in the slot, and loads its animated copy.
    bool init() override;
    /// A room left in the middle of a drag leaves no sound looping.
    void onExit() override;

    // ---- What the room screen and the kinds call, in this order of slots

    /// The finger comes down on the tool image, moves, and lifts.
    virtual void TouchBegin();
    virtual void TouchMove();
    virtual void TouchEnd();
    /// The same for a tool that flies to its target by itself.
    virtual void TargetBegin();
    virtual void TargetMove();
    virtual void TargetEnd();
    /// The animation and sound of each moment of the drag.
    virtual void onItemTouch();
    virtual void onItemTrigger();
    virtual void onItemHit();
    virtual void onItemRelease();
    /// The kind's answer to meeting the current target: true lets the tool go on moving.
    virtual bool onTriggerMonster();
    /// Hooks for a kind; empty here.
    virtual void propUserEnd();
    virtual void setUserComplete();
    /// A target is finished: it leaves the girl and this tool, and the tool is complete when none is left.
    virtual void removeHitMonster(MonsterBase* monster);
    /// Shows the still tool picture, once the finger has lifted, or the animated copy.
    virtual void ItemShowImg();
    virtual void ItemShowAni();
    /// The player chose an entry of this tool's sub-menu.
    virtual void RefreshItemAndMonsterImage(int subMenuId);
    /// Flies the tool image, and the animated copy, back to a place in 0.5 s; then the callback, if any.
    virtual void TurnPos(engine::Vec2 position, std::function<void()> callback);
    /// The hit animation has reached its end: the current target takes the hit.
    virtual void AnimationMovementEventListener();
    /// Puts the tool's targets back as the room starts; nothing here.
    virtual void initMonsterImage(bool flag);

    // ---- Set-up and what others read

    /// Where the tool goes back to after a drag.
    void setInitialPos(engine::Vec2 position) { _initialPosition = position; }
    engine::Vec2 getInitialPos() const { return _initialPosition; }
    /// Raises or lowers the tool in front of the others by `change`.
    void setOrder(int change);
    /// Gives the tool one more target to act on.
    void addMonsterWidget(MonsterBase* monster);
    /// Forgets a target that another tool has finished.
    void dropMonster(const MonsterBase* monster);
    EGameItemType getItemType() const { return _itemType; }
    /// Its record; null only for an id that has none.
    const Item* getItem() const { return _item; }
    /// Its targets that still exist, in the order in which they were given.
    std::vector<MonsterBase*> getMonsterWidgets() const;
    /// The target that it met last, which takes the next hit.
    MonsterBase* getCurrentMonster() const { return _currentMonster.get(); }
    EItemState getState() const { return _state; }
    /// Its progress in this visit, as the player keeps it.
    EItemUseType getItemUse() const;
    /// The tool image and the slot image of the tool bar.
    engine::Image* getToolImage() const { return _toolImage.get(); }
    engine::Image* getSlotImage() const { return _slotImage.get(); }
    /// The animated copy shown while the tool is held, and the timeline that plays it; either may be null.
    engine::Node* getAnimationNode() const { return _animationNode.get(); }
    engine::Timeline* getTimeline() const { return _timeline.get(); }

    // ---- Steps of the drag

    /// Keeps a position of the tool image's parent inside the record's move range.
    void CheckItemMoveRange(engine::Vec2& position);
    /// Whether the tool meets one of its targets where it stands, and lets the kind react: true when it may
    /// move on.
    bool CheckTrigger();
    /// The tool's trigger area, on the screen.
    engine::Rect triggerRect() const;
    /// Plays the sound of a moment, and stops the sounds of the tool that loop.
    void playItemSound(EItemSoundType type);
    void stopItemSound();
    /// The brush stroke of a paint tool: down, one step, up.
    void TouchDrawBegin();
    void TouchDrawMove();
    void TouchDrawEnd();
    /// Flies the tool to its current target; then the callback, if any.
    void MoveTarget(std::function<void()> callback);

protected:
    /// The release of the tool and its flight home, after which it shows its still picture again.
    void flyHome();
    /// Whether every target that is still there passes a test.
    bool allMonsters(const std::function<bool(const MonsterBase&)>& test) const;
    /// Sets the tool's use in the player; the kinds raise it, and some put it back.
    void setItemUse(EItemUseType use);
    /// Raises the use from nothing to used.
    void markUsed();
    /// The girl, or null when she is not open.
    static PersonLayer* findPerson();
    /// Whether a target takes strokes rather than hits.
    static bool isPaintTarget(const MonsterBase& monster);
    /// Whether the tool paints or erases.
    bool isPaintTool() const;
    /// Lets the timeline call `AnimationMovementEventListener` at the end of the hit animation.
    void listenForHitEnd();
    /// The kinds' `init`: the base's, and then the hit animation's end is heard.
    bool initListening();
    /// Starts a hit on the current target, which takes it at the end of the hit animation.
    void startHit();
    /// Where the stroke of a paint tool is, for a finger at that point of the screen.
    engine::Vec2 strokePoint(engine::Vec2 finger) const;
    void setState(EItemState state) { _state = state; }
    void setReleased(bool released) { _released = released; }
    bool isReleased() const { return _released; }
    void setCurrentMonster(MonsterBase* monster) { _currentMonster = monster; }
    engine::Image* getCloneImage() const { return _cloneImage.get(); }
    /// Plays an animation of the record on the timeline, when the moment has one; false when it does not.
    bool playAni(EItemAniType type);

private:
    /// The `Ani` record of a moment, or null when it has none.
    const Ani* aniOf(EItemAniType type) const;
    void loadAnimationNode();
    void moveTool(engine::Vec2 position);

    engine::Vec2 _initialPosition;
    engine::Vec2 _grabPoint;
    engine::Ptr<engine::Timeline> _timeline;
    engine::Ptr<engine::Node> _animationNode;
    engine::Weak<engine::Image> _toolImage;
    engine::Weak<engine::Image> _slotImage;
    EGameItemType _itemType;
    const Item* _item = nullptr;
    std::vector<engine::Weak<MonsterBase>> _monsters;
    engine::Weak<MonsterBase> _currentMonster;
    EItemState _state = EItemState_Idle;
    bool _released = false;
    engine::Weak<engine::Image> _cloneImage;
    bool _strokeSoundPaused = false;
    // Taken from the record at `init`, so that the destructor needs nothing else.
    std::vector<RES_SOUND_ID> _loopingSounds;
};
