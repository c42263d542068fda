#pragma once

#include "Classes/GUI/Form/Room/GameForm.h"

#include <span>
#include <string>

/// A room whose tools stand on a tool bar of pages one screen wide, turned by a swipe or by the HUD's arrows,
/// the last page leading to the well-done panel. What the spa and the make-up room share: the layout's tray,
/// bar, page dots and shelf, the tools over their slots, the swipe, and the end of the payout.
class PagedRoomForm : public GameForm
{
public:
    static constexpr float pageWidth = 640;
    /// How long the bar takes to slide to the next page.
    static constexpr float pageSlideTime = 0.3f;
    /// A single step of the finger longer than this turns the page.
    static constexpr float swipeStep = 50;
    /// The z-order of the well-done panel on the running scene.
    static constexpr int wellDoneZOrder = 5;

    explicit PagedRoomForm(WINDOW_ID id) : GameForm(id) {}

    /// The next page; from the last, the well-done panel. A finished room, whose page is one past the last,
    /// ignores both.
    void RightBtnCallBackFunc() override;
    /// The previous page; the first stays.
    void LeftBtnCallBackFunc() override;

    /// The tool bar's swipe: a touch turns at most one page.
    bool onTouchBeginListener(const engine::Touch& touch);
    void onTouchMoveListener(const engine::Touch& touch);
    void onTouchEndListener(const engine::Touch& touch);

    /// The reward goes, and the result screen leaves the girl in view.
    void moveJiesuanAction() override;

    engine::Node* getToolBarPanel() const { return _toolBarPanel; }
    /// The node built from the room's layout.
    engine::Node* getRoot() const { return _root; }

protected:
    /// Before the bar leaves a page, rightwards or leftwards.
    virtual void leavingPage(int /*page*/, bool /*rightwards*/) {}
    /// After every turn that is not ignored: the page sound, the page dots and the wish bubble.
    virtual void afterTurn();
    bool isFinished() const { return _currentPage == _pageCount; }

    /// Loads the layout and lays out its tray, its bar, its page dots and its shelf for the screen.
    void buildLayout(const std::string& file, int pageCount);
    /// Puts the bar back where `buildLayout` placed it.
    void placeToolBar();
    /// Makes the tools of the list over the numbered pictures and slots of the bar, in place of any before.
    void buildTools(std::span<const int> toolList);

    engine::Node* _root = nullptr;

private:
    void slideBar(float dx);
    /// Opens the well-done panel, unless it is open already.
    void openWellDone();
    void buildPageDots(int pageCount);
    void buildSubMenu();
    void listenForSwipes();

    float _toolBarY = 0;
};
