/*
 * Lets a finger drag a tool, finds the target it meets, and plays the animations and sounds that
 * go with it. Each move limits the position and tests the trigger box, and a target with hits left
 * leads to `onTriggerMonster`; paint targets are left out of that test and go through the
 * `TouchDraw` methods. `_state` decides what the end of a hit animation does in
 * `AnimationMovementEventListener`. The tool has two views, its picture and an animation node,
 * which have to move together. Tools and targets refer to each other, so a target that is used up
 * goes through `removeHitMonster`, which clears both sides.
 */
#include "Classes/GUI/Game/Item/ItemBase.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Room/PersonLayer.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/SoundManage.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/Layout.h"

#include <algorithm>

using namespace engine;

namespace
{

constexpr float returnSeconds = 0.5f;
constexpr float strokeSoundPause = 1.0f;
// The hit sound of this animation belongs to its second half.
constexpr int lateSoundAniId = 38;
constexpr float lateSoundDelay = 0.5f;
constexpr std::string_view hitSoundKey = "hitSound";
constexpr std::string_view strokeSoundKey = "strokeSound";
// The flight home, which a new touch cuts short.
constexpr int flightTag = 20;

bool leavesCopyInSlot(EGameItemType type)
{
    return type == EGameItemType_Xifaye || type == EGameItemType_Hufasu || type == EGameItemType_Ximiannai;
}

// Which targets a tool passes over without meeting them: a bottle only lathers what has no foam yet, the comb
// only rinses foam that is there, and the shower rinses face foam and leaves drops and stains where there are
// none.
bool passesOver(EGameItemType tool, const MonsterBase& monster)
{
    const bool shown = monster.getMonsterVisual();
    const EGameMonsterType type = monster.getMonster()->getMType();
    // Hufasu is not in this test, although it leaves a copy in its slot like these two, so it
    // meets targets that already show.
    if (shown && (tool == EGameItemType_Xifaye || tool == EGameItemType_Ximiannai))
        return true;
    if (!shown && tool == EGameItemType_Comb1)
        return true;
    if (tool == EGameItemType_Rinse)
    {
        // So the shower meets a face foam that shows, and a stain or drop that does not. Targets
        // of other types it meets either way.
        if (!shown && type == EGameMonsterType_FaceFoam)
            return true;
        if (shown && (type == EGameMonsterType_Stain || type == EGameMonsterType_Drop))
            return true;
    }
    return false;
}

// The picture's box on the screen; for a target without one, the point where it stands.
Rect monsterRect(const MonsterBase& monster)
{
    if (const Image* image = monster.getImage())
        return image->worldBox();
    return Rect(monster.worldPosition(), {});
}

} // namespace

ItemBase::ItemBase(EGameItemType type, Image* toolImage, Image* slotImage)
    : _toolImage(toolImage), _slotImage(slotImage), _itemType(type)
{}

ItemBase::~ItemBase()
{
    // `existing` may give null, and then there is nothing to stop. Sounds that do not loop are not
    // listed, since they end by themselves.
    if (SoundManage* sound = SoundManage::existing())
        for (const RES_SOUND_ID id : _loopingSounds)
            sound->stopSound(id);
}

bool ItemBase::init()
{
    if (!BaseControl::init())
        return false;
    _item = player().getItemList()->getItemByID(_itemType);
    if (_item)
    {
        // Collects the looping sounds once, so that stopping them later needs no further look at
        // the item.
        for (const EItemSoundType type : {EItemSoundType_Touch, EItemSoundType_Trigger, EItemSoundType_Hit})
        {
            int loop = 0;
            const int id = _item->getSoundID(type, loop);
            if (id != Item::noSound && loop != 0)
                _loopingSounds.push_back(RES_SOUND_ID(id));
        }
    }
    // A tool without a picture still counts as set up, so the other methods have to test
    // `_toolImage` before they use it.
    Image* tool = _toolImage.get();
    if (!tool)
        return true;
    // Home, in the parent's coordinates. It has to be read before anything moves the tool, and
    // `loadAnimationNode` uses it too.
    _initialPosition = tool->position();
    if (leavesCopyInSlot(_itemType) && tool->parent())
    {
        // The copy stays hidden until `ItemShowAni` puts the animation in the tool's place.
        Image* copy = clone(tool);
        copy->setPosition(tool->position());
        // The copy only shows that the bottle's place is taken; touches belong to the tool.
        copy->setTouchable(false);
        copy->setVisible(false);
        tool->parent()->addChild(copy);
        _cloneImage = copy;
    }
    loadAnimationNode();
    return true;
}

