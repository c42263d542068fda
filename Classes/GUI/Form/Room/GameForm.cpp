#include "Classes/GUI/Form/Room/GameForm.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Room/PersonLayer.h"
#include "Classes/GUI/Game/Item/ItemBase.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/SoundManage.h"
#include "Engine/Core/Log.h"
#include "Engine/Widget/Image.h"

using namespace engine;

namespace
{

constexpr const char* currentPageDot = "res/common/common_daojulan_xia_yeshu01.png";
constexpr const char* otherPageDot = "res/common/common_daojulan_xia_yeshu02.png";

/// Heard by every room screen, in this order.
constexpr std::string_view observedNotices[] = {
    notices::itemTargetTrigger,    notices::itemTargetNormal, notices::itemTargetStop,
    notices::resultScreenDue,      notices::purchaseAgreed,   notices::goldWonInRoom,
    notices::videoOfferDeclined,   notices::socialGiftPaid,   notices::videoFinished,
    notices::videoCooldownChanged, notices::purchaseDeclined,
};

PersonLayer* person()
{
    return dynamic_cast<PersonLayer*>(UIManager::instance()->findForm(WINDOW_ID_PERSON));
}

} // namespace

GameForm::GameForm(WINDOW_ID id) : Form(id)
{
    observe();
}

void GameForm::observe()
{
    using Handler = void (GameForm::*)(Payload);
    const Handler handlers[] = {
        &GameForm::onItemTargerTrigger,
        &GameForm::onItemTargerNormal,
        &GameForm::onItemTargerStop,
        &GameForm::turnToJiesuanForm,
        &GameForm::afterBuyItemSuccessFunc,
        &GameForm::showluckyglob,
        &GameForm::showclosfree,
        &GameForm::updatefacebook,
        &GameForm::FinishWatchVideo,
        &GameForm::onupdateIcon,
        &GameForm::showclosfree,
    };
    static_assert(std::size(handlers) == std::size(observedNotices));
    for (std::size_t i = 0; i < std::size(handlers); ++i)
    {
        const Handler handler = handlers[i];
        notifications().observe(this, observedNotices[i],
                                [this, handler](Payload p) { (this->*handler)(p); });
    }
}

GameForm::~GameForm()
{
    for (std::string_view name : observedNotices)
        notifications().forget(this, name);
}

void GameForm::remNotification()
{
    notifications().forget(this, notices::purchaseAgreed);
}

bool GameForm::init()
{
    if (!Form::init())
        return false;
    // The play scene's back key is the rule of the forms, not of the room.
    setKeyboardEnabled(false);
    _hud = MenuControl::createInst();
    if (!check(_hud != nullptr))
        return false;
    addChild(_hud, hudZOrder);
    _hud->setRightBtnVisible(true);
    _hud->setLeftBtnVisible(false);
    _hud->setPanelPosVisible(true);
    return true;
}

void GameForm::onEnter()
{
    Form::onEnter();
}

ItemBase* GameForm::getItem(int id) const
{
    if (id < 0 || id >= gameItemTypeCount)
        return nullptr;
    return _items[id];
}

void GameForm::setItem(int id, ItemBase* item)
{
    if (check(id >= 0 && id < gameItemTypeCount))
        _items[id] = item;
}

void GameForm::onItemTouchListener(Widget& sender, TouchPhase phase)
{
    const int id = sender.tag();
    ItemBase* item = getItem(id);
    const Item* record = item ? player().getItemList()->getItemByID(id) : nullptr;
    if (!item || !record)
        return;
    switch (_itemTargetState)
    {
    case EItemTargetState_Normal:
        routeNormalTouch(*item, *record, phase);
        break;
    case EItemTargetState_Trigger:
        if (_currentItem && _currentItem->getItemType() == id)
            routeTargetTouch(*_currentItem, phase);
        break;
    case EItemTargetState_Stop:
        break;
    }
}

void GameForm::routeNormalTouch(ItemBase& item, const Item& record, TouchPhase phase)
{
    // The touched tool stands in front of the others; the one before goes back to its place.
    if (_currentItem)
        _currentItem->setOrder(-touchedToolRaise);
    _currentItem = &item;
    item.setOrder(touchedToolRaise);

    switch (phase)
    {
    case TouchPhase::Began:
        SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
        runRoleExpression(record.getRoleAniType());
        showTips();
        _touching = true;
        if (record.getIsMultiple() == 1)
            RefreshSubMenu(std::vector<int>(record.getIconResID()));
        else
            setSubMenuStatus(false);
        item.TouchBegin();
        break;
    case TouchPhase::Moved:
        if (_touching)
            item.TouchMove();
        break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
        stopRoleExpression();
        hideTips();
        _touching = false;
        item.TouchEnd();
        break;
    }
}

void GameForm::routeTargetTouch(ItemBase& item, TouchPhase phase)
{
    switch (phase)
    {
    case TouchPhase::Began:
        item.TargetBegin();
        _touching = true;
        break;
    case TouchPhase::Moved:
        item.TargetMove();
        break;
    case TouchPhase::Ended:
    case TouchPhase::Cancelled:
        stopRoleExpression();
        _touching = false;
        item.TargetEnd();
        break;
    }
}

void GameForm::runRoleExpression(ERoleExpression expression)
{
    if (PersonLayer* girl = person())
        girl->setPersonExpression(expression);
}

void GameForm::stopRoleExpression()
{
    runRoleExpression(ERoleExpression_Normal);
}

void GameForm::onItemTargerTrigger(Payload)
{
    _itemTargetState = EItemTargetState_Trigger;
}

void GameForm::onItemTargerNormal(Payload)
{
    _itemTargetState = EItemTargetState_Normal;
}

void GameForm::onItemTargerStop(Payload)
{
    _itemTargetState = EItemTargetState_Stop;
}

void GameForm::refreshStarStatusFunc()
{
    if (!_pageDotsPanel)
        return;
    for (int i = 0; i < _pageCount; ++i)
        if (auto* dot = _pageDotsPanel->findByTag<Image>(i))
            dot->setPicture(Picture(i == _currentPage ? currentPageDot : otherPageDot));
}

void GameForm::setSubMenuStatus(bool visible)
{
    if (_subMenuPanel)
        _subMenuPanel->setVisible(visible);
}

bool GameForm::JudgeItemLoopUse(EGameItemType type)
{
    Player& stock = player();
    switch (type)
    {
    case EGameItemType_Xifaye:
        if (stock.getCurrXifaye() <= 0)
            return false;
        stock.saveItemSum_Xifaye(stock.getCurrXifaye() - 1);
        break;
    case EGameItemType_Hufasu:
        if (stock.getCurrHufasu() <= 0)
            return false;
        stock.saveItemSum_Hufasu(stock.getCurrHufasu() - 1);
        break;
    case EGameItemType_Ximiannai:
        if (stock.getCurrXimiannai() <= 0)
            return false;
        stock.saveItemSum_Ximiannai(stock.getCurrXimiannai() - 1);
        break;
    default:
        break;
    }
    _consumableBarFlag = false;
    refreshjindutiaoForItem();
    return true;
}
