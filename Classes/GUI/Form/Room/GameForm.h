#pragma once

#include "Classes/Entity/GameTypes.h"
#include "Classes/GUI/Form/Dialog/AlertHandler.h"
#include "Classes/GUI/Form/Form.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Input/Touch.h"

#include <array>
#include <functional>
#include <vector>

namespace engine
{
class AtlasLabel;
class Button;
class Image;
class ScrollView;
class Widget;
} // namespace engine

class Item;
class ItemBase;
class MenuControl;

/// Where the tool bar sends a tool's touches.
enum EItemTargetState : int
{
    /// To the tool's drag.
    EItemTargetState_Normal,
    /// Only to the current tool, aiming at its target.
    EItemTargetState_Trigger,
    /// Nowhere.
    EItemTargetState_Stop,
};

/// The base of the four room screens: the HUD bar, the room's tools and the one in use, the tool bar's
/// touches, the girl's face while a tool is held, the page dots, the sub-menu with its purchases and the
/// girl's wish, and the result screen with its coin payout. One class over several files: the base and the
/// tool bar in GameForm.cpp, the sub-menu in GameFormSubMenu.cpp, the result screen in GameFormResult.cpp and
/// the coin shower in GameFormPayout.cpp.
class GameForm : public Form
{
public:
    // ---- Tags and z-orders of what the room screen adds to itself.

    /// The HUD bar.
    static constexpr int hudZOrder = 10;
    /// How far above its own the touched tool stands.
    static constexpr int touchedToolRaise = 10;
    /// The result screen.
    static constexpr int resultTag = 60000;
    static constexpr int resultZOrder = 9;
    /// The coin counter of a payout.
    static constexpr int coinCounterTag = 90000;
    static constexpr int coinCounterZOrder = 11;
    static constexpr int coinZOrder = 13;
    /// At most this many coins fly; the first brings the rest with it.
    static constexpr int maxFlyingCoins = 30;
    /// The touch mask of coins won elsewhere.
    static constexpr int maskTag = 444;
    static constexpr int maskZOrder = 23;
    /// The white flash of the photo button.
    static constexpr int flashTag = 100;
    static constexpr int flashZOrder = 100;
    /// The lock or video overlay on a sub-menu icon.
    static constexpr int overlayTag = 30000;
    /// Popups that the room screen puts on the running scene.
    static constexpr int popupZOrder = 10;

    /// Registers the room screen and starts listening to the tools, the popups and the host.
    explicit GameForm(WINDOW_ID id);
    /// Stops listening.
    ~GameForm() override;

    /// Adds the HUD bar, with the right button shown and the left hidden. A room's `init` runs this first.
    bool init() override;
    void onEnter() override;
    /// Null: the photo takes its picture from the background and the girl.
    engine::RenderTexture* getPictureRender() override { return nullptr; }

    // ---- Hooks that the rooms fill in, in this order.

    /// A tool touch begins or ends.
    virtual void showTips() {}
    virtual void hideTips() {}
    /// Fills the sub-menu with these entries, and shows it.
    virtual void RefreshSubMenu(const std::vector<int>& ids);
    /// Shows the consumables' bottles.
    virtual void refreshjindutiaoForItem() {}
    /// The studio's background pick.
    virtual void RefreshBackgroundImage(int) {}
    /// The page dots: the current page is lit.
    virtual void refreshStarStatusFunc();
    /// Shows or hides the sub-menu panel.
    virtual void setSubMenuStatus(bool visible);
    /// The well-done panel has led here: unlock the next room and show the result screen.
    virtual void TurnToJiesuanFormFuc() {}
    /// Redraws the video overlays of the current tool's choices.
    virtual void RefreshIcon();
    /// The payout has ended while the reward shows.
    virtual void moveJiesuanAction() {}

    // ---- The tool bar (GameForm.cpp)

