#pragma once

#include "Classes/Entity/GameTypes.h"
#include "Classes/GUI/Form/Form.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Core/NotificationCenter.h"

#include <string_view>
#include <vector>

namespace engine
{
class AtlasLabel;
class Button;
class Image;
class Panel;
class Skeleton;
class Text;
struct Touch;
enum class TouchPhase;
} // namespace engine

class MenuControl;

/// The house hub: the current house with its four rooms, the visiting girl and her wish, and the buttons
/// around the house. One class over several files: the screen and its buttons here and in
/// SelectFormButtons.cpp, the house change and the badges in SelectFormBuilding.cpp, the opening of the rooms
/// in SelectFormUnlock.cpp, the girl's wish in SelectFormDemand.cpp, the gift box in SelectFormGiftBox.cpp
/// and the showers of what is won in SelectFormRewards.cpp.
class SelectForm : public Form
{
public:
    /// Builds the hub; null when it cannot.
    static SelectForm* createInst();

    /// Registers the hub and starts listening to the screens that change it.
    SelectForm();
    /// Takes the host's ad icon away and brings its banner back.
    ~SelectForm() override;

    /// Builds the screen, in the order in which its parts depend on each other.
    bool init() override;
    /// The house as it is shown, without the buttons that sit on it.
    engine::RenderTexture* getPictureRender() override;
    /// The HUD bar over the house, which the hub's own popups fly their coins to.
    MenuControl* getMenuControl() const { return _hud; }

    // ---- Buttons and the way into the rooms (SelectFormButtons.cpp)

    /// The buttons around the house. Each acts when touched and when released.
    void onSignInButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onMoreButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onCoinsButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onGameButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onHouseSelectButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onColorButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onChengButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    /// Opens the lucky draw over everything.
    void onChouButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    /// The four rooms: an open one leads into the play scene, a locked one shows how it opens.
    void onSpaButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onMakeupButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onDressButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    void onCameraButtonClicked(engine::Widget& sender, engine::TouchPhase phase);
    /// Puts up the loading screen, which leads into the chosen room.
    void turnToGameScene(float);
    /// The unlock tip of a locked room: 0 make-up, 1 dress-up, 2 photo studio.
    void openUnlockTip(int kind);
    /// The girl chooser, over the hub.
    void onshowchoose();

    // ---- The house and the badges (SelectFormBuilding.cpp)

    /// Fades the shown building out and the current house in, under a rising burst of sparkles.
    void RefreshBuilding();
    /// The second building picture, and then the first, takes the current house.
    void RefreshBuildingCallback();
    void RefreshBuildingTwoCallback();
    /// Ends the burst of the house change.
    void HouseChangeAction();
    /// The sign-in badge, again after the calendar has closed.
    void onshowsignti();
    /// The house button's badge, from the stored tip.
    void onshowhometip();
    /// The achievements button's badge, with the number of rewards waiting to be claimed.
    void showtip();
    /// Announces the achievements that were reached and not yet announced.
    void showAchievement(float);
    /// The More and the Coins badges come back.
    void moredot_can();
    void coinsdot_can();
    /// Asks for the host's ad icon again, soon.
    void showicon();
    /// Places the host's ad icon over its anchor, when the host has one.
    void updateicon(float);

    // ---- The opening of the rooms (SelectFormUnlock.cpp)

    /// How many rooms beyond the spa are open, from the saved game.
    void onfang();
    int getUnlockStage() const { return _unlockStage; }
    /// Shows each room as it is: locked, opening for the first time, or open; and then the girl's wish.
    void unLockRoomFunc();
    /// Plays the opening of every room that was earned since the hub last showed it.
    void HomejiesuoAction();
    /// The opening of one room: the curtain parts and the room lights up.
    void unLockMakeupRoom(float);
    void unLockDressRoom(float);
    void unLockCameraRoom(float);
    /// The wish that goes with the rooms opened so far.
    void updateAppear(float);
    /// The girl chooser has closed: what it held back now happens.
    void unLocunlockRoom();
    /// Gives the free second house, once, after the first photo.
    void showNewHouse(float);
    /// The free house has been announced: the hub may be touched again.
    void showachi();

    // ---- The gift box (SelectFormGiftBox.cpp)

    /// Looks for a moment to drop the gift box, every few seconds, until one drops.
    void onshowbaoxiang();
    /// Drops a gift box, when a video can be played and neither a box nor a video offer is there.
    void DropGiftTimer(float);
    /// A touch anywhere: on the landed box, it offers the gift video. Never claims the touch.
    bool onTouchBeginListener(const engine::Touch& touch);
    /// The gift video has been asked for, so the box goes.
    void onHidebaoxiang();
    /// A gift video earns the lucky draw, a moment later.
    void FinishWatchVideo();
    void updatefinish(float);