void ItemBase::loadAnimationNode()
{
    Image* tool = _toolImage.get();
    // The tool is used here without a null test because `init` has already returned if there is
    // none.
    if (!_item || _item->getAnisID().empty() || !tool->parent())
        return;
    // The hit animation chooses the file, but touch, trigger and release play on the same
    // timeline, so their names have to exist in that file as well.
    const std::optional<std::string> file = player().getFilePath(_item->getAniID(EItemAniType_Hit));
    if (!file)
        return;
    _animationNode = loadLayout(*file);
    _timeline = loadTimeline(*file);
    // The timeline runs as an action of this node, so stopping all the node's actions would stop
    // it too. That is why its flights are stopped by tag.
    _animationNode->run(_timeline.get());
    tool->parent()->addChild(_animationNode.get());
    _animationNode->setPosition(_initialPosition);
    _animationNode->setVisible(false);
    if (auto* particles = _animationNode->findChild<ParticleSystem>("Particle_1"))
        particles->setFree(true);
}

void ItemBase::onExit()
{
    stopItemSound();
    BaseControl::onExit();
}

// ---- The drag

void ItemBase::TouchBegin()
{
    Image* tool = _toolImage.get();
    if (!tool)
        return;
    const Node* parent = tool->parent();
    // Kept in the parent's coordinates, like the tool's position. Without a parent the screen
    // point is used as it is.
    _grabPoint = parent ? parent->fromWorld(tool->touch().start) : tool->touch().start;
    // A tool caught on its way home stays under the finger, and shows as it would have at home.
    if (tool->isRunning(flightTag))
    {
        // Stopping the flight also drops the call at its end, so `ItemShowImg` is called by hand
        // below. That has to happen while `_released` is still true, or it would return at once.
        tool->stopAction(flightTag);
        if (_animationNode)
            _animationNode->stopAction(flightTag);
        ItemShowImg();
    }
    moveTool(_grabPoint);
    // From here until the release, `ItemShowImg` does nothing, so the picture cannot come back
    // over the animation during the drag.
    _released = false;
    onItemTouch();
    TouchDrawBegin();
    _state = EItemState_Held;
    if (isComb(_itemType))
        if (PersonLayer* person = findPerson())
            person->playChoutoufaAni(true);
}

void ItemBase::TouchMove()
{
    Image* tool = _toolImage.get();
    if (_state == EItemState_Idle || !tool)
        return;
    const Node* parent = tool->parent();
    const Touch& touch = tool->touch();
    const Vec2 start = parent ? parent->fromWorld(touch.start) : touch.start;
    const Vec2 now = parent ? parent->fromWorld(touch.location) : touch.location;
    // The grab point plus the finger's travel: grabbed at (100, 50) and moved by (30, 10), the
    // tool goes to (130, 60).
    Vec2 position = now - (start - _grabPoint);
    CheckItemMoveRange(position);
    // The trigger box is taken from the tool where it stands now, before this move. When the
    // answer is false the tool stays there, though a paint stroke still goes on below.
    if (CheckTrigger())
        moveTool(position);
    TouchDrawMove();
}

void ItemBase::TouchEnd()
{
    flyHome();
    TouchDrawEnd();
    // A hit animation that ends after this has no effect, because the listener acts on `Hitting`
    // and `Target` alone.
    _state = EItemState_Idle;
}

void ItemBase::flyHome()
{
    onItemRelease();
    // Set before the flight starts, so that `ItemShowImg` is let through when the tool lands.
    _released = true;
    // The weak pointer covers a tool that is destroyed during the half second of flight.
    TurnPos(_initialPosition, [tool = Weak<ItemBase>(this)] {
        if (tool)
            tool->ItemShowImg();
    });
}

void ItemBase::moveTool(Vec2 position)
{
    if (Image* tool = _toolImage.get())
        tool->setPosition(position);
    if (_animationNode)
        _animationNode->setPosition(position);
}

