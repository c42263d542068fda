#pragma once

#include "Engine/Scene/Layer.h"

namespace engine
{
class Widget;
} // namespace engine

/// The list of the mini-games, one icon each. A tap opens the game's preview; the close button and the back
/// key leave the mini-games, telling whether a game was started on this visit.
class MiniGame : public engine::Layer
{
public:
    /// The way into the mini-games: the loading screen, which then shows the list. Coming from the rest of
    /// the game starts a new visit, in which no game has been started yet.
    static engine::Scene* loadMiniGame(bool fromHost);
    static engine::Scene* createScene();
    static MiniGame* create();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::Key key) override;

    void onListItemClick(engine::Widget& cell, engine::TouchPhase phase);
    void onQuitMiniGameClick(engine::Widget& button, engine::TouchPhase phase);

private:
    void createUI();
    static int visitResult();
};
