#include "Classes/GUI/Form/Room/SpaForm.h"

#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Popup/WellDoneForm.h"
#include "Classes/GUI/Form/Room/BgForm.h"
#include "Classes/GUI/Game/Item/ItemFactory.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Engine/Action/Actions.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Panel.h"
#include "Engine/Widget/ScrollView.h"

#include <string>

using namespace engine;

namespace
{

constexpr const char* layoutFile = "spa.csb";
constexpr const char* firstPageDot = "res/common/common_daojulan_xia_yeshu01.png";
constexpr const char* otherPageDot = "res/common/common_daojulan_xia_yeshu02.png";
/// The result backdrop of the spa.
constexpr int jiesuanPanel = 1;

std::string numbered(const char* prefix, int n)
{
    return prefix + std::to_string(n);
}

} // namespace

SpaForm* SpaForm::createInst()
{
    return create<SpaForm>();
}

SpaForm::SpaForm() : GameForm(WINDOW_ID_SPA)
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
    _root = addLayout(layoutFile);

    _menuBgPanel = stretchToScreen(placeOnScreen(_root->child<Panel>("Panel_menu_bg")));

    _toolBarPanel = _root->child<Panel>("Panel_daojulan");
    _toolBarPanel->setPosition(
        Vec2((_windowSize.width - pageWidth) * 0.5f, _toolBarPanel->position().y * KIV_SCALE_Y));
    buildTools();
    buildPageDots();
    _shampooBottle = _toolBarPanel->findChild<Image>("Image_xifa_yeti");
    _conditionerBottle = _toolBarPanel->findChild<Image>("Image_hufasu_yeti");
    _faceWashBottle = _toolBarPanel->findChild<Image>("Image_ximiannai_yeti");
    buildSubMenu();
    listenForSwipes();
    KivSDK::instance()->showBannerAD();
    return true;
}

void SpaForm::buildTools()
{
    for (int k = 0; k < toolCount; ++k)
    {
        const int id = _toolList[k];
        auto* tool = _toolBarPanel->child<Image>(numbered("Image_", k + 1));
        auto* slot = _toolBarPanel->child<Image>(numbered("Image_di_", k + 1));
        ItemBase* item = ItemFactory::instance()->Create(EGameItemType(id), tool, slot);
        setItem(id, item);
        tool->setTag(id);
        tool->onTouch([this](Widget& sender, TouchPhase phase) {
            // A tool may end the room's work; the room must outlive its own handler.
            const Ptr<SpaForm> self(this);
            onItemTouchListener(sender, phase);
        });
        addChild(item);
    }
}

void SpaForm::buildPageDots()
{
    _pageDotsPanel = placeOnScreen(_root->child<Panel>("Panel_star"));
    _pageCount = pageCount;
    for (int j = 0; j < pageCount; ++j)
    {
        auto* dot = _pageDotsPanel->child<Image>(numbered("Image_", j + 1));
        dot->setPicture(Picture(j == _currentPage ? firstPageDot : otherPageDot));
        dot->setTag(j);
    }
}

void SpaForm::buildSubMenu()
{
    _subMenuPanel = _root->child<Panel>("Panel_submenu_bg");
    _subMenuList = _subMenuPanel->child<ScrollView>("ScrollView_submenu");
    placeOnScreen(_subMenuPanel);
    _subMenuPanel->below("Image_templete")->setVisible(false);
    _subMenuPanel->setVisible(false);
}

void SpaForm::listenForSwipes()
{
    TouchListener swipe;
    swipe.onBegan = [this](const Touch& touch) { return onTouchBeginListener(touch); };
    swipe.onMoved = [this](const Touch& touch) { onTouchMoveListener(touch); };
    swipe.onEnded = [this](const Touch& touch) { onTouchEndListener(touch); };
    // A touch that a tool takes is its drag, and turns no page.
    _toolBarPanel->addTouchListener(std::move(swipe));
}

bool SpaForm::onTouchBeginListener(const Touch&)
{
    _swipeArmed = true;
    return true;
}

void SpaForm::onTouchMoveListener(const Touch& touch)
{
    if (!_swipeArmed)
        return;
    const float dx = touch.delta().x;
    if (dx < -swipeStep)
    {
        _swipeArmed = false;
        RightBtnCallBackFunc();
    }
    else if (dx > swipeStep)
    {
        _swipeArmed = false;
        LeftBtnCallBackFunc();
    }
}

void SpaForm::onTouchEndListener(const Touch&) {}

void SpaForm::slideBar(float dx)
{
    _toolBarPanel->run(moveBy(pageSlideTime, Vec2(dx, 0)));
}

void SpaForm::RightBtnCallBackFunc()
{
    setSubMenuStatus(false);
    switch (_currentPage)
    {
    case finishedPage:
        return;
    case pageCount - 1:
        if (WellDoneForm* cheer = UIFactory::instance()->showWellDoneForm())
            SceneManager::instance()->getCurrScene()->addChild(cheer, wellDoneZOrder);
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

void SpaForm::moveJiesuanAction()
{
    leaveResultInView(jiesuanPanel);
}
