// The room screen's sub-menu: the choices of the current tool, how each is come by (free, for coins or for a
// video), and whether the girl has got the one she wished for.
#include "Classes/Common/Kiv_tpls/KivActions.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/Lucky/UILuckyForm.h"
#include "Classes/GUI/Form/Popup/BuyTipForm.h"
#include "Classes/GUI/Form/Popup/CongratulationForm.h"
#include "Classes/GUI/Form/Popup/VideoForm.h"
#include "Classes/GUI/Form/Room/GameForm.h"
#include "Classes/GUI/Form/Room/PersonLayer.h"
#include "Classes/GUI/Game/Item/ItemBase.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/Save.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/StoredKeys.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Storage/Store.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/ScrollView.h"

#include <algorithm>

using namespace engine;

namespace
{

/// Neighbouring icons overlap a little, the spa's more than the other rooms'.
constexpr float spaIconGap = -20;
constexpr float iconGap = -12;
constexpr float listScrollSeconds = 0.5f;

/// The two overlays of an icon: where on it they stand, in fractions of its size, and how large.
struct Overlay
{
    const char* picture;
    Vec2 at;
    float scale;
};
constexpr Overlay lockOverlay{"res/common/commonl_button_suo.png", {0.8f, 0.2f}, 0.5f};
constexpr Overlay videoOverlay{"res/common/commonl_button_shipin.png", {0.5f, 0.1f}, 0.8f};

/// After a choice that is not her wish, she says one of these, every other time or so.
constexpr RES_SOUND_ID choiceLines[] = {RES_SOUND_ID_LOOKING_GOOD, RES_SOUND_ID_HOW_DO_I_LOOK,
                                        RES_SOUND_ID_GREAT, RES_SOUND_ID_I_LOVE_IT};

/// The moment after a finished video at which its reward is shown.
constexpr float afterVideoDelay = 0.1f;
/// The lucky draw stands on the running scene under this tag, above the rooms.
constexpr int luckyDrawTag = 10;
constexpr int luckyDrawZ = 20;

const ItemSubMenu* entryOf(int id)
{
    return player().getItemSubMenuList()->getItemSubMenuByID(id);
}

bool owned(int id)
{
    return player().GetSubMenuItemStatusByID(id);
}

bool videoUnlocked(int id)
{
    return player().GetVideoSubMenuItemStatusByID(id);
}

bool videosRefused()
{
    return store().getBool(keys::noVideos);
}

bool videoCoolingDown()
{
    return KivSDK::instance()->videoCooldown;
}

bool isPatchTool(int type)
{
    return type == EGameItemType_Tiepian1 || type == EGameItemType_Tiepian2;
}

PersonLayer* findPerson()
{
    return dynamic_cast<PersonLayer*>(UIManager::instance()->findForm(WINDOW_ID_PERSON));
}

void addOverlay(Node& icon, const Overlay& overlay)
{
    auto* badge = create<Image>(Picture(overlay.picture));
    const Size size = icon.size();
    badge->setPosition({size.width * overlay.at.x, size.height * overlay.at.y});
    badge->setScale(overlay.scale);
    icon.addChild(badge, {}, GameForm::overlayTag);
}

/// The overlay that a newly listed icon carries, if any. A video choice is shown locked while a video's
/// cool-down runs, even one that a video has already opened: it is sold for coins until the cool-down ends.
const Overlay* listedOverlay(const ItemSubMenu& entry)
{
    const int id = entry.getID();
    switch (entry.getSLock())
    {
    case ESubMenuLock_Video:
        if (owned(id))
            return nullptr;
        if (videosRefused() || videoCoolingDown())
            return &lockOverlay;
        return videoUnlocked(id) ? nullptr : &videoOverlay;
    case ESubMenuLock_Coins:
        return owned(id) ? nullptr : &lockOverlay;
    default:
        return nullptr;
    }
}

void addToRunningScene(Form* popup, int zOrder)
{
    if (Scene* running = director().runningScene(); running && popup)
        running->addChild(popup, zOrder);
}

} // namespace

