#include "Classes/GUI/Form/Room/MakeupForm.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Room/PersonLayer.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/SoundManage.h"
#include "Engine/Widget/Button.h"

using namespace engine;

namespace
{

constexpr const char* layoutFile = "makeup.csb";

} // namespace

MakeupForm* MakeupForm::createInst()
{
    return create<MakeupForm>();
}

MakeupForm::MakeupForm() : PagedRoomForm(WINDOW_ID_MAKEUP) {}

MakeupForm::~MakeupForm() = default;

void MakeupForm::onEnter()
{
    GameForm::onEnter();
}

bool MakeupForm::init()
{
    if (!GameForm::init())
        return false;
    Player& visit = player();
    if (visit.getifchaping())
        visit.setifchaping(false);
    buildLayout(layoutFile, pageCount);
    buildTools(_toolList);
    _hud->setToDressBtnVisible(visit.getisUnlockDress());
    KivSDK::instance()->showBannerAD();
    return true;
}

void MakeupForm::RightBtnCallBackFunc()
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
        ++_currentPage;
        slideBar(-pageWidth);
        break;
    }
    afterTurn();
}

void MakeupForm::LeftBtnCallBackFunc()
{
    setSubMenuStatus(false);
    switch (_currentPage)
    {
    case finishedPage:
        return;
    case 0:
        break;
    case 1:
        _hud->setLeftBtnVisible(false);
        [[fallthrough]];
    default:
        --_currentPage;
        slideBar(pageWidth);
        break;
    }
    afterTurn();
}

void MakeupForm::afterTurn()
{
    // Unlike the spa, what she was given stays on her.
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_CHONGTIAN);
    refreshPaopaoStatus();
}

void MakeupForm::TurnToJiesuanFormFuc()
{
    // The hidden room hears the dress-up room's hand-over too.
    Player& visit = player();
    if (visit.getCurrRoomType() != EGameRoom_Makeup)
        return;
    _currentPage = finishedPage;
    _root->setVisible(false);
    _hud->setToMakeupBtnVisible(false);
    _hud->setLeftBtnVisible(false);
    _hud->setRightBtnVisible(false);
    visit.setisUnlockDress(true);
    visit.saveRoomLockStatus();
    ShowJiesuanForm();
    refreshPaopaoStatus();
}

void MakeupForm::rest()
{
    _root->setVisible(true);
    _currentPage = 0;
    _hud->setRightBtnVisible(true);
    _hud->setSettingBtnVisible(true);
    _hud->setPanelPosVisible(true);
    if (_photoButton)
        _photoButton->setVisible(false);
    placeToolBar();
    // The finished go's tools leave with it, so that touches and targets reach only the new ones.
    buildTools(_toolList);
    if (auto* girl = dynamic_cast<PersonLayer*>(UIManager::instance()->findForm(WINDOW_ID_PERSON)))
        girl->addMonstersToPerson(player().getCurrRoomType());
    refreshPaopaoStatus();
}
