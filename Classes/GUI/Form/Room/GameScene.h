#pragma once

#include "Classes/Entity/GameTypes.h"
#include "Engine/Scene/Layer.h"

class BgForm;
class Form;
class GameForm;
class PersonLayer;

/// The play scene: the room's background, the girl and the room's screen, one over another. It builds them
/// for the room and girl that the player is at, moves the girl on to another room in place, and starts
/// again for a replay.
class GameScene : public engine::Scene
{
public:
    /// The tags of the room screens among the scene's children.
    static constexpr int spaFormTag = 20000;
    static constexpr int makeupFormTag = 20001;
    static constexpr int dressFormTag = 20002;
    /// The z-orders of the three layers.
    static constexpr int backgroundZOrder = 1;
    static constexpr int personZOrder = 2;
    static constexpr int roomFormZOrder = 3;
    /// How long the girl takes to walk to her place in another room.
    static constexpr float personMoveTime = 0.3f;
    /// When, after a switch, the button to the other of make-up and dress-up shows.
    static constexpr float otherRoomButtonDelay = 0.5f;

    /// A built scene, handed to the engine, or null.
    static GameScene* create();

    /// Lets go of the girl's targets and of the pictures that only this scene showed.
    ~GameScene() override;

    /// Builds the scene for the player's room and girl. Every tool starts unused.
    bool init() override;

    /// Moves to another room in place: the HUD bar's buttons to the next room.
    void ExChangeAndBgAndGameForm(EGameRoom room);
    /// The dress-up room and the studio open with their sub-menu shown.
    void AfterWaveActionToDo();
    /// The HUD's button to the make-up room, after the switch to the dress-up room.
    void setToMakeupBtnVisible();
    /// The HUD's button to the dress-up room, when that room is open.
    void setToDressBtnVisible();
    /// Starts the room again for the same girl. In the spa the scene is built again; in the make-up or the
    /// dress-up room only that room starts a new go, and she keeps what the other rooms gave her.
    void resetGame();

    /// The current room screen; null only while the scene is built.
    GameForm* getGameForm() const { return _gameForm; }
    Form* getBgForm() const;
    Form* getPersonLayer() const;

private:
    void placeHooks();
    /// The room screen among the children that is shown, or null.
    GameForm* shownRoom() const;
    /// A finished make-up or dress-up room that the girl comes back to: a whole new go.
    static void restartFinishedRoom(Form* room);
    /// A new go of the make-up or dress-up room; false when its screen cannot be made.
    bool replayRoom(EGameRoom room);
    /// The spa's unfinished care leaves her as she leaves the spa.
    void leaveSpa();
    void removeTagged(int tag);
    static GameForm* makeRoomForm(EGameRoom room);
    GameForm* enterReusedRoom(EGameRoom room, GameForm* form, bool made);

    PersonLayer* _person = nullptr;
    GameForm* _gameForm = nullptr;
    BgForm* _background = nullptr;
};
