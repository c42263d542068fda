#include "Classes/GUI/Form/Room/DressForm.h"

#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/LayoutNames.h"
#include "Classes/GUI/Form/Popup/WellDoneForm.h"
#include "Classes/GUI/Form/Room/PersonLayer.h"
#include "Classes/GUI/Game/Item/ItemFactory.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Engine/Action/Actions.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Panel.h"
#include "Engine/Widget/ScrollView.h"

#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace
{

constexpr const char* layoutFile = "dress.csb";
constexpr const char* currentDot = "res/common/common_daojulan_xia_yeshu01.png";
constexpr const char* otherDot = "res/common/common_daojulan_xia_yeshu02.png";
/// The result backdrop of the dress-up room.
constexpr int jiesuanPanel = 2;

/// The carousel for a centred place, from two places left of it to four right of it.
constexpr DressForm::Slot carousel[DressForm::toolCount] = {
    {64, 0.8f}, {192, 1.0f}, {320, 1.2f}, {448, 1.0f}, {576, 0.8f}, {704, 0.8f}, {832, 0.8f},
};
/// The carousel's width, whose middle is the centred place.
constexpr float barWidth = 640;
/// The centred picture stands in front of its neighbours, and they in front of the small ones.
constexpr int centredZOrder = 3;
constexpr int neighbourZOrder = 2;
constexpr int outerZOrder = 1;
/// How far the current tool stands above the others.
constexpr int currentToolRaise = 10;

/// The request bubble beside the girl, near and far. Seen far, her head is just under the HUD's buttons, so
/// the bubble stands lower, at her left shoulder, where the buttons leave it in view.
constexpr Vec2 nearBubblePosition{-150, 600};
constexpr float nearBubbleScale = 1.3f;
constexpr Vec2 farBubblePosition{-560, 300};
constexpr float farBubbleScale = 2.8f;

PersonLayer* girl()
{
    return dynamic_cast<PersonLayer*>(UIManager::instance()->findForm(WINDOW_ID_PERSON));
}

} // namespace

DressForm::Slot DressForm::layoutFor(int index, int place)
{
    // The offset from the centred place, from -2 to 4.
    const int offset = wrap(place - index + placesLeftOfCentre) - placesLeftOfCentre;
    return carousel[offset + placesLeftOfCentre];
}

bool DressForm::isNearView(int index)
{
    // The necklace and the tiara are worn at her face.
    return index == 0 || index == 5;
}

int DressForm::wrap(int place)
{
    return ((place % toolCount) + toolCount) % toolCount;
}

DressForm* DressForm::createInst()
{
    return create<DressForm>();
}

DressForm::DressForm() : GameForm(WINDOW_ID_DRESS)
{
    _currentPage = firstIndex;
}

DressForm::~DressForm() = default;

void DressForm::onEnter()
{
    GameForm::onEnter();
}

bool DressForm::init()
{
    if (!GameForm::init())
        return false;
    Player& visit = player();
    if (visit.getifchaping())
        visit.setifchaping(false);
    _root = addLayout(layoutFile);

    _toolBarPanel = _root->child<Panel>("Panel_daojulan");
    _toolBarPanel->setPosition(
        Vec2((_windowSize.width - barWidth) * 0.5f, _toolBarPanel->position().y * KIV_SCALE_Y));
    _pageDotsPanel = placeOnScreen(_root->child<Panel>("Panel_star"));
    _pageCount = toolCount;
    // The bar is centred on the screen and stands at its height, so the pictures keep the layout's places.
    for (int k = 0; k < toolCount; ++k)
        _homePositions[k] = _toolBarPanel->child<Image>(numbered("Image_", k + 1))->position();
    buildCarousel();

    _subMenuPanel = placeOnScreen(_root->child<Panel>("Panel_submenu_bg"));
    _subMenuList = _subMenuPanel->child<ScrollView>("ScrollView_submenu");
    _subMenuPanel->below("Image_templete")->setVisible(false);
    _subMenuPanel->setVisible(false);

    _hud->setToMakeupBtnVisible(!visit.getjisuanis());
    listenForSwipes();
    // The play scene brings her into the room; the form only picks the tool.
    showCurrentTool();
    KivSDK::instance()->showBannerAD();
    refreshPaopaoStatus();
    return true;
}