    // ---- Rewards (SelectFormRewards.cpp)

    /// An item won in the lucky draw shows in a glow and then flies into the room where it is used.
    void showdaojuluky(int item);
    void showdaojuupdat(float);
    void Removeshowdaojuluky();
    /// Coins won while the hub shows, as in the lucky draw, a mini-game or a video: they burst out and fly
    /// one by one to the coin counter, and are added when the last has landed.
    void ShowJiesuanLucky(int gold);

    // ---- The girl's wish (SelectFormDemand.cpp)

    /// Draws a wish from the stored girl's pools. The room differs from the last wish's and the item too,
    /// where the pool allows; an item of `subMenuIds::none` means that nothing could be drawn.
    void randomAllData(int& room, int& role, int& item);
    /// A drawn wish, for when every room is open.
    void AssignmentSystem();
    /// The wish of the rooms opened so far, for while some are locked.
    void KaignmentSystem();
    /// Dresses the girl in the house as the girl chosen now.
    void updaterolewaiIm();
    /// The role button shows the girl chosen now.
    void updateroleIm();

private:
    /// What tells one room from another on the way in.
    struct RoomDoor;
    /// How a room looks while it is locked, and while its opening is replayed.
    struct RoomLook;

    static const RoomDoor& doorOf(EGameRoom room);
    static const RoomLook& lookOf(EGameRoom room);

    void observe(std::string_view notice, void (SelectForm::*handler)());
    void placeWidgets();
    void bindButtons();
    void openOnEntry();
    void countHubVisit();
    void showHouse();
    void showDotsOfPages();
    void playCoinsTwinkle();

    void onRoomTouched(EGameRoom room, engine::Widget& sender, engine::TouchPhase phase);
    void onButtonTouched(engine::Widget& sender, engine::TouchPhase phase, void (SelectForm::*action)(),
                         bool squashes = true);
    void openSignIn();
    void openMoreGames();
    void openOffers();
    void openMiniGames();
    void openHouseChooser();
    void openGirlChooser();
    void openAchievements();
    void openLuckyDraw();

    void fadeBuildingOut(engine::Image* shown, void (SelectForm::*then)());
    void showHouseIn(engine::Image* building, bool second);
    void showHouseLevel(int house);
    void showSignInDot(bool setsDue);

    engine::Image* roomPicture(EGameRoom room) const;
    void showLocked(EGameRoom room);
    void replayOpening(EGameRoom room);
    void openRoom(EGameRoom room);
    void grantNewHouseLater();

    engine::Node* giftBox() const;
    void startGiftBoxTimer();
    void landGiftBox();
    void listenForGiftBox();
    void removeGiftBox();
    void endGiftReward(bool boxTimerRepeats, engine::Node* videoOfferParent);
    void creatglobui();
    void keepClearOfGiftBox(engine::Node* counter) const;
    void hideGoldAction();

    static bool allRoomsOpen();
    void placeGirl(EGameRoom room, int item, bool unlessThere);
    void showWish(engine::Node* girl, int item);

    // Members in the order in which the screen uses them.
    engine::Image* _buildingA = nullptr;
    engine::Image* _buildingB = nullptr;
    engine::Text* _houseLevel = nullptr;
    engine::Node* _housePanel = nullptr;
    std::vector<engine::Node*> _roomPanels;
    engine::Image* _spa = nullptr;
    engine::Image* _makeup = nullptr;
    engine::Image* _dress = nullptr;
    engine::Image* _photo = nullptr;
    engine::Image* _plinth = nullptr;
    engine::Skeleton* _makeupCurtain = nullptr;
    engine::Skeleton* _dressCurtain = nullptr;
    engine::Skeleton* _photoCurtain = nullptr;
    engine::Button* _achievementsButton = nullptr;
    engine::Image* _roleButton = nullptr;
    engine::Button* _houseButton = nullptr;
    int _unlockStage = 0;
    /// The girl of the last wish, whether or not she found a place in her room.
    engine::Ptr<engine::Image> _girl;
    MenuControl* _hud = nullptr;
    engine::Image* _signInDot = nullptr;
    engine::Image* _coinsDot = nullptr;
    engine::Image* _moreDot = nullptr;

    // The gift box and what it wins.
    /// The outline of the box that has landed, in the box's space; empty while it falls.
    engine::Polygon _giftBoxPolygon;
    bool _listensForGiftBox = false;
    int _rewardItem = -1;
    engine::Weak<engine::Node> _rewardItemPicture;
    engine::Weak<engine::Node> _rewardItemGlow;
    engine::Weak<engine::Node> _coinCounterRoot;
    engine::Weak<engine::Node> _coinCounterPanel;
    engine::Weak<engine::AtlasLabel> _coinCounterLabel;
};
