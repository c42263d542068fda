#pragma once

#include "Classes/Entity/GameTypes.h"
#include "Classes/GUI/BaseControl.h"
#include "Classes/GUI/Form/Dialog/AlertHandler.h"
#include "Classes/GUI/WindowId.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Input/Touch.h"

namespace engine
{
class AtlasLabel;
class Button;
class Image;
class Panel;
class Rig;
class Widget;
} // namespace engine

/// The bar over the rooms and the hub: the way back to the hub, settings, mini-games, the buttons that take
/// the girl on to the next room, the pages' left and right buttons, and the coin counter, through which coins
/// are stored. In a room it also offers a treasure box while a video can be played.
class MenuControl : public BaseControl
{
public:
    /// The highest count that the counter spells out; from here on it shows a plus beside it.
    static constexpr int shownGoldLimit = 99999;
    /// The tag of the treasure box on the position panel, once it has appeared.
    static constexpr int treasureBoxTag = 90000;

    /// A new bar, handed to the engine, or null.
    static MenuControl* createInst();

    /// Observes the coin total and the end of the treasure box.
    MenuControl();
    ~MenuControl() override;

    bool init() override;

    /// Shows a coin count, and stores nothing.
    void setGoldsetTotalSum(int gold);
    /// Shows a coin count, which becomes the player's coins, stored.
    void setGoldTotalSum(int gold);
    /// The same, for a total that was posted.
    void setGenXinTotalSum(engine::Payload total);
    /// Where the coin icon is on the screen: what flying coins aim at.
    engine::Vec2 getGoldImgWorldPos() const { return _goldIconPosition; }

    /// Looks every few seconds whether a treasure box can be offered.
    void updatebox(float dt);
    /// Takes the treasure box away, and starts looking for the next.
    void hiddenbox();
    /// The same, when the gift video has started.
    void HidBox(engine::Payload);
    /// Opens the video offer for a tap on the treasure box. It never keeps the touch from what is below.
    bool onTouchBeginListener(const engine::Touch& touch);

    // ---- The buttons
    void onSelectButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onSettingButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void ongameButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onToDressButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onToMakeupButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onToCameraButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onLeftButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onRightButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onMoreButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onCoinsButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onStoreButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onDevButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    /// The answer to the hub button's question: yes goes to the hub.
    void onSelectBtnCallBack(MBCLICK_TYPE clicked, void* data);

    // ---- What shows
    void setCommonPanelVisible(bool visible);
    void setSettingBtnVisible(bool visible);
    void setStoreBtnVisible(bool visible);
    void setToDressBtnVisible(bool visible);
    void setToMakeupBtnVisible(bool visible);
    void setToCameraBtnVisible(bool visible);
    void setLeftBtnVisible(bool visible);
    void setRightBtnVisible(bool visible);
    void setgameBtnVisible(bool visible);
    void setPanelPosVisible(bool visible);
    void setSelectBtnVisible(bool visible);
    void setGoldImgBtnVisible(bool visible);
    /// Shows or hides the treasure box, when there is one.
    void setToDevBtnVisible(bool visible);

    /// Nothing schedules these; the dropped gift's own loop replaced them.
    void DropGiftTimer(float) {}
    void updatecai(float) {}
    void resetGameFunc() {}

private:
    using Handler = void (MenuControl::*)(engine::Widget&, engine::TouchPhase);

    /// The room buttons and the treasure box work in the play scene only.
    static bool inPlayScene();

    void findNodes();
    void bindButton(engine::Widget* button, Handler handler);
    /// The to-make-up and to-dress buttons: the girl goes to `room`, whose screen starts again when finished.
    void goToRoom(EGameRoom room, WINDOW_ID screen);
    void playSparkles(engine::Node* owner);
    void showGold(int gold);
    void buildTreasureBox();
    void revealTreasureBox();
    void listenForTreasureBox();
    void startLookingForBox();

    engine::Vec2 _goldIconPosition;
    engine::Node* _commonPanel = nullptr;
    engine::Button* _selectButton = nullptr;
    engine::Button* _settingButton = nullptr;
    engine::Button* _toDressButton = nullptr;
    engine::Button* _toMakeupButton = nullptr;
    engine::Button* _toCameraButton = nullptr;
    engine::Button* _gameButton = nullptr;
    engine::Button* _leftButton = nullptr;
    engine::Button* _rightButton = nullptr;
    engine::Button* _devButton = nullptr;
    engine::Node* _goldPanel = nullptr;
    engine::AtlasLabel* _goldLabel = nullptr;
    engine::Node* _plusImage = nullptr;
    engine::Image* _storeButton = nullptr;
    engine::Node* _positionPanel = nullptr;
    engine::Weak<engine::Rig> _treasureBox;
    engine::Polygon _boxPolygon;
    bool _listensForBox = false;
    engine::Node* _root = nullptr;
};
