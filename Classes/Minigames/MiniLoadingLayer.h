#pragma once

#include "Engine/Scene/Layer.h"

#include <vector>

namespace engine
{
class Node;
} // namespace engine

/// The screen on the way into the mini-games, and back to their list after a game that was not won: three
/// dots that come and go and, when the host has one, a native ad. After three seconds it gives way to the
/// list.
class MiniLoadingLayer : public engine::Layer
{
public:
    static engine::Scene* createScene();
    static MiniLoadingLayer* create();

    void onEnter() override;
    void onExit() override;

    virtual int getGameIndex() const { return _gameIndex; }
    virtual void setGameIndex(int index) { _gameIndex = index; }

    /// One step of the dots: none, one, two, three, and round again.
    void tick(float seconds);
    void onFinishLoadingCallbakc();

private:
    void build();

    int _gameIndex = 0;
    int _tickCount = 0;
    std::vector<engine::Node*> _dots;
    bool _built = false;
};