    /// The touch listener of every tool picture, whose tag is the tool's id.
    void onItemTouchListener(engine::Widget& sender, engine::TouchPhase phase);
    /// The girl's face, when she is there.
    void runRoleExpression(ERoleExpression expression);
    void stopRoleExpression();
    /// Where the tool bar sends touches from now on.
    void onItemTargerTrigger(engine::Payload);
    void onItemTargerNormal(engine::Payload);
    void onItemTargerStop(engine::Payload);
    /// Uses up one unit of a consumable tool; false when there is none. Other tools always pass.
    bool JudgeItemLoopUse(EGameItemType type);
    /// Stops hearing of completed coin purchases.
    void remNotification();

    /// The HUD bar; null before `init`.
    MenuControl* getMenuControl() const { return _hud; }
    /// The room's tool of that id, or null.
    ItemBase* getItem(int id) const;
    /// The tool touched last, or null.
    ItemBase* getCurrentItem() const { return _currentItem; }
    EItemTargetState getItemTargetState() const { return _itemTargetState; }
    int getCurrentPage() const { return _currentPage; }
    int getPageCount() const { return _pageCount; }
    engine::Node* getSubMenuPanel() const { return _subMenuPanel; }
    engine::ScrollView* getSubMenuList() const { return _subMenuList; }

    // ---- The sub-menu, purchases and the girl's wish (GameFormSubMenu.cpp)

    /// The listener of every sub-menu icon, whose tag is its entry's id.
    void onSubMenuItemTouchListener(engine::Widget& sender, engine::TouchPhase phase);
    /// True when the entry may be used now; else opens the buy tip or the video offer and answers false.
    bool JudgeSubmenuItemBuy(int id);
    /// Now and then one of the girl's lines, after a choice that is not the one she wished for.
    void SelectSubMenuRandomPlaySound();
    /// A coin purchase was agreed: completes the pending one.
    void afterBuyItemSuccessFunc(engine::Payload);
    /// The same for a lucky-draw prize, without applying anything. Nothing calls it.
    void afterBuyLuckySuccessFunc(engine::Payload);
    /// The video offer closed without a video, or the buy tip without a purchase: nothing is pending.
    void showclosfree(engine::Payload);
    /// A rewarded video finished.
    void FinishWatchVideo(engine::Payload);
    /// The two moments after a finished video: the lucky draw, and the unlocked entry applied.
    void finshvideo(float);
    void onfinshvoid(float);
    /// Hides the overlay of an entry's icon.
    void refreshSubmenuLockStatus(int id);
    /// Whether a video can be played has changed.
    void onupdateIcon(engine::Payload);
    /// The page dots and the girl's wish bubble.
    void refreshPaopaoStatus();
    /// A message box's answer: yes opens the store.
    static void showStoreForm(MBCLICK_TYPE clicked, void* data);
    /// Applies an entry to the current tool, or to both patch tools.
    void applySubMenuItem(int id);

    // ---- The result screen (GameFormResult.cpp)

    /// "ENotify_Jiesuan_Form": hands over to the room.
    void turnToJiesuanForm(engine::Payload);
    /// Builds the result screen, once.
    void ShowJiesuanForm();
    /// The reward of the tools used, doubled for a met wish; every tool's use goes back to none.
    void CountGoldforItemUse();
    void onGetGoldButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onDoubleGoldButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    /// The continue button, after the doubled reward.
    void ondoubButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onCameraButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onFaceBookButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onHouseButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onChangeBgButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    /// The doubled reward, once its video has finished.
    void showbutton();
    /// The double's video never reported back: its buttons are unlocked again, for the single reward.
    void giveUpDoubleVideo();
    /// The end of the photo flash: the photo opens.
    void cameraCallback();
    /// The social gift was paid: its button changes a moment later.
    void updatefacebook(engine::Payload);
    void updatefacetime(float);
    /// The reporter comes up, flashes and goes.
    void showReporterAction();
    void showLightAction();
    void hideReporterAction(float);
    void RewardTimerFunc(float) {}
    void playCompleteAction(engine::Payload) {}
    /// The result screen, or null.
    engine::Node* getResultScreen() const;
    /// Takes the result screen away, with what points into it, so that the room's next finish builds a new
    /// one.
    void removeResultScreen();
    int getReward() const { return _reward; }
    int getCoinCount() const { return _coinCount; }

