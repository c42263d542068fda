#pragma once

#include "Classes/Common/Kiv_tpls/KivSingleton.h"
#include "Engine/Scene/Layer.h"

/// The scenes of the game.
enum ESceneID : int
{
    ESceneID_None,
    ESceneID_Logo,
    ESceneID_Home,
    /// The house hub.
    ESceneID_Select,
    /// The four rooms.
    ESceneID_Game,
};

/// Switches between the scenes, and hands the player over to the mini-games and back.
class SceneManager : public kiv::Singleton<SceneManager>
{
public:
    SceneManager();
    /// Releases the player, the configuration, the sound and the settings.
    ~SceneManager() override;

    /// Starts the game. The player exists from here on.
    void onGameInit();
    /// Puts up the logo.
    void onStartGame() { onStatusChanged(ESceneID_Logo); }
    /// Replaces the scene, unless that one is current already. An unknown id changes only the id.
    void onStatusChanged(ESceneID id);

    /// The scene last switched to. A mini-game that covers it does not count.
    ESceneID getCurrSceneID() const { return _currSceneID; }
    engine::Scene* getCurrScene() const { return _currScene.get(); }

    /// Hands over to the mini-games. When they are left, a win is paid and the music comes back.
    void gotoMinigame();

    /// Frees the pictures that nothing shows any more, after a scene or a big panel has ended.
    void removeUnusedTextures();

private:
    void installMinigameHooks();
    void onMinigameLeft(int result);

    ESceneID _currSceneID = ESceneID_None;
    engine::Weak<engine::Scene> _currScene;
    engine::Ptr<engine::Timers> _timers;
};