void ItemBase::CheckItemMoveRange(Vec2& position)
{
    const Image* tool = _toolImage.get();
    // A width of zero or less means that the tool may go anywhere.
    if (!_item || !tool || _item->getMoveRect().size.width <= 0)
        return;
    Rect range = _item->getMoveRect();
    // The scale changes the size but not the origin, which is in world coordinates. With an origin
    // x of 50 and a width of 200, a tool at scale 0.5 may go from 50 to 150.
    range.size.width *= tool->scale().x;
    range.size.height *= tool->scale().y;
    const Node* parent = tool->parent();
    Vec2 world = parent ? parent->toWorld(position) : position;
    // `std::clamp` is undefined when the upper bound is below the lower one, which a negative
    // scale or height would cause. The inner `max` then pins the tool to the lower bound.
    world.x = std::clamp(world.x, range.minX(), std::max(range.minX(), range.maxX()));
    world.y = std::clamp(world.y, range.minY(), std::max(range.minY(), range.maxY()));
    position = parent ? parent->fromWorld(world) : world;
}

Rect ItemBase::triggerRect() const
{
    const Image* tool = _toolImage.get();
    if (!_item || !tool)
        return {};
    const Rect& trigger = _item->getTrigger();
    // The trigger is given in the tool's own coordinates. Converting two opposite corners makes
    // the box follow the tool's place and scale.
    return Rect::between(tool->toWorld(trigger.origin),
                         tool->toWorld(trigger.origin + trigger.size.extent()));
}

bool ItemBase::CheckTrigger()
{
    const Rect trigger = triggerRect();
    for (MonsterBase* monster : getMonsterWidgets())
    {
        // Paint targets are worked on by the `TouchDraw` methods, so they cannot block the move
        // here.
        if (isPaintTarget(*monster) || passesOver(_itemType, *monster))
            continue;
        if (!monsterRect(*monster).intersects(trigger))
            continue;
        // Set even when the target has no hits left. The search then goes on, and a later target
        // that is touched replaces it.
        _currentMonster = monster;
        const int left = monster->getDoneNum();
        // The first target with hits left ends the search, so one move triggers at most one.
        // `unlimitedHits` is compared separately, so it does not have to be a positive number.
        if (left > 0 || left == Monster::unlimitedHits)
            return onTriggerMonster();
    }
    return true;
}

bool ItemBase::onTriggerMonster()
{
    // True lets the move go on, and false would hold the tool where it is.
    return true;
}

// ---- Animations and sounds

const Ani* ItemBase::aniOf(EItemAniType type) const
{
    if (!_item)
        return nullptr;
    const int id = _item->getAniID(type);
    // Null stands both for a missing item and for an animation that is not configured, so callers
    // have one test to make.
    return id == Item::noAnimation ? nullptr : player().getAniList()->getAniByID(id);
}

bool ItemBase::playAni(EItemAniType type)
{
    const Ani* ani = aniOf(type);
    if (!ani || !_timeline)
        return false;
    _timeline->play(ani->getAniName(), false);
    return true;
}

void ItemBase::onItemTouch()
{
    // The views are swaped only when there is an animation to show; otherwise the picture stays.
    // The touch sound plays in both cases.
    if (aniOf(EItemAniType_Touch) && _timeline)
    {
        ItemShowAni();
        playAni(EItemAniType_Touch);
    }
    playItemSound(EItemSoundType_Touch);
}

void ItemBase::onItemTrigger()
{
    // With no trigger animation the tool falls back to its picture, without a sound. With one, a
    // busy timeline makes the call do nothing, so repeated triggers during a drag do not restart
    // it.
    if (!_timeline || !_item || _item->getAniID(EItemAniType_Trigger) == Item::noAnimation)
    {
        ItemShowImg();
        return;
    }
    if (!aniOf(EItemAniType_Trigger) || _timeline->isPlaying())
        return;
    playAni(EItemAniType_Trigger);
    playItemSound(EItemSoundType_Trigger);
}

void ItemBase::onItemHit()
{
    const Ani* ani = aniOf(EItemAniType_Hit);
    if (!_timeline || !_item || _item->getAniID(EItemAniType_Hit) == Item::noAnimation)
    {
        ItemShowImg();
        return;
    }
    // The touch animation, or the hit before, has to end first.
    if (!ani || _timeline->isPlaying())
        return;
    playAni(EItemAniType_Hit);
    // The delayed sound waits under a key that `stopItemSound` cancels, so letting go within that
    // half second keeps it silent.
    if (ani->getID() == lateSoundAniId)
        timers().once(hitSoundKey, lateSoundDelay, [this] { playItemSound(EItemSoundType_Hit); });
    else
        playItemSound(EItemSoundType_Hit);
}

void ItemBase::onItemRelease()
{
    // Unlike trigger and hit, this does not wait for the timeline to be free, so it takes over
    // from whatever is playing.
    playAni(EItemAniType_Release);
    stopItemSound();
}

