#pragma once

#include "Engine/Scene/Layer.h"

namespace engine
{
class Widget;
} // namespace engine

/// One game's card before it starts: its picture, its name and the Start button. The back key returns to the
/// list.
class MiniGamePreview : public engine::Layer
{
public:
    /// A scene with the preview of the game of that row.
    static engine::Scene* createScene(int index);
    static MiniGamePreview* create();

    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::Key key) override;

    virtual int getGameIndex() const { return _gameIndex; }
    virtual void setGameIndex(int index) { _gameIndex = index; }

    /// Starts the game, if it can be made; if not, the preview stays.
    void onStartGameClick(engine::Widget& button, engine::TouchPhase phase);

private:
    void build();

    int _gameIndex = 0;
    bool _built = false;
};
