/*
 * Sticks a patch on a target that shows none yet, then grows a fresh patch in the tool's home
 * place. Meeting such a target starts the hit; lifting the finger judges completion and either
 * restores the tool image at once or first plays a miss, in which the patch drifts off and fades.
 * Both ways end in ItemShowImg, which undoes what the miss changed. A sub-menu choice changes the
 * picture of the tool, its targets and the held copy together.
 */
#include "Classes/GUI/Game/Item/ItemTiepian.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"
#include "Engine/Action/Actions.h"
#include "Engine/Core/Log.h"

using namespace engine;

namespace
{

constexpr float missSeconds = 0.5f;
// This is relative to where the patch is let go: from (300, 400) it fades out on the way to (300,
// 300).
constexpr Vec2 missOffset{0, -100};
constexpr float growSeconds = 0.5f;
// The held patch is drawn larger, as if it were nearer.
constexpr float heldScale = 1.5f;
// The miss of the animated copy. Its timeline runs beside it and must not be stopped with it.
constexpr int missTag = 21;

} // namespace

ItemTiepian* ItemTiepian::createInst(EGameItemType type, Image* toolImage, Image* slotImage)
{
    return create<ItemTiepian>(type, toolImage, slotImage);
}

bool ItemTiepian::init()
{
    // The base loads the animated copy, so it can be scaled only after this.
    if (!ItemBase::init())
        return false;
    if (Node* animation = getAnimationNode())
        animation->setScale(heldScale);
    listenForHitEnd();
    return true;
}

bool ItemTiepian::onTriggerMonster()
{
    const MonsterBase* monster = getCurrentMonster();
    // A target that already shows a patch takes no second one.
    if (monster && monster->getMonsterVisual())
        return false;
    startHit();
    markUsed();
    return false;
}

void ItemTiepian::TouchEnd()
{
    if (getItemUse() != EItemUseType_Complete && allMonsters([](const MonsterBase& monster) {
            return monster.getMonsterStatus() != EMonsterStatus_Initial;
        }))
        setItemUse(EItemUseType_Complete);
    onItemRelease();
    // This must come before ItemShowImg, which does nothing while the flag is unset.
    setReleased(true);
    const EItemState state = getState();
    // A hit that is running or done has used the patch, so no miss is played.
    if (state == EItemState_Hitting || state == EItemState_HitDone)
        ItemShowImg();
    else
        ShowDisappearAni(missOffset, [tool = Weak<ItemTiepian>(this)] {
            if (tool)
                tool->ItemShowImg();
        });
    setState(EItemState_Idle);
}

void ItemTiepian::ShowDisappearAni(Vec2 offset, std::function<void()> callback)
{
    playItemSound(EItemSoundType_Extra);
    if (Image* tool = getToolImage())
    {
        tool->stopAllActions();
        // The patch cannot be grabbed during the miss. ItemShowImg enables it again, so the
        // callback has to lead there.
        tool->setEnabled(false);
        Action miss = spawn(moveBy(missSeconds, offset), fadeOut(missSeconds));
        // The callback hangs on the tool image's action alone, so it runs once, and not at all
        // without that image.
        tool->run(callback ? sequence(std::move(miss), call(std::move(callback))) : std::move(miss));
    }
    if (Node* animation = getAnimationNode())
        animation->run(spawn(moveBy(missSeconds, offset), fadeOut(missSeconds)), missTag);
}

void ItemTiepian::ItemShowImg()
{
    if (!isReleased())
        return;
    if (Image* tool = getToolImage())
    {
        // An unfinished miss would go on moving and fading the image after the reset below.
        tool->stopAllActions();
        tool->setEnabled(true);
        tool->setPosition(getInitialPos());
        tool->setOpacity(255);
        tool->setScale(0.0f);
        tool->run(scaleTo(growSeconds, 1.0f));
    }
    if (Image* slot = getSlotImage())
        slot->setVisible(false);
    if (Node* animation = getAnimationNode())
    {
        animation->stopAction(missTag);
        // The miss leaves the copy transparent and out of place, so both are restored for the next
        // drag.
        animation->setOpacity(255);
        animation->setPosition(getInitialPos());
        animation->setVisible(false);
    }
}

void ItemTiepian::RefreshItemAndMonsterImage(int subMenuId)
{
    const ItemSubMenu* entry = player().getItemSubMenuList()->getItemSubMenuByID(subMenuId);
    if (!check(entry != nullptr))
        return;
    // The tool image takes the entry's icon, while the held copy below takes its full image.
    if (Image* tool = getToolImage())
        tool->setPicture(entry->getSIcon());
    for (MonsterBase* monster : getMonsterWidgets())
        if (!isPaintTarget(*monster))
            monster->ChangeMonsterImage(subMenuId);
    if (Node* animation = getAnimationNode())
        if (auto* picture = animation->findBelow<Image>("Image_1"))
            picture->setPicture(entry->getSImage());
}