void ItemBase::playItemSound(EItemSoundType type)
{
    if (!_item)
        return;
    int loop = 0;
    const int id = _item->getSoundID(type, loop);
    if (id != Item::noSound)
        SoundManage::instance()->playSound(RES_SOUND_ID(id), loop != 0);
}

void ItemBase::stopItemSound()
{
    timers().cancel(hitSoundKey);
    if (SoundManage* sound = SoundManage::existing())
        for (const RES_SOUND_ID id : _loopingSounds)
            sound->stopSound(id);
}

// ---- The hit chain

void ItemBase::AnimationMovementEventListener()
{
    // Keeps the tool alive to the end of this method, whatever the calls below release.
    const Ptr<ItemBase> self = this;
    if (_state == EItemState_Hitting)
    {
        if (MonsterBase* monster = _currentMonster.get())
            monster->onHitStart(this, _item ? _item->getProcessID() : EGameItemHitProcessId_Count, false);
        // Written after `onHitStart`, so it replaces any state set during that call. A further
        // animation end then finds nothing to do.
        _state = EItemState_HitDone;
        if (_animationNode && (_itemType == EGameItemType_Tiepian1 || _itemType == EGameItemType_Tiepian2 ||
                               _itemType == EGameItemType_EyePatch))
            _animationNode->setVisible(false);
    }
    else if (_state == EItemState_Target)
    {
        // Set before `onHitStart`, unlike in the branch above. Idle is also what `TargetEnd` looks
        // for before it sends the tool home.
        _state = EItemState_Idle;
        if (MonsterBase* monster = _currentMonster.get())
            monster->onHitStart(this, _item ? _item->getProcessID() : EGameItemHitProcessId_Count, true);
        notifications().post(notices::itemTargetNormal);
    }
}

void ItemBase::listenForHitEnd()
{
    const Ani* ani = aniOf(EItemAniType_Hit);
    if (!_timeline || !ani)
        return;
    // Bound to the name of the hit animation, so the end of a touch or release animation under
    // another name does not count as a hit. The weak pointer covers a timeline that outlives the
    // tool.
    _timeline->setEndCallback(ani->getAniName(), [tool = Weak<ItemBase>(this)] {
        if (tool)
            tool->AnimationMovementEventListener();
    });
}

bool ItemBase::initListening()
{
    // The qualified name runs this class's own `init` and not an override, so a derived `init` can
    // call `initListening` without calling itself again.
    if (!ItemBase::init())
        return false;
    listenForHitEnd();
    return true;
}

void ItemBase::startHit()
{
    // The state comes first, because the end of the animation is judged by it.
    _state = EItemState_Hitting;
    onItemHit();
}

void ItemBase::removeHitMonster(MonsterBase* monster)
{
    if (!monster)
        return;
    // Holds the target to the end of the method, since the calls below may drop its other owners.
    const Ptr<MonsterBase> keep = monster;
    markUsed();
    player().getMonsterList()->removeMonster(monster->getMonster());
    // Every tool that could act on it forgets it, this one last, so that none meets it again.
    for (ItemBase* tool : monster->getAttachedTools())
        if (tool != this)
            tool->dropMonster(monster);
    dropMonster(monster);
    monster->removeFromParent();
    _currentMonster = nullptr;
    // Targets are still left, so the tool stays in use. The last one to go completes it, and only
    // this tool is marked, not the others that were attached.
    if (!getMonsterWidgets().empty())
        return;
    if (_itemType == EGameItemType_FaceRoller || _itemType == EGameItemType_MagicWand)
        if (PersonLayer* person = findPerson())
            person->showClearFaceEffect();
    setItemUse(EItemUseType_Complete);
}

void ItemBase::addMonsterWidget(MonsterBase* monster)
{
    if (!monster)
        return;
    // Both sides are recorded, because `removeHitMonster` finds the other tools through the
    // target. A target added twice is listed twice, and `dropMonster` erases both entries.
    _monsters.emplace_back(monster);
    monster->attachTool(this);
}

void ItemBase::dropMonster(const MonsterBase* monster)
{
    // Also clears out entries whose target is already gone.
    std::erase_if(_monsters,
                  [monster](const Weak<MonsterBase>& held) { return !held || held.get() == monster; });
    if (_currentMonster.get() == monster)
        _currentMonster = nullptr;
}

