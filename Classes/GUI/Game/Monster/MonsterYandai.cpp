/*
 * An EyePatch hit shows a patch picture that init has prepared, hidden, as a child of the eye
 * bag's picture. Five seconds later onHitComplete ends the target.
 */
#include "Classes/GUI/Game/Monster/MonsterYandai.h"

#include "Engine/Action/Actions.h"

using namespace engine;

namespace
{

constexpr float patchSeconds = 5.0f;
// Where the patch sits on the eye bag, from its middle.
constexpr Vec2 patchOffset{6, -11};

} // namespace

MonsterYandai* MonsterYandai::createInst(const Monster* record)
{
    return create<MonsterYandai>(record);
}

bool MonsterYandai::init()
{
    if (!MonsterBase::init())
        return false;
    Image* image = getImage();
    // An eye bag without a picture still counts as built; _patch then stays null.
    if (!image)
        return true;
    if (getMonster()->getMFlag() == 1)
        image->setMirrored(true);
    _patch = create<Image>(Picture(patchPicture));
    // For a picture of 100 by 60 the middle is (50, 30), so the patch sits at (56, 19).
    _patch->setPosition(image->size().center() + patchOffset);
    _patch->setVisible(false);
    image->addChild(_patch);
    return true;
}

void MonsterYandai::onHitStart(ItemBase* tool, EGameItemHitProcessId id, bool fromTarget)
{
    if (!takeHit(tool, fromTarget) || id != EGameItemHitProcessId_EyePatch || _patched)
        return;
    countHit();
    // Set at once and not cleared in this class, so further hits during the wait neither count nor
    // start a second timer.
    _patched = true;
    if (_patch)
        _patch->setVisible(true);
    getImage()->run(sequence(delay(patchSeconds), call([this] { onHitComplete(); })));
}