void GameForm::RefreshSubMenu(const std::vector<int>& ids)
{
    setSubMenuStatus(true);
    if (!_subMenuPanel || !_subMenuList)
        return;
    auto* pattern = _subMenuPanel->child<Image>("Image_templete");
    _subMenuList->removeAllChildren();
    pattern->setVisible(true);

    const float gap = getFormId() == WINDOW_ID_SPA ? spaIconGap : iconGap;
    const float height = pattern->size().height * pattern->scale().y;
    const float contentHeight = (height + gap) * float(ids.size()) + gap;
    const Size view = _subMenuList->size();
    const float innerHeight = std::max(contentHeight, view.height);
    _subMenuList->setInnerSize({_subMenuList->innerSize().width, innerHeight});

    // The first icon takes the pattern's place below the top of the list, and the others follow downwards.
    const Rect patternBox = pattern->worldBox();
    const Vec2 patternTop = _subMenuList->fromWorld({patternBox.center().x, patternBox.maxY()});
    Vec2 place{patternTop.x, innerHeight - (view.height - patternTop.y) - height / 2};
    for (const int id : ids)
    {
        const ItemSubMenu* entry = entryOf(id);
        if (check(entry != nullptr))
        {
            auto* icon = create<Image>(Picture(entry->getSIcon()));
            icon->setPosition(place);
            icon->setVisible(true);
            icon->setTouchable(true);
            icon->onTouch(
                [this](Widget& sender, TouchPhase phase) { onSubMenuItemTouchListener(sender, phase); });
            _subMenuList->addChild(icon, {}, id);
            if (const Overlay* overlay = listedOverlay(*entry))
                addOverlay(*icon, *overlay);
        }
        place.y -= height + gap;
    }

    _subMenuList->jumpTo(ScrollEdge::Bottom);
    _subMenuList->scrollTo(ScrollEdge::Top, listScrollSeconds);
    pattern->setVisible(false);
}

void GameForm::onSubMenuItemTouchListener(Widget& sender, TouchPhase phase)
{
    if (phase == TouchPhase::Began)
    {
        kiv::KivActions::ButtonAction(&sender);
        SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_DIANJI);
        return;
    }
    if (phase != TouchPhase::Ended)
        return;
    sender.stopAllActions();
    sender.setScale(1);

    const int id = sender.tag();
    player().setimNotification(ERewardSource_SubMenu);
    if (!entryOf(id) || !JudgeSubmenuItemBuy(id))
        return;
    RefreshBackgroundImage(id);
    if (!_currentItem)
        return;

    // Her wish is met by the last choice made with the tool that met it: another choice with that tool takes
    // it back, and choices with other tools leave it.
    const int tool = _currentItem->getItemType();
    PersonLayer* person = findPerson();
    if (id == player().getRandomSubMenuID())
    {
        SoundManage::instance()->playSound(RES_SOUND_ID_HAHAHA);
        player().setisCompleteMission(true);
        _requestTool = tool;
        if (person)
            person->isShowDuihao(true);
    }
    else
    {
        SelectSubMenuRandomPlaySound();
        if (_requestTool == tool)
        {
            player().setisCompleteMission(false);
            if (person)
                person->isShowDuihao(false);
        }
    }
    applySubMenuItem(id);
}

void GameForm::applySubMenuItem(int id)
{
    if (!_currentItem)
        return;
    // The two fruit patches are one choice: both take it.
    if (isPatchTool(_currentItem->getItemType()))
    {
        for (const int patch : {EGameItemType_Tiepian1, EGameItemType_Tiepian2})
            if (ItemBase* item = getItem(patch))
                item->RefreshItemAndMonsterImage(id);
        return;
    }
    _currentItem->RefreshItemAndMonsterImage(id);
}

void GameForm::SelectSubMenuRandomPlaySound()
{
    if (int(decorationDice().fraction() * 2) != 1)
        return;
    const int line = std::min(int(decorationDice().fraction() * 4), 3);
    SoundManage::instance()->playSound(choiceLines[line]);
}

// Whether a video can be had decides between the video offer and the buy tip: with none offered in this run,
// or while the last video's cool-down runs, a video choice is sold for its price.
bool GameForm::JudgeSubmenuItemBuy(int id)
{
    const ItemSubMenu* entry = entryOf(id);
    if (!entry)
        return false;
    const auto offerPurchase = [&] {
        _pendingSubMenuId = id;
        addToRunningScene(UIFactory::instance()->showBuyTipForm(entry->getSPrice(), id), popupZOrder);
        return false;
    };
    switch (entry->getSLock())
    {
    case ESubMenuLock_Video:
        if (owned(id))
            return true;
        if (videosRefused() || videoCoolingDown())
            return offerPurchase();
        if (videoUnlocked(id))
            return true;
        _pendingSubMenuId = id;
        addToRunningScene(UIFactory::instance()->showVideoForm(VideoForm::itemVideo, id), popupZOrder);
        return false;
    case ESubMenuLock_Coins:
        return owned(id) || offerPurchase();
    default:
        return true;
    }
}

// The coins and the entry are saved together, so that a kill between them can neither take the coins
// without the entry nor give the entry for nothing.
void GameForm::afterBuyItemSuccessFunc(Payload)
{
    if (_pendingSubMenuId == -1)
        return;
    const int id = std::exchange(_pendingSubMenuId, -1);
    const ItemSubMenu* entry = entryOf(id);
    if (!entry)
        return;
    if (entry->getRoom() == player().getCurrRoomType())
    {
        const int gold = player().getCurrGold();
        if (gold < entry->getSPrice())
            return;
        {
            const SaveBatch batch;
            if (_hud)
                _hud->setGoldTotalSum(gold - entry->getSPrice());
            else
            {
                player().setCurrGold(gold - entry->getSPrice());
                player().saveTotalGoldSum();
            }
            player().SetSubMenuItemStatusByID(id, true);
        }
        refreshSubmenuLockStatus(id);
        addToRunningScene(UIFactory::instance()->showCongratulationForm(id), popupZOrder);
    }
    applyUnlockedEntry(id);
}