    // ---- The coin shower (GameFormPayout.cpp)

    /// "GAME_ZHONG_GLOB": coins won elsewhere, paid in a shower of their own behind a touch mask, by one room
    /// screen however many are alive.
    void showluckyglob(engine::Payload amount);
    /// The reward's coins burst from its chest and fly to the HUD's coin icon.
    void showGoldCreateAction();
    /// The counter that shows the coins arriving.
    void creatglobui();
    /// The last coin of a shower has landed: what its reward source asks for next.
    void hideGoldPlusAction();

protected:
    /// Places a tool in the table at its id.
    void setItem(int id, ItemBase* item);
    /// The moment a photo is taken: a white flash over the room fades, and then `afterwards` runs.
    void flashThen(std::function<void()> afterwards);
    /// Puts a photo or a cover on the running play scene, when one came.
    static void openOnPlayScene(Form* picture);
    /// After the payout: the reward goes, the photo button shows, the HUD comes back, the reporter comes up
    /// for a met wish, and the room's result backdrop makes way for the room.
    void leaveResultInView(int backdrop);

    // ---- The room's own state, which the rooms set.

    /// The entry waiting for a coin purchase or a video; -1 for none.
    int _pendingSubMenuId = -1;
    bool _photoButtonReady = true;
    MenuControl* _hud = nullptr;
    /// The room's tools by id; the others are null. The form holds them as children.
    std::array<ItemBase*, gameItemTypeCount> _items{};
    engine::Node* _menuBgPanel = nullptr;
    engine::Node* _toolBarPanel = nullptr;
    engine::Node* _subMenuPanel = nullptr;
    engine::ScrollView* _subMenuList = nullptr;
    engine::Node* _pageDotsPanel = nullptr;
    int _currentPage = 0;
    ItemBase* _currentItem = nullptr;
    EItemTargetState _itemTargetState = EItemTargetState_Normal;
    /// A touch that began on the current tool goes on.
    bool _touching = false;
    bool _consumableBarFlag = false;
    int _reward = 0;
    engine::Node* _coinCounterPanel = nullptr;
    engine::AtlasLabel* _coinCounterLabel = nullptr;
    /// The tool that was current when the wished-for entry was picked; -1 for none.
    int _requestTool = -1;
    /// A page swipe may still turn a page in this touch.
    bool _swipeArmed = true;
    int _pageCount = 0;

    // ---- The result screen's nodes and values.

    engine::Node* _reporter = nullptr;
    engine::Vec2 _reporterHome;
    /// Null until the result screen is built, and again once the payout has taken it away.
    engine::Node* _rewardImage = nullptr;
    engine::Node* _rewardGold = nullptr;
    engine::Button* _getButton = nullptr;
    engine::Button* _doubleButton = nullptr;
    engine::Node* _secondPanel = nullptr;
    engine::Button* _continueButton = nullptr;
    engine::Button* _photoButton = nullptr;
    bool _waitingForDoubleVideo = false;
    engine::AtlasLabel* _coinsLabel = nullptr;
    int _videoUnlockedId = -1;
    int _coinCount = 0;
    engine::Node* _coinCounterRoot = nullptr;
    engine::Button* _socialButton = nullptr;

private:
    void observe();
    // The sub-menu's, the result screen's and the payout's own steps.
    void applyUnlockedEntry(int id);
    void buildResultButtons(engine::Node* screen);
    void buildReward(engine::Node* screen);
    void buildReporter(engine::Node* screen);
    engine::Vec2 reporterAway() const;
    bool paysWonGold() const;
    void startShower(int gold, engine::Vec2 start, float burstRise, bool masked,
                     std::function<void()> finished);
    void finishRewardPayout();
    void routeNormalTouch(ItemBase& item, const Item& record, engine::TouchPhase phase);
    void routeTargetTouch(ItemBase& item, engine::TouchPhase phase);
};
