/*
 * Moves a wide tool bar one page at a time and keeps the page index in step with it. Swipes and
 * the HUD's arrows meet in the same two callbacks, which close the shelf, call `leavingPage` while
 * the old page is still current, change the index, slide the bar and end in `afterTurn`.
 * `buildLayout` has to run before `buildTools` or `placeToolBar`, as it finds the panels they use.
 * An index equal to the page count means finished, and then both callbacks stop early.
 */
#include "Classes/GUI/Form/Room/PagedRoomForm.h"

#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Classes/GUI/Form/LayoutNames.h"
#include "Classes/GUI/Form/Popup/WellDoneForm.h"
#include "Classes/GUI/Game/Item/ItemFactory.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Engine/Action/Actions.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Panel.h"
#include "Engine/Widget/ScrollView.h"

using namespace engine;

namespace
{

constexpr const char* currentPageDot = "res/common/common_daojulan_xia_yeshu01.png";
constexpr const char* otherPageDot = "res/common/common_daojulan_xia_yeshu02.png";
/// The result backdrop that the payout takes away.
constexpr int jiesuanPanel = 1;

} // namespace

void PagedRoomForm::buildLayout(const std::string& file, int pageCount)
{
    _root = addLayout(file);
    _menuBgPanel = stretchToScreen(placeOnScreen(_root->child<Panel>("Panel_menu_bg")));
    _toolBarPanel = _root->child<Panel>("Panel_daojulan");
    // Scaled once and kept, so that `placeToolBar` can run again for a replay without scaling the
    // height twice.
    _toolBarY = _toolBarPanel->position().y * KIV_SCALE_Y;
    placeToolBar();
    buildPageDots(pageCount);
    buildSubMenu();
    listenForSwipes();
}

void PagedRoomForm::placeToolBar()
{
    // A slide still under way would carry the bar off the place set below.
    _toolBarPanel->stopAllActions();
    // Centres one page on the screen: a window 720 wide gives x = 40, one 640 wide gives 0.
    _toolBarPanel->setPosition(Vec2((_windowSize.width - pageWidth) * 0.5f, _toolBarY));
}

void PagedRoomForm::buildTools(std::span<const int> toolList)
{
    // Pictures are numbered from 1 in list order, whatever the ids are: in the make-up room id 20
    // takes Image_1 and Image_di_1, and id 38, the seventeenth, takes Image_17 and Image_di_17.
    for (size_t k = 0; k < toolList.size(); ++k)
    {
        const int id = toolList[k];
        if (ItemBase* old = getItem(id))
        {
            // The current item must not go on pointing at a tool that is being replaced.
            if (_currentItem == old)
                _currentItem = nullptr;
            old->removeFromParent();
        }
        auto* tool = _toolBarPanel->child<Image>(numbered("Image_", int(k) + 1));
        auto* slot = _toolBarPanel->child<Image>(numbered("Image_di_", int(k) + 1));
        ItemBase* item = ItemFactory::instance()->Create(EGameItemType(id), tool, slot);
        setItem(id, item);
        tool->setTag(id);
        tool->onTouch([this](Widget& sender, TouchPhase phase) {
            // A tool may end the room's work; the room must outlive its own handler.
            const Ptr<PagedRoomForm> self(this);
            onItemTouchListener(sender, phase);
        });
        addChild(item);
    }
}

void PagedRoomForm::buildPageDots(int pageCount)
{
    _pageDotsPanel = placeOnScreen(_root->child<Panel>("Panel_star"));
    _pageCount = pageCount;
    for (int j = 0; j < pageCount; ++j)
    {
        auto* dot = _pageDotsPanel->child<Image>(numbered("Image_", j + 1));
        dot->setPicture(Picture(j == _currentPage ? currentPageDot : otherPageDot));
        // Tags count from 0 like the page index, while the picture names count from 1.
        dot->setTag(j);
    }
}

void PagedRoomForm::buildSubMenu()
{
    _subMenuPanel = _root->child<Panel>("Panel_submenu_bg");
    _subMenuList = _subMenuPanel->child<ScrollView>("ScrollView_submenu");
    placeOnScreen(_subMenuPanel);
    _subMenuPanel->below("Image_templete")->setVisible(false);
    _subMenuPanel->setVisible(false);
}

void PagedRoomForm::listenForSwipes()
{
    TouchListener swipe;
    swipe.onBegan = [this](const Touch& touch) { return onTouchBeginListener(touch); };
    swipe.onMoved = [this](const Touch& touch) { onTouchMoveListener(touch); };
    swipe.onEnded = [this](const Touch& touch) { onTouchEndListener(touch); };
    // A touch that a tool takes is its drag, and turns no page.
    _toolBarPanel->addTouchListener(std::move(swipe));
}

bool PagedRoomForm::onTouchBeginListener(const Touch&)
{
    _swipeArmed = true;
    return true;
}

void PagedRoomForm::onTouchMoveListener(const Touch& touch)
{
    if (!_swipeArmed)
        return;
    // This is the step since the last move, not the way from the start: two steps of -30 turn
    // nothing, one of -51 turns to the next page, and exactly -50 does not.
    const float dx = touch.delta().x;
    if (dx < -swipeStep)
    {
        // Disarmed until the next touch begins, so further long steps of this one are ignored.
        _swipeArmed = false;
        RightBtnCallBackFunc();
    }
    else if (dx > swipeStep)
    {
        _swipeArmed = false;
        LeftBtnCallBackFunc();
    }
}

void PagedRoomForm::onTouchEndListener(const Touch&) {}

void PagedRoomForm::RightBtnCallBackFunc()
{
    setSubMenuStatus(false);
    if (isFinished())
        return;
    // With seven pages this is page 6. The index and the bar stay as they are, so she can still go
    // back from here.
    if (_currentPage == _pageCount - 1)
        openWellDone();
    else
    {
        leavingPage(_currentPage, true);
        if (_currentPage == 0)
            _hud->setLeftBtnVisible(true);
        ++_currentPage;
        slideBar(-pageWidth);
    }
    afterTurn();
}

void PagedRoomForm::LeftBtnCallBackFunc()
{
    setSubMenuStatus(false);
    if (isFinished())
        return;
    // On page 0 nothing moves, yet `afterTurn` still runs, unlike in a finished room.
    if (_currentPage > 0)
    {
        leavingPage(_currentPage, false);
        if (_currentPage == 1)
            _hud->setLeftBtnVisible(false);
        --_currentPage;
        slideBar(pageWidth);
    }
    afterTurn();
}

void PagedRoomForm::afterTurn()
{
    SoundManage::instance()->playSound(RES_SOUND_ID_EFFECT_CHONGTIAN);
    refreshPaopaoStatus();
}

void PagedRoomForm::slideBar(float dx)
{
    // The move is relative, so each slide must be paired with one change of `_currentPage`, or bar
    // and index drift apart.
    _toolBarPanel->run(moveBy(pageSlideTime, Vec2(dx, 0)));
}

void PagedRoomForm::openWellDone()
{
    // A null panel means there is nothing to add to the scene.
    if (WellDoneForm* cheer = UIFactory::instance()->showWellDoneForm())
        SceneManager::instance()->getCurrScene()->addChild(cheer, wellDoneZOrder);
}

void PagedRoomForm::moveJiesuanAction()
{
    leaveResultInView(jiesuanPanel);
}