void DressForm::buildCarousel()
{
    for (int k = 0; k < toolCount; ++k)
    {
        const int id = toolList[k];
        Image* picture = _toolBarPanel->child<Image>(numbered("Image_", k + 1));
        ItemBase* tool = ItemFactory::instance()->Create(EGameItemType(id), picture, nullptr);
        setItem(id, tool);
        picture->setTag(id);
        picture->onTouch([this](Widget& sender, TouchPhase phase) {
            const Ptr<DressForm> self(this);
            onItemTouchListener(sender, phase);
        });
        addChild(tool);
        auto* dot = _pageDotsPanel->child<Image>(numbered("Image_", k + 1));
        dot->setPicture(Picture(k == firstIndex ? currentDot : otherDot));
        dot->setTag(k);
    }
}

void DressForm::listenForSwipes()
{
    TouchListener swipe;
    swipe.onBegan = [this](const Touch& touch) { return onTouchBeginListener(touch); };
    swipe.onMoved = [this](const Touch& touch) { onTouchMoveListener(touch); };
    swipe.onEnded = [this](const Touch& touch) { onTouchEndListener(touch); };
    _toolBarPanel->addTouchListener(std::move(swipe));
}

Image* DressForm::getPicture(int place) const
{
    return dynamic_cast<Image*>(pictureOf(place));
}

Node* DressForm::pictureOf(int place) const
{
    return _toolBarPanel ? _toolBarPanel->findByTag(toolList[wrap(place)]) : nullptr;
}

// ---- Touches

void DressForm::onItemTouchListener(Widget& sender, TouchPhase phase)
{
    if (!_touchEnabled)
        return;
    switch (phase)
    {
    case TouchPhase::Began:
        _swipeArmed = true;
        _touchStart = sender.touch().start;
        break;
    case TouchPhase::Moved:
    {
        if (!_swipeArmed)
            break;
        // The whole drag counts, from where it began or from the last turn.
        const Vec2 at = sender.touch().location;
        const float dx = at.x - _touchStart.x;
        if (dx < -swipeDistance || dx > swipeDistance)
        {
            _swipeArmed = false;
            _touchEnabled = false;
            if (dx < 0)
                ScrollToLeftFunc();
            else
                ScrollToRightFunc();
            _touchStart = at;
        }
        break;
    }
    case TouchPhase::Ended:
        for (int k = 0; k < toolCount; ++k)
            if (toolList[k] == sender.tag())
            {
                _touchEnabled = false;
                clickBtnPanelFunc(k);
                break;
            }
        break;
    case TouchPhase::Cancelled:
        break;
    }
}

bool DressForm::onTouchBeginListener(const Touch&)
{
    if (!isVisible())
        return false;
    _swipeArmed = true;
    return true;
}

void DressForm::onTouchMoveListener(const Touch& touch)
{
    // A finished room has no carousel to turn.
    if (!_touchEnabled || !_swipeArmed || _currentPage >= finishedIndex)
        return;
    const float dx = touch.delta().x;
    if (dx < -swipeDistance)
    {
        _swipeArmed = false;
        _touchEnabled = false;
        ScrollToLeftFunc();
    }
    else if (dx > swipeDistance)
    {
        _swipeArmed = false;
        _touchEnabled = false;
        ScrollToRightFunc();
    }
}

void DressForm::onTouchEndListener(const Touch&) {}

// ---- Turns and taps

void DressForm::ScrollToLeftFunc()
{
    setSubMenuStatus(false);
    if (_currentPage < 0 || _currentPage >= toolCount)
        return;
    const int a = _currentPage;
    _currentPage = wrap(a + 1);
    refreshLeftPanelFunc(a);
    afterMove();
}

