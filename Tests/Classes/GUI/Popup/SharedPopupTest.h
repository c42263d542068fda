#pragma once

#include "Classes/GUI/UIFactory.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Director.h"
#include "Engine/Scene/Layer.h"
#include "Tests/GameSupport/GameTest.h"

namespace tests
{

/// The real game, with a shared popup opened over the running scene and worked by real touches.
class SharedPopupTest : public LaunchedGameTest
{
protected:
    /// Adds a popup that a show function made to the running scene, and lets it finish popping in.
    template <class T>
    T* open(T* form, int zOrder = 10)
    {
        EXPECT_NE(form, nullptr);
        engine::director().runningScene()->addChild(form, zOrder);
        game->wait(0.4);
        return form;
    }

    /// Switches to a scene: the game believes that it shows it, and builds it if it can.
    void pretendScene(ESceneID scene)
    {
        SceneManager::instance()->onStatusChanged(scene);
        // A scene that is built takes over in the next frame, and the popups go on it.
        game->step();
    }

    static bool isOpen(WINDOW_ID id) { return UIManager::instance()->findForm(id) != nullptr; }

    /// The node of that name below the form that can be seen, or null.
    static engine::Node* shown(WINDOW_ID id, std::string_view name);
    /// Taps it in its middle.
    void tap(WINDOW_ID id, std::string_view name);
    void tapAt(engine::Vec2 point) { game->tap(point); }

    std::vector<std::string> takeSounds() { return game->sounds().takeStarted(); }
    std::vector<std::string> takeHostCalls() { return game->host().takeCalls(); }
};

} // namespace tests
