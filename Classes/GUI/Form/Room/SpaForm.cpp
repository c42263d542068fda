/*
 * Runs the spa's tool bar: it builds the pages and tools, and decides which care targets start
 * again when a page is left or turned. Leaving a page resets the dryer's or the tie's target
 * pictures by direction, and after a turn the targets of the spa's tools get their starting status
 * back. Finishing the spa parks it on a page past the tool bar and unlocks the make-up room.
 */
#include "Classes/GUI/Form/Room/SpaForm.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Game/Item/ItemBase.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/SoundManage.h"
#include "Engine/Widget/Image.h"

using namespace engine;

namespace
{

constexpr const char* layoutFile = "spa.csb";

} // namespace

SpaForm* SpaForm::createInst()
{
    return create<SpaForm>();
}

SpaForm::SpaForm() : PagedRoomForm(WINDOW_ID_SPA)
{
    // Slot k holds tool id k, so the ids run from 0 to 19 and also serve as indexes into `_items`.
    for (int k = 0; k < toolCount; ++k)
        _toolList[k] = k;
}

SpaForm::~SpaForm() = default;

void SpaForm::onEnter()
{
    GameForm::onEnter();
}

bool SpaForm::init()
{
    if (!GameForm::init())
        return false;
    KivSDK::instance()->showPopAD();
    buildLayout(layoutFile, pageCount);
    buildTools(_toolList);
    _shampooBottle = _toolBarPanel->findChild<Image>("Image_xifa_yeti");
    _conditionerBottle = _toolBarPanel->findChild<Image>("Image_hufasu_yeti");
    _faceWashBottle = _toolBarPanel->findChild<Image>("Image_ximiannai_yeti");
    KivSDK::instance()->showBannerAD();
    return true;
}

void SpaForm::leavingPage(int page, bool rightwards)
{
    // The hair dryer's and the hair tie's targets start again for a visit to their page.
    ItemBase* dryer = _items[EGameItemType_Chuifengji];
    ItemBase* tie = _items[EGameItemType_Hair];
    if (rightwards)
    {
        if (page == 1 && dryer)
            dryer->initMonsterImage(false);
        if (page == 2 && tie)
            tie->initMonsterImage(false);
        return;
    }
    // Going the other way, page 2 resets both tools but page 3 the dryer alone, with both flags in
    // turn; pages without a case leave the pictures as they are.
    if (page == 2)
    {
        if (dryer)
            dryer->initMonsterImage(true);
        if (tie)
            tie->initMonsterImage(true);
    }
    else if (page == 3 && dryer)
    {
        dryer->initMonsterImage(true);
        dryer->initMonsterImage(false);
    }
}

void SpaForm::afterTurn()
{
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_CHONGTIAN);
    initMonsterStatus();
    refreshPaopaoStatus();
}

void SpaForm::initMonsterStatus()
{
    // Tools that were not built and empty target entries are passed over.
    for (int id : _toolList)
        if (ItemBase* item = _items[id])
            for (MonsterBase* target : item->getMonsterWidgets())
                if (target)
                    target->initMonsterStatus();
}

void SpaForm::TurnToJiesuanFormFuc()
{
    _currentPage = finishedPage;
    _root->setVisible(false);
    _hud->setLeftBtnVisible(false);
    _hud->setRightBtnVisible(false);
    Player& progress = player();
    // The unlock is stored before the result screen shows, so it doesn't depend on what the player
    // does there.
    progress.setisUnlockMakeup(true);
    progress.saveRoomLockStatus();
    ShowJiesuanForm();
}
