#pragma once

#include "Engine/Render/Picture.h"
#include "Engine/Scene/Layer.h"

#include <vector>

namespace engine
{
class Widget;
} // namespace engine

/// Which panel covers a game.
enum MINI_PANEL : int
{
    MINI_PANEL_NONE,
    MINI_PANEL_PAUSE,
    MINI_PANEL_GAMEOVER,
};

/// How fast a panel's parts pop in, by the time of each step.
enum MINI_FORM_SHOW_SPEED : int
{
    MINI_FORM_SHOW_SPEED_FAST,
    MINI_FORM_SHOW_SPEED_NORMAL,
    MINI_FORM_SHOW_SPEED_SLOW,
};

/// The state that every game is in once its game-over panel is up.
inline constexpr int MINI_STATE_GAMEOVER = 6;

/// What the three games share: the score against the game's target, the back key, the pause panel with
/// restart, quit and close, the game-over panel, the muting of the sound and the stopping of the nodes around
/// a pause, and the way out. A game layer is the only child of its scene; the panels stand on the scene above
/// it.
class MiniBaseLayer : public engine::Layer
{
public:
    MiniBaseLayer();
    /// A game that goes takes its music and effects with it.
    ~MiniBaseLayer() override;

    void onEnter() override;
    void onExit() override;
    /// The back key: pauses, resumes, or leaves a finished game.
    void onKeyReleased(engine::Key key) override;

    virtual void showPausePanel();
    virtual void showGameOverPanel();
    virtual void resumeGame();
    /// Gives back the sound; the game then puts a new game of its own in the scene's place.
    virtual void restartGame();
    /// A game that has reached its target is won and leaves the mini-games; any other goes back to the list.
    virtual void quitGame();
    /// Redraws the game's labels.
    virtual void refresh() {}
    /// Stops and restarts the game's time and sound.
    virtual void pauseMiniGame();
    virtual void resumeMiniGame();

    /// The pop-in of a panel's part, after a delay.
    static void delayShowNode(engine::Node* node, float delay, MINI_FORM_SHOW_SPEED speed);

    int getScore() const { return _score; }
    int getPanelState() const { return _panelState; }
    int getGameState() const { return _gameState; }
    int getGameIndex() const { return _gameIndex; }
    bool isPaused() const { return _isPaused; }
    /// Whether the score has reached the target of the game's row.
    bool hasReachedTarget() const;
    /// A star that reaches the score counts one point, with its sound, unless the game is over.
    void addStarPoint();
    /// Nodes that stop and go on with the game.
    void addPauseObject(engine::Node* node);
    void removePauseObject(engine::Node* node);
    const std::vector<engine::Ptr<engine::Node>>& pauseObjects() const { return _pauseObjects; }

protected:
    /// What every game does with its top bar: the bar at the top of the window with its background as wide as
    /// the window, and the pause button at its right end, which opens the pause panel with the button's sound
    /// and over which that panel's close button will stand.
    void placeTopBar(engine::Node* top, engine::Node* barBackground, engine::Widget* pauseButton);
    /// Loads the game's sprite sheet and keeps its frames while the game lives: a coin shower of the host
    /// game may clear the cache of frames that nothing shows, and a game makes its pieces from frames it
    /// shows later.
    void holdSpriteSheet(const char* file);

    float _savedMusicVolume = 1;
    float _savedEffectsVolume = 1;
    int _score = 0;
    int _panelState = MINI_PANEL_NONE;
    bool _isPaused = false;
    int _gameIndex = 0;
    engine::Node* _gamePanel = nullptr;
    engine::Weak<engine::Node> _pausePanel;
    engine::Weak<engine::Node> _gameOverPanel;
    std::vector<engine::Ptr<engine::Node>> _pauseObjects;
    engine::Vec2 _pauseButtonWorldPos;
    int _gameState = 0;

private:
    std::vector<engine::Ptr<engine::SpriteFrame>> _heldFrames;

    engine::Node* openPanel(const char* file, engine::Weak<engine::Node>& slot, bool clearForNativeAd);
    void giveBackVolumes();
    void addToScene(engine::Node* panel);
};