bool ItemBase::allMonsters(const std::function<bool(const MonsterBase&)>& test) const
{
    const std::vector<MonsterBase*> monsters = getMonsterWidgets();
    // True when there are no targets, as `std::all_of` is for an empty range. Callers that need at
    // least one have to test for that.
    return std::all_of(monsters.begin(), monsters.end(),
                       [&test](const MonsterBase* monster) { return test(*monster); });
}

std::vector<MonsterBase*> ItemBase::getMonsterWidgets() const
{
    // A fresh list, so a loop over it is not upset when `_monsters` changes. Its bare pointers do
    // not keep the targets alive.
    std::vector<MonsterBase*> alive;
    for (const Weak<MonsterBase>& monster : _monsters)
        if (MonsterBase* found = monster.get())
            alive.push_back(found);
    return alive;
}

// ---- Flying home, and the two pictures

void ItemBase::TurnPos(Vec2 position, std::function<void()> callback)
{
    if (Image* tool = _toolImage.get())
    {
        // Also ends a flight from `MoveTarget`, which has no tag, together with the callback
        // waiting at its end.
        tool->stopAllActions();
        Action flight = exponentialOut(moveTo(returnSeconds, position));
        tool->run(callback ? sequence(std::move(flight), call(std::move(callback))) : std::move(flight),
                  flightTag);
    }
    // Started under the tag alone, with no `stopAllActions` before it, so that the timeline goes
    // on running on this node.
    if (_animationNode)
        _animationNode->run(exponentialOut(moveTo(returnSeconds, position)), flightTag);
}

void ItemBase::MoveTarget(std::function<void()> callback)
{
    Image* tool = _toolImage.get();
    const MonsterBase* monster = _currentMonster.get();
    // Returns without running the callback, so a caller cannot count on it when the tool or the
    // target is gone.
    if (!tool || !monster || !tool->parent())
        return;
    const Vec2 offset = _item ? _item->getConfigPos() : Vec2();
    // The offset is added after the conversion, so it counts in the coordinates of the tool's
    // parent.
    const Vec2 target = tool->parent()->fromWorld(monster->worldPosition()) + offset;
    Action flight = exponentialOut(moveTo(returnSeconds, target));
    tool->run(callback ? sequence(std::move(flight), call(std::move(callback))) : std::move(flight));
    if (_animationNode)
        _animationNode->run(exponentialOut(moveTo(returnSeconds, target)));
}

void ItemBase::ItemShowAni()
{
    if (Image* tool = _toolImage.get())
        tool->setOpacity(0);
    Image* slot = _slotImage.get();
    // With a copy, the slot stays visible and the copy fills the tool's place. Without one, the
    // slot is hidden while the animation shows.
    if (Image* copy = _cloneImage.get())
    {
        copy->setVisible(true);
        if (slot)
            slot->setVisible(true);
    }
    else if (slot)
        slot->setVisible(false);
    if (_animationNode)
        _animationNode->setVisible(true);
}

void ItemBase::ItemShowImg()
{
    // While the tool is held this returns at once, so the calls in `onItemTrigger` and `onItemHit`
    // change nothing during a drag.
    if (!_released)
        return;
    if (Image* tool = _toolImage.get())
        tool->setOpacity(255);
    if (Image* copy = _cloneImage.get())
        copy->setVisible(false);
    if (Image* slot = _slotImage.get())
        slot->setVisible(true);
    if (_animationNode)
        _animationNode->setVisible(false);
}

// ---- Paint strokes

bool ItemBase::isPaintTool() const
{
    return _item && (_item->getGraphicsType() == EGraphicsType_Brush ||
                     _item->getGraphicsType() == EGraphicsType_Eraser);
}

bool ItemBase::isPaintTarget(const MonsterBase& monster)
{
    return monster.getMonster()->getGraphicsBoardMode() != EGraphicsBoardMode_None;
}

Vec2 ItemBase::strokePoint(Vec2 finger) const
{
    const Image* tool = _toolImage.get();
    if (!_item || !tool)
        return finger;
    const Size size = tool->size();
    // Takes the finger as the tool's anchor, steps back to the corner and adds the trigger's
    // centre. For a 100 by 60 tool anchored in its middle, a finger at (300, 200) gives the corner
    // (250, 170), and a trigger centre of (80, 10) gives (330, 180).
    return finger - Vec2(size.width * tool->anchor().x, size.height * tool->anchor().y) +
           _item->getTrigger().center();
}