void GameForm::applyUnlockedEntry(int id)
{
    const ItemSubMenu* entry = entryOf(id);
    if (!entry)
        return;
    if (player().getCurrRoomType() == EGameRoom_Camera)
        RefreshBackgroundImage(id);
    else if (_currentItem && isPatchTool(_currentItem->getItemType()))
        applySubMenuItem(id);
    else if (_currentItem && entry->getRoom() == player().getCurrRoomType())
        _currentItem->RefreshItemAndMonsterImage(id);
}

void GameForm::afterBuyLuckySuccessFunc(Payload)
{
    if (_pendingSubMenuId == -1)
        return;
    const int id = std::exchange(_pendingSubMenuId, -1);
    const ItemSubMenu* entry = entryOf(id);
    const int gold = player().getCurrGold();
    if (!entry || gold < entry->getSPrice())
        return;
    {
        const SaveBatch batch;
        if (_hud)
            _hud->setGoldTotalSum(gold - entry->getSPrice());
        player().SetSubMenuItemStatusByID(id, true);
    }
    refreshSubmenuLockStatus(id);
    addToRunningScene(UIFactory::instance()->showCongratulationForm(id), popupZOrder);
}

void GameForm::showclosfree(Payload)
{
    _pendingSubMenuId = -1;
}

void GameForm::FinishWatchVideo(Payload)
{
    const ERewardSource source = player().getimNotification();
    if (source != ERewardSource_SubMenu && _pendingSubMenuId == -1)
    {
        // The form keeps listening after a doubled reward, so that its next video still pays.
        if (_waitingForDoubleVideo)
        {
            if (source == ERewardSource_DoubleGold)
                showbutton();
        }
        else if (source == ERewardSource_GiftBox)
            timers().once("luckyDraw", afterVideoDelay, [this](float seconds) { finshvideo(seconds); });
        return;
    }
    if (_pendingSubMenuId == -1)
        return;
    const int id = std::exchange(_pendingSubMenuId, -1);
    if (const ItemSubMenu* entry = entryOf(id); entry && entry->getRoom() == player().getCurrRoomType())
    {
        player().SetVideoSubMenuItemStatusByID(id, true);
        refreshSubmenuLockStatus(id);
    }
    _videoUnlockedId = id;
    timers().once("applyVideoUnlock", afterVideoDelay, [this](float seconds) { onfinshvoid(seconds); });
}

void GameForm::finshvideo(float)
{
    Scene* running = director().runningScene();
    if (!running || running->findByTag(luckyDrawTag))
        return;
    if (Form* draw = UILuckyForm::createInst())
        running->addChild(draw, luckyDrawZ, luckyDrawTag);
}

void GameForm::onfinshvoid(float)
{
    applyUnlockedEntry(_videoUnlockedId);
}

void GameForm::refreshSubmenuLockStatus(int id)
{
    if (!_subMenuList)
        return;
    if (Node* icon = _subMenuList->findByTag(id))
        if (Node* overlay = icon->findByTag(overlayTag))
            overlay->setVisible(false);
}

void GameForm::onupdateIcon(Payload)
{
    RefreshIcon();
    if (!KivSDK::instance()->videoCooldown)
        giveUpDoubleVideo();
}

void GameForm::RefreshIcon()
{
    if (!_currentItem || !_subMenuList)
        return;
    const Item* record = _currentItem->getItem();
    if (!record || record->getIsMultiple() == 0)
        return;
    for (const int id : record->getIconResID())
    {
        Node* icon = _subMenuList->findByTag(id);
        const ItemSubMenu* entry = entryOf(id);
        if (!icon || !entry || !icon->findByTag(overlayTag) || entry->getSLock() != ESubMenuLock_Video ||
            owned(id))
            continue;
        icon->removeChildByTag(overlayTag);
        if (videoUnlocked(id))
            continue;
        const bool videoReady = KivSDK::instance()->canPlayVideo() && !videoCoolingDown();
        addOverlay(*icon, videoReady ? videoOverlay : lockOverlay);
    }
}

void GameForm::refreshPaopaoStatus()
{
    refreshStarStatusFunc();
    const int wish = player().getRandomSubMenuID();
    if (wish == -1)
        return;
    PersonLayer* person = findPerson();
    if (!person)
        return;
    const ItemSubMenu* entry = entryOf(wish);
    person->isShowPaoPao(entry && player().getCurrRoomType() == player().getRandomRoomID() &&
                         entry->getEPorpUI() == _currentPage);
}

void GameForm::showStoreForm(MBCLICK_TYPE clicked, void*)
{
    static const int storeZ = popupZOrder;
    UIFactory::instance()->openStoreOnYes(clicked, const_cast<int*>(&storeZ));
}
