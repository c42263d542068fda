/*
 * Keeps a drop cycling until a blow-dry hit ends it. RefreshMonster(true) pops the drop in for 1
 * s, ShowAutoDisappear() lets it run down for 2 s, and its last step calls RefreshMonster(true)
 * again. A hit stops the loop through RefreshMonster(false) and plays a splash in its place.
 */
#include "Classes/GUI/Game/Monster/MonsterChuifengji.h"

#include "Engine/Action/Actions.h"
#include "Engine/Animation/Skeleton.h"

using namespace engine;

namespace
{

constexpr float runSeconds = 2.0f;
constexpr Vec2 runOffset{0, -20};
constexpr const char* splashRig = "res/spa/shuidi.json";
constexpr const char* splashSheet = "res/spa/shuidi.atlas";
constexpr const char* splashAnimation = "animation";

} // namespace

MonsterChuifengji* MonsterChuifengji::createInst(const Monster* record)
{
    return create<MonsterChuifengji>(record);
}

bool MonsterChuifengji::init()
{
    return MonsterBase::init();
}

void MonsterChuifengji::RefreshMonster(bool on)
{
    setMonsterVisual(on);
    Image* image = getImage();
    if (!image)
        return;
    // Each run moves the drop 20 down, so without this reset it would start lower every cycle.
    resetPosition();
    image->setVisible(on);
    image->setScale(1.0f);
    image->setOpacity(255);
    if (!on)
    {
        // Ends the loop: a pending callback would otherwise bring the drop back.
        image->stopAllActions();
        return;
    }
    image->setScale(0.0f);
    image->run(sequence(popIn(), call([this] { ShowAutoDisappear(); })));
}

void MonsterChuifengji::ShowAutoDisappear()
{
    Image* image = getImage();
    if (!image || isBlocked())
        return;
    image->run(sequence(fadeAway(runSeconds, runOffset), call([this] { RefreshMonster(true); })),
               blockingActionTag);
}

void MonsterChuifengji::onHitStart(ItemBase* tool, EGameItemHitProcessId id, bool fromTarget)
{
    if (!takeHit(tool, fromTarget) || id != EGameItemHitProcessId_BlowDry || !getMonsterVisual())
        return;
    // Also clears the visual flag, so further hits are ignored until the drop is shown again.
    RefreshMonster(false);
    ShowAction();
    setMonsterStatus(EMonsterStatus_Reacted);
}

void MonsterChuifengji::ShowAction()
{
    auto* splash = create<Skeleton>(splashRig, splashSheet, 1.0f);
    splash->setEndCallback([splash](const std::string&) { splash->removeFromParent(); });
    splash->play(splashAnimation, false);
    addChild(splash);
}