void ItemBase::TouchDrawBegin()
{
    const Image* tool = _toolImage.get();
    if (!isPaintTool() || !tool)
        return;
    const Vec2 point = strokePoint(tool->touch().start);
    for (MonsterBase* monster : getMonsterWidgets())
    {
        if (!isPaintTarget(*monster))
            continue;
        monster->SetBrushOrEraser(_item->getBrushOrEraser() != 0);
        monster->setisDraw(true);
        // The stroke starts from this point and not from where the one before ended.
        monster->setDrawTouchLastPos(point);
    }
}

void ItemBase::TouchDrawMove()
{
    const Image* tool = _toolImage.get();
    if (!isPaintTool() || !tool)
        return;
    markUsed();
    const Vec2 point = strokePoint(tool->touch().location);
    bool drew = false;
    // `DrawBoard` stands on the left of the `||` so that it runs for each paint target; the other
    // way round, the first success would skip the rest.
    for (MonsterBase* monster : getMonsterWidgets())
        if (isPaintTarget(*monster))
            drew = monster->DrawBoard(point) || drew;
    // At most one sound a second: drawing at 0, 0.4 and 1.1 seconds is heard at 0 and 1.1.
    if (drew && !_strokeSoundPaused)
    {
        _strokeSoundPaused = true;
        playItemSound(EItemSoundType_Trigger);
        timers().once(strokeSoundKey, strokeSoundPause, [this] { _strokeSoundPaused = false; });
    }
}

void ItemBase::TouchDrawEnd()
{
    if (!isPaintTool())
        return;
    const std::vector<MonsterBase*> monsters = getMonsterWidgets();
    for (MonsterBase* monster : monsters)
        if (isPaintTarget(*monster))
            monster->setisDraw(false);
    // The coverage test reads the whole mask back, so it runs only until the tool is complete.
    for (MonsterBase* monster : monsters)
    {
        // Tested again on each pass because the line below may just have completed the tool. One
        // target that passes is enough, and the rest are not read.
        if (getItemUse() == EItemUseType_Complete)
            break;
        if (isPaintTarget(*monster) && monster->getCurrMonsterGraphicsNotZeroPixel())
            setItemUse(EItemUseType_Complete);
    }
}

// ---- Choices, flights to a target, hooks

void ItemBase::RefreshItemAndMonsterImage(int subMenuId)
{
    const ItemSubMenu* entry = player().getItemSubMenuList()->getItemSubMenuByID(subMenuId);
    // Without an entry or a picture the tool keeps its look, but the paint targets below still get
    // the new choice.
    if (check(entry != nullptr) && entry->getSItemImage() != noPicture)
    {
        if (Image* tool = _toolImage.get())
            tool->setPicture(entry->getSItemImage());
        // The animation node has its own picture of the tool, which has to match the one shown at
        // rest.
        if (_animationNode)
            if (auto* picture = _animationNode->findBelow<Image>("Image_1"))
                picture->setPicture(entry->getSItemImage());
    }
    for (MonsterBase* monster : getMonsterWidgets())
        if (isPaintTarget(*monster))
            monster->ChangeGraphicsBoard(subMenuId, true);
}

void ItemBase::TargetBegin()
{
    _state = EItemState_Target;
    onItemHit();
}

void ItemBase::TargetMove() {}

void ItemBase::TargetEnd()
{
    // Idle means that the hit on the target has run to its end. In any other state the tool stays
    // where it is.
    if (_state == EItemState_Idle)
        flyHome();
}

void ItemBase::propUserEnd() {}

void ItemBase::setUserComplete() {}

void ItemBase::initMonsterImage(bool) {}

// ---- Small helpers

void ItemBase::setOrder(int change)
{
    setZOrder(zOrder() + change);
}

EItemUseType ItemBase::getItemUse() const
{
    return player().getItemUse(_itemType);
}

void ItemBase::setItemUse(EItemUseType use)
{
    // The use is kept with the player under the item type, not in this object, so tools of the
    // same type share it.
    player().setItemUse(_itemType, use);
}

void ItemBase::markUsed()
{
    // Moves on from `None` alone, so a tool that is already complete is not set back to used.
    if (getItemUse() == EItemUseType_None)
        setItemUse(EItemUseType_Used);
}

PersonLayer* ItemBase::findPerson()
{
    // Gives null when the form is not there or is of another type, so callers test it before use.
    return dynamic_cast<PersonLayer*>(UIManager::instance()->findForm(WINDOW_ID_PERSON));
}
