#pragma once

#include "Classes/GUI/Form/Room/GameForm.h"

#include <array>

/// The dress-up room: seven garment tools on a carousel. One tool stands centred and enlarged, its neighbours
/// smaller to both sides; a swipe turns the carousel by one place and a tap centres the tapped tool. The
/// centred tool fills the sub-menu, and the girl is seen near for the necklace and the tiara, far for the
/// rest. The HUD's right button finishes the room whatever is centred.
class DressForm : public GameForm
{
public:
    /// The tools of the carousel, place by place: necklace, bag, top, skirt, dress, tiara or glasses, shoes.
    static constexpr int toolCount = 7;
    static constexpr std::array<int, toolCount> toolList{36, 41, 40, 39, 42, 37, 44};
    /// The place centred when the room opens, and after another go.
    static constexpr int firstIndex = 2;
    /// The index once the result screen has opened: no place is centred and the carousel is hidden.
    static constexpr int finishedIndex = toolCount;
    /// The carousel's places stand this far apart in x, two left of the centre and four right of it.
    static constexpr float placeSpacing = 128;
    static constexpr int placesLeftOfCentre = 2;
    /// One turn's slide.
    static constexpr float slideTime = 0.1f;
    /// After a turn or a tap the carousel ignores touches for this long.
    static constexpr float touchLockTime = 0.5f;
    /// A drag this long turns the carousel.
    static constexpr float swipeDistance = 50;
    /// The z-order of the well-done panel on the running scene.
    static constexpr int wellDoneZOrder = 5;

    /// Where a place stands, in the tool bar's x, and how large.
    struct Slot
    {
        float x;
        float scale;
    };
    /// The slot of a place while `index` is centred.
    static Slot layoutFor(int index, int place);
    /// Whether the girl is seen near while `index` is centred.
    static bool isNearView(int index);

    /// A built room, handed to the engine, or null.
    static DressForm* createInst();

    DressForm();
    ~DressForm() override;

    bool init() override;
    void onEnter() override;
    engine::RenderTexture* getPictureRender() override { return nullptr; }
    void LeftBtnCallBackFunc() override {}
    /// Finishes the room: the well-done panel.
    void RightBtnCallBackFunc() override;
    void showTips() override {}
    void hideTips() override {}
    /// The photo studio opens, and the result screen shows.
    void TurnToJiesuanFormFuc() override;
    /// The reward goes, and the result screen leaves the girl in view.
    void moveJiesuanAction() override;

    /// The touches of every carousel picture, whose tag is its tool's id.
    void onItemTouchListener(engine::Widget& sender, engine::TouchPhase phase);
    /// The tool bar's swipe, for touches that no picture takes.
    bool onTouchBeginListener(const engine::Touch& touch);
    void onTouchMoveListener(const engine::Touch& touch);
    void onTouchEndListener(const engine::Touch& touch);

    /// Turn the carousel by one place: the pictures slide left (the next tool comes to the centre), or right.
    void ScrollToLeftFunc();
    void ScrollToRightFunc();
    /// The slides of a turn from index `a`.
    void refreshLeftPanelFunc(int a);
    void refreshRightPanelFunc(int a);
    /// Centres place `a` at once.
    void clickBtnPanelFunc(int a);
    /// The girl's view and the current tool for the index.
    void refreshpersonPosFunc();
    /// The girl near or far for the centred tool; nothing once the room is finished.
    void refreshGirlView();
    void enableTouchevent() { _touchEnabled = true; }
    /// Another go in the finished room: new tools on the targets she wears, and the carousel as it opened.
    void rest();

    int getIndex() const { return _currentPage; }
    bool isTouchEnabled() const { return _touchEnabled; }
    /// The carousel picture of a place.
    engine::Image* getPicture(int place) const;

private:
    void buildCarousel();
    void listenForSwipes();
    void layOut(int index);
    void afterMove();
    /// The centred tool becomes the current one, in front, with its choices in the sub-menu.
    void showCurrentTool();
    static void showWhileOnBar(engine::Node& picture, const Slot& slot);
    void lockTouches();
    /// The tool's picture in the tool bar, found by its tag.
    engine::Node* pictureOf(int place) const;
    /// Place p of the carousel, taken modulo the number of places.
    static int wrap(int place);
    /// An action on the picture of a place, from index a.
    void slide(int place, float dx, float scale);

    engine::Node* _root = nullptr;
    engine::Vec2 _touchStart;
    engine::Vec2 _lastPlace;
    engine::Vec2 _firstPlace;
    bool _touchEnabled = true;
    /// Where `init` put each picture, for another go.
    std::array<engine::Vec2, toolCount> _homePositions{};
};
