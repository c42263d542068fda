#include "Classes/GUI/Form/Room/MakeupForm.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Room/PersonLayer.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/Platform/KivSDK.h"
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