void DressForm::ScrollToRightFunc()
{
    setSubMenuStatus(false);
    if (_currentPage < 0 || _currentPage >= toolCount)
        return;
    const int a = _currentPage;
    _currentPage = wrap(a - 1);
    refreshRightPanelFunc(a);
    afterMove();
}

void DressForm::slide(int place, float dx, float scale)
{
    if (Node* picture = pictureOf(place))
        picture->run(spawn(moveBy(slideTime, Vec2(dx, 0)), scaleTo(slideTime, scale)));
}

void DressForm::refreshLeftPanelFunc(int a)
{
    const float dx = -placeSpacing;
    slide(a, dx, 1.0f);
    slide(a - 1, dx, 0.8f);
    // The left end slides off, and comes in again at the right end.
    Node* leaving = pictureOf(a - 2);
    Node* rightEnd = pictureOf(a + 4);
    _firstPlace = leaving->position();
    _lastPlace = rightEnd->position();
    leaving->run(sequence(moveBy(slideTime, Vec2(dx, 0)), call([this](Node& node) {
                              node.setPosition(Vec2(_lastPlace.x, node.position().y));
                          })));
    slide(a + 3, dx, 0.8f);
    rightEnd->run(moveBy(slideTime, Vec2(dx, 0)));
    slide(a + 1, dx, 1.2f);
    slide(a + 2, dx, 1.0f);
}

void DressForm::refreshRightPanelFunc(int a)
{
    const float dx = placeSpacing;
    slide(a, dx, 1.0f);
    slide(a - 1, dx, 1.2f);
    Node* leftEnd = pictureOf(a - 2);
    Node* leaving = pictureOf(a + 4);
    _firstPlace = leftEnd->position();
    _lastPlace = leaving->position();
    slide(a - 2, dx, 1.0f);
    slide(a + 3, dx, 0.8f);
    // The right end jumps to just off the left end, and slides in from there.
    leaving->setPosition(Vec2(_firstPlace.x - placeSpacing, leaving->position().y));
    leaving->run(moveBy(slideTime, Vec2(dx, 0)));
    slide(a + 1, dx, 0.8f);
    slide(a + 2, dx, 0.8f);
}

void DressForm::clickBtnPanelFunc(int a)
{
    layOut(a);
    _currentPage = wrap(a);
    afterMove();
}

void DressForm::layOut(int index)
{
    for (int k = 0; k < toolCount; ++k)
        if (Node* picture = pictureOf(k))
        {
            picture->stopAllActions();
            const Slot slot = layoutFor(index, k);
            picture->setPosition(Vec2(slot.x, picture->position().y));
            picture->setScale(slot.scale);
        }
}

void DressForm::afterMove()
{
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_CHONGTIAN);
    refreshpersonPosFunc();
    refreshPaopaoStatus();
    lockTouches();
}

void DressForm::lockTouches()
{
    _touchEnabled = false;
    run(sequence(delay(touchLockTime), call([this] { enableTouchevent(); })));
}

void DressForm::refreshpersonPosFunc()
{
    if (_currentPage < 0 || _currentPage >= toolCount)
        return;
    refreshGirlView();
    showCurrentTool();
}

void DressForm::refreshGirlView()
{
    if (_currentPage < 0 || _currentPage >= toolCount)
        return;
    if (PersonLayer* person = girl())
    {
        if (isNearView(_currentPage))
        {
            person->MoveToPersonPosition(KIV_ROLE_VECDRESSPOSNEAR, KIV_ROLE_SCALE_DRESSNEAR);
            person->SetPaoPaoPosAndScale(nearBubblePosition, nearBubbleScale);
        }
        else
        {
            person->MoveToPersonPosition(KIV_ROLE_VECDRESSPOSFARIN, KIV_ROLE_SCALE_DRESSFARIN);
            person->SetPaoPaoPosAndScale(farBubblePosition, farBubbleScale);
        }
    }
}

