/*
 * A Rinse hit fades a hidden stain in, and a Fade hit wipes a shown one. The visual flag decides
 * which hit counts, so rinsing a stain that already shows changes nothing. When the wipe is
 * accepted, the Wipe item is marked complete for the player.
 */
#include "Classes/GUI/Game/Monster/MonsterShuizi.h"

#include "Classes/Entity/EntityMgr.h"
#include "Engine/Action/Actions.h"

using namespace engine;

namespace
{

constexpr float fadeSeconds = 0.5f;

} // namespace

MonsterShuizi* MonsterShuizi::createInst(const Monster* record)
{
    return create<MonsterShuizi>(record);
}

bool MonsterShuizi::init()
{
    return MonsterBase::init();
}

void MonsterShuizi::onHitStart(ItemBase* tool, EGameItemHitProcessId id, bool fromTarget)
{
    if (!takeHit(tool, fromTarget))
        return;
    Image* image = getImage();
    if (id == EGameItemHitProcessId_Rinse && !getMonsterVisual())
    {
        // Set before the fade-in ends, so the flag already lets a towel hit through while the
        // stain is half visible.
        setMonsterVisual(true);
        image->setVisible(true);
        image->setOpacity(0);
        image->run(fadeIn(fadeSeconds));
    }
    else if (id == EGameItemHitProcessId_Fade && getMonsterVisual())
    {
        // Wiping a stain away is what the towel is for.
        if (wipe([this] { RefreshMonster(); }))
            player().setItemUse(EGameItemType_Wipe, EItemUseType_Complete);
    }
}

void MonsterShuizi::RefreshMonster()
{
    setMonsterVisual(false);
    hidePicture();
}

// Clears the stain at once, without a wipe animation and without touching the item's use.
void MonsterShuizi::initMonsterStatus()
{
    RefreshMonster();
}
