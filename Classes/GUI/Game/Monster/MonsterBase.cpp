/*
 * Gives a target its picture, its count of hits and the generic reactions to a tool. A hit enters
 * at onHitStart(), which stores the tool, takes one off the count and runs an animation on the
 * picture, in most cases under the blocking tag. That animation ends in onHitComplete(), which
 * hides the picture and makes the tool let go once the count is used up. Kinds with their own
 * reaction override onHitStart() and build it from the protected helpers; the painting and
 * picture-changing methods are empty here.
 */
#include "Classes/GUI/Game/Monster/MonsterBase.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Game/Item/ItemBase.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Animation/ParticleSystem.h"

#include <cmath>

using namespace engine;

namespace
{

constexpr float hitSeconds = 0.5f;
constexpr float slideSeconds = 0.25f;
constexpr Vec2 dropOffset{0, -150};
constexpr Vec2 slideOffset{-80, 0};
constexpr float completeDelay = 0.5f;
constexpr float twinkleSeconds = 1.0f;
constexpr float popSeconds = 0.5f;

} // namespace

MonsterBase::MonsterBase(const Monster* record) : _record(record), _remaining(record->getDoneNum()) {}

MonsterBase::~MonsterBase() = default;

bool MonsterBase::init()
{
    if (!BaseControl::init())
        return false;
    // A record without a picture still makes a valid target, but _image stays null and takeHit()
    // then refuses its hits.
    if (_record->getDefaultPic() != noPicture)
    {
        _image = make<Image>(Picture(_record->getDefaultPic()));
        addChild(_image.get());
        _image->setVisible(_record->getMVisible());
        _image->setRotation(float(_record->getMRotation()));
        _image->setScale(recordScale());
        setSize(_image->size());
    }
    return true;
}

bool MonsterBase::takeHit(ItemBase* tool, bool fromTarget)
{
    if (!_image)
        return false;
    // Stored even for a hit that the caller goes on to ignore, since the delayed steps later
    // report to whichever tool came last.
    _tool = tool;
    _fromTarget = fromTarget;
    return tool != nullptr;
}

bool MonsterBase::isBlocked() const
{
    return _image && _image->isRunning(blockingActionTag);
}

bool MonsterBase::isGuarded() const
{
    // An animation that is still running refuses the hit, and so does a count that one has already used up.
    return isBlocked();
}

void MonsterBase::onHitStart(ItemBase* tool, EGameItemHitProcessId id, bool fromTarget)
{
    if (!takeHit(tool, fromTarget))
        return;
    const auto finish = [this] { onHitComplete(); };
    switch (id)
    {
    case EGameItemHitProcessId_Complete:
        _image->run(call([this] { onComplete(); }));
        return;
    case EGameItemHitProcessId_Count:
        // No blocking tag here, so hits in quick succession are all counted; those after zero do
        // nothing.
        if (countHit() >= 0)
            _image->run(call(finish));
        return;
    case EGameItemHitProcessId_Shrink:
    case EGameItemHitProcessId_Fade:
    case EGameItemHitProcessId_Drop:
    case EGameItemHitProcessId_SlideAway:
        break;
    // Ways of hitting that only certain kinds handle, such as Lather or Squeeze, leave before the
    // count is touched.
    default:
        return;
    }
    // The guard must come before countHit(), or a hit refused during an animation would still use
    // up one of the count.
    if (isGuarded())
        return;
    const int left = countHit();
    if (left < 0)
        return;
    // The share of the hits still to come, as an absolute scale or opacity; a count of 0 leaves nothing.
    const float share = _record->getDoneNum() > 0 ? float(left) / float(_record->getDoneNum()) : 0.0f;
    // With a count of 4 the first hit leaves 3: Shrink goes to scale 0.75 and Fade to opacity 191.
    // Drop moves by the same offset at each hit, whatever the share.
    switch (id)
    {
    case EGameItemHitProcessId_Shrink:
        _image->run(sequence(scaleTo(hitSeconds, share), call(finish)), blockingActionTag);
        break;
    case EGameItemHitProcessId_Fade:
        _image->run(sequence(fadeTo(hitSeconds, remainingOpacity()), call(finish)), blockingActionTag);
        break;
    case EGameItemHitProcessId_Drop:
        _image->run(sequence(exponentialIn(moveBy(hitSeconds, dropOffset)), call(finish)), blockingActionTag);
        break;
    default:
        // Sliding away waits for the last hit; the ones before it change nothing that can be seen.
        if (left == 0)
            _image->run(
                sequence(spawn(moveBy(slideSeconds, slideOffset), scaleTo(slideSeconds, 0.0f)), call(finish)),
                blockingActionTag);
        break;
    }
}

// Reads the count as it stands when the animation ends, so a target that needs more hits stays
// visible and with its tool.
void MonsterBase::onHitComplete()
{
    if (_remaining > 0)
        return;
    if (_image)
        _image->setVisible(false);
    // The tool lets go of this target on the next step, not in the middle of the hit.
    run(call([target = Weak<MonsterBase>(this)] {
        // Target and tool are both held weakly, as either may be gone by the time this step runs.
        if (target)
            if (ItemBase* tool = target->_tool.get())
                tool->removeHitMonster(target.get());
    }));
    if (_fromTarget)
        if (ItemBase* tool = _tool.get())
            tool->TargetEnd();
}