void DressForm::showCurrentTool()
{
    if (_currentPage < 0 || _currentPage >= toolCount)
        return;
    const int id = toolList[_currentPage];
    if (_currentItem)
        _currentItem->setOrder(-currentToolRaise);
    _currentItem = _items[id];
    if (_currentItem)
        _currentItem->setOrder(currentToolRaise);
    for (int k = 0; k < toolCount; ++k)
        if (Node* picture = pictureOf(k))
        {
            const Slot slot = layoutFor(_currentPage, k);
            const int distance = std::abs(slot.x - carousel[placesLeftOfCentre].x);
            picture->setZOrder(distance == 0              ? centredZOrder
                               : distance <= placeSpacing ? neighbourZOrder
                                                          : outerZOrder);
            showWhileOnBar(*picture, slot);
        }
    const Item* record = player().getItemList()->getItemByID(id);
    if (record && record->getIsMultiple() == 1)
        RefreshSubMenu(std::vector<int>(record->getIconResID()));
}

// The places beyond the bar's right end wait out of sight: a screen wider than the bar would show them. A
// picture that slides off is hidden once it has gone, one that slides on is shown as it starts.
void DressForm::showWhileOnBar(Node& picture, const Slot& slot)
{
    if (slot.x < barWidth)
        picture.setVisible(true);
    else if (picture.hasActions())
        picture.run(sequence(delay(slideTime), hide()));
    else
        picture.setVisible(false);
}

// ---- Finishing

void DressForm::RightBtnCallBackFunc()
{
    if (WellDoneForm* cheer = UIFactory::instance()->showWellDoneForm())
        SceneManager::instance()->getCurrScene()->addChild(cheer, wellDoneZOrder);
}

void DressForm::TurnToJiesuanFormFuc()
{
    // The hidden form hears the notice too while the make-up room is shown.
    if (player().getCurrRoomType() != EGameRoom_Dress)
        return;
    _currentPage = finishedIndex;
    _root->setVisible(false);
    _hud->setToDressBtnVisible(false);
    _hud->setLeftBtnVisible(false);
    _hud->setRightBtnVisible(false);
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_CHONGTIAN);
    Player& progress = player();
    progress.setisUnlockCamera(true);
    progress.saveRoomLockStatus();
    ShowJiesuanForm();
    refreshPaopaoStatus();
}

void DressForm::moveJiesuanAction()
{
    leaveResultInView(jiesuanPanel);
}

void DressForm::rest()
{
    _root->setVisible(true);
    _currentPage = firstIndex;
    _touchEnabled = true;
    _hud->setRightBtnVisible(true);
    _hud->setSettingBtnVisible(true);
    _hud->setPanelPosVisible(true);
    // The mini-games wait for this go's result, as they did for the first.
    _hud->setgameBtnVisible(false);
    // The finished go's result screen goes, so that this go ends with one of its own.
    removeResultScreen();

    // The new tools act on what she wears; the old ones go.
    _currentItem = nullptr;
    std::array<std::vector<MonsterBase*>, toolCount> worn;
    for (int k = 0; k < toolCount; ++k)
    {
        const int id = toolList[k];
        if (ItemBase* old = _items[id])
        {
            worn[k] = old->getMonsterWidgets();
            old->removeFromParent();
            _items[id] = nullptr;
        }
        Image* picture = _toolBarPanel->child<Image>(numbered("Image_", k + 1));
        picture->stopAllActions();
        picture->setPosition(_homePositions[k]);
        picture->setScale(layoutFor(firstIndex, k).scale);
    }
    buildCarousel();
    for (int k = 0; k < toolCount; ++k)
        if (ItemBase* tool = _items[toolList[k]])
            for (MonsterBase* target : worn[k])
                tool->addMonsterWidget(target);
    refreshpersonPosFunc();
    refreshPaopaoStatus();
}
