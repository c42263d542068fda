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

void SpaForm::RightBtnCallBackFunc()
{
    setSubMenuStatus(false);
    switch (_currentPage)
    {
    case finishedPage:
        return;
    case pageCount - 1:
        openWellDone();
        break;
    case 0:
        _hud->setLeftBtnVisible(true);
        [[fallthrough]];
    default:
        // The hair dryer's and the hair tie's targets start again for a visit to their page.
        if (_currentPage == 1 && _items[EGameItemType_Chuifengji])
            _items[EGameItemType_Chuifengji]->initMonsterImage(false);
        if (_currentPage == 2 && _items[EGameItemType_Hair])
            _items[EGameItemType_Hair]->initMonsterImage(false);
        ++_currentPage;
        slideBar(-pageWidth);
        break;
    }
    afterTurn();
}

void SpaForm::LeftBtnCallBackFunc()
{
    setSubMenuStatus(false);
    ItemBase* dryer = _items[EGameItemType_Chuifengji];
    ItemBase* tie = _items[EGameItemType_Hair];
    switch (_currentPage)
    {
    case finishedPage:
        return;
    case 0:
        break;
    case 1:
        _hud->setLeftBtnVisible(false);
        --_currentPage;
        slideBar(pageWidth);
        break;
    case 2:
        if (dryer)
            dryer->initMonsterImage(true);
        if (tie)
            tie->initMonsterImage(true);
        --_currentPage;
        slideBar(pageWidth);
        break;
    case 3:
        if (dryer)
        {
            dryer->initMonsterImage(true);
            dryer->initMonsterImage(false);
        }
        --_currentPage;
        slideBar(pageWidth);
        break;
    default:
        --_currentPage;
        slideBar(pageWidth);
        break;
    }
    afterTurn();
}

void SpaForm::afterTurn()
{
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_CHONGTIAN);
    initMonsterStatus();
    refreshPaopaoStatus();
}

void SpaForm::initMonsterStatus()
{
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
    progress.setisUnlockMakeup(true);
    progress.saveRoomLockStatus();
    ShowJiesuanForm();
}