void MonsterBase::onComplete()
{
    if (_image)
        _image->setVisible(false);
    // The picture vanishes at once, but the tool is completed half a second later, and only if
    // target and tool both still exist.
    run(sequence(delay(completeDelay), call([target = Weak<MonsterBase>(this)] {
                     if (!target)
                         return;
                     ItemBase* tool = target->_tool.get();
                     if (!tool)
                         return;
                     // Completion is recorded before the drag ends. A tool without an item skips
                     // the record but still gets TouchEnd().
                     if (tool->getItem())
                         player().setItemUse(tool->getItem()->getID(), EItemUseType_Complete);
                     tool->TouchEnd();
                 })));
}

bool MonsterBase::DrawBoard(const Vec2&)
{
    return false;
}

void MonsterBase::SetBrushOrEraser(bool) {}

void MonsterBase::ChangeGraphicsBoard(int, bool) {}

void MonsterBase::ChangeMonsterImage(int) {}

void MonsterBase::initMonsterStatus() {}

bool MonsterBase::getCurrMonsterGraphicsNotZeroPixel()
{
    return false;
}

void MonsterBase::RefreshMonster(bool) {}

void MonsterBase::attachTool(ItemBase* tool)
{
    if (tool)
        _attachedTools.emplace_back(tool);
}

// Destroyed tools are left out of the answer but keep their entry in the list; a tool attached
// twice is answered twice.
std::vector<ItemBase*> MonsterBase::getAttachedTools() const
{
    std::vector<ItemBase*> alive;
    for (const Weak<ItemBase>& tool : _attachedTools)
        if (ItemBase* found = tool.get())
            alive.push_back(found);
    return alive;
}

// The record holds the scale in tenths: 10 is full size and 15 gives 1.5.
float MonsterBase::recordScale() const
{
    return float(_record->getMScale()) / 10.0f;
}

// Grows from whatever scale the picture has, so callers set 0 first. It ends at 1.0, not at
// recordScale().
Action MonsterBase::popIn() const
{
    constexpr float overshoot = 1.2f;
    return sequence(scaleTo(popSeconds, overshoot), scaleTo(popSeconds, 1.0f));
}

// The move is relative and leaves the picture displaced and transparent; callers restore both
// before showing it again.
Action MonsterBase::fadeAway(float seconds, Vec2 offset)
{
    return spawn(fadeOut(seconds), moveBy(seconds, offset));
}

// Rounds down: 3 hits left of 4 give 191, and 1 of 2 gives 127.
int MonsterBase::remainingOpacity() const
{
    const int all = _record->getDoneNum();
    return all > 0 ? int(float(_remaining) / float(all) * 255.0f) : 0;
}

void MonsterBase::resetPosition()
{
    if (_image)
        _image->setPosition({});
}

// Lathering foam again sets only visibility, scale and order, so position and opacity have to be
// restored here.
void MonsterBase::hidePicture()
{
    resetPosition();
    if (_image)
    {
        _image->setVisible(false);
        _image->setOpacity(255);
    }
}

bool MonsterBase::wipe(std::function<void()> afterwards)
{
    if (!_image || isGuarded())
        return false;
    // With a count of 2 the first wipe fades to 127 and answers false; the second fades to 0,
    // calls afterwards and answers true. A count that starts at 0 makes the first wipe the last.
    if (countHit() > 0)
    {
        _image->run(fadeTo(hitSeconds, remainingOpacity()), blockingActionTag);
        return false;
    }
    _image->run(sequence(fadeTo(hitSeconds, 0), call(std::move(afterwards))), blockingActionTag);
    return true;
}

// ---- Effects

void MonsterBase::runTwinkle(bool on)
{
    if (!_image)
        return;
    if (on)
    {
        _image->setVisible(true);
        // Runs without the blocking tag, so the glow does not make the target refuse hits.
        _image->run(forever(sequence(fadeOut(twinkleSeconds), fadeIn(twinkleSeconds))));
        return;
    }
    // This ends every action on the picture, a running hit animation included, not just the glow.
    _image->stopAllActions();
    _image->setVisible(false);
}

void MonsterBase::runParticle(bool on)
{
    if (_particleNode)
        _particleNode->setVisible(on);
}

void MonsterBase::removeParticle()
{
    if (_particleNode)
        _particleNode->removeFromParent();
    _particleNode = nullptr;
}

void MonsterBase::runAnimation(bool on)
{
    if (!_animationNode)
        return;
    _animationNode->setVisible(on);
    if (!on)
    {
        _animationNode->stop();
        return;
    }
    const std::optional<std::string> name = player().getAnimationName(_record->getMAniID());
    // A repeated call does not restart an animation that is already playing. Without a name for
    // the record the node is shown but nothing is started.
    if (name && !_animationNode->isPlaying())
        _animationNode->play(*name);
}
