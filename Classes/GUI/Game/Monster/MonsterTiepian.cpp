/*
 * A StickPatch hit shows the patch and turns its touch on; a touch, a new choice of patch or a
 * status reset peels it off again. All peels run through ShowDisappearAni, and its callback brings
 * the spot back to the hidden state that accepts the next patch.
 */
#include "Classes/GUI/Game/Monster/MonsterTiepian.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/Platform/SoundManage.h"
#include "Engine/Action/Actions.h"
#include "Engine/Core/Log.h"

using namespace engine;

namespace
{

constexpr float peelSeconds = 0.5f;
constexpr Vec2 peelOffset{0, -100};

} // namespace

MonsterTiepian* MonsterTiepian::createInst(const Monster* record)
{
    return create<MonsterTiepian>(record);
}

bool MonsterTiepian::init()
{
    if (!MonsterBase::init())
        return false;
    setMonsterVisual(false);
    if (Image* image = getImage())
    {
        // Only a stuck patch takes touches: one touch peels it off.
        image->setTouchable(false);
        image->onTouch([this](Widget&, TouchPhase phase) {
            if (phase != TouchPhase::Began)
                return;
            SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIAOLUO);
            ShowDisappearAni(peelOffset, [this] { RefreshMonster(); });
        });
    }
    return true;
}

void MonsterTiepian::onHitStart(ItemBase* tool, EGameItemHitProcessId id, bool fromTarget)
{
    // takeHit stands first, so it runs for hits of other kinds too. The visual flag stays true
    // until a peel has ended, so no new patch sticks during the half second of peeling.
    if (!takeHit(tool, fromTarget) || id != EGameItemHitProcessId_StickPatch || getMonsterVisual())
        return;
    setMonsterVisual(true);
    getImage()->setVisible(true);
    getImage()->setTouchable(true);
    setMonsterStatus(EMonsterStatus_Reacted);
}

void MonsterTiepian::ChangeMonsterImage(int subMenuId)
{
    // Kept in a member because the picture is loaded only after the peel. If 3 and then 5 are
    // chosen within that half second, the second peel replaces the first and its callback loads 5.
    _subMenuId = subMenuId;
    if (getMonsterVisual())
        ShowDisappearAni(peelOffset, [this] { changeMonsterAfter(); });
    else
        changeMonsterAfter();
}

void MonsterTiepian::changeMonsterAfter()
{
    const ItemSubMenu* entry = player().getItemSubMenuList()->getItemSubMenuByID(_subMenuId);
    // An id without an entry keeps the earlier picture; the spot is still reset below.
    if (check(entry != nullptr) && getImage())
        getImage()->setPicture(entry->getSImage());
    RefreshMonster();
}

// Without a picture this returns early and the callback does not run.
void MonsterTiepian::ShowDisappearAni(Vec2 offset, std::function<void()> callback)
{
    Image* image = getImage();
    if (!image)
        return;
    // Drops a peel that is under way together with its callback, so only the latest callback runs.
    image->stopAllActions();
    // Touch goes off before the slide, so a second tap cannot start the peel again.
    image->setTouchable(false);
    Action peel = spawn(moveBy(peelSeconds, offset), fadeOut(peelSeconds));
    image->run(callback ? sequence(std::move(peel), call(std::move(callback))) : std::move(peel));
}

void MonsterTiepian::RefreshMonster()
{
    hidePicture();
    setMonsterVisual(false);
}

void MonsterTiepian::initMonsterStatus()
{
    // With no patch stuck there is nothing to peel, and the picture stays as it is.
    if (getMonsterVisual())
        ShowDisappearAni(peelOffset, [this] { RefreshMonster(); });
}
