#pragma once

#include "Classes/GUI/UIManager.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Director.h"
#include "Tests/GameSupport/GameTest.h"

#include <cstdlib>

namespace tests
{

/// The real game, launched, with forms opened straight on the running scene and touched by real touches.
/// The scenes of the hub and the rooms are entered by id alone, over the logo's scene.
class FormTest : public LaunchedGameTest
{
protected:
    /// Adds a form that the test built, or fails.
    template <class T>
    T* open(T* form, int zOrder = 0)
    {
        EXPECT_NE(form, nullptr);
        if (form)
            engine::director().runningScene()->addChild(form, zOrder);
        return form;
    }

    static Form* find(WINDOW_ID id) { return UIManager::instance()->findForm(id); }
    static void enter(ESceneID id) { SceneManager::instance()->onStatusChanged(id); }

    /// Taps the middle of a node, as a finger would.
    void tap(const engine::Node* node)
    {
        ASSERT_NE(node, nullptr);
        game->tap(node->worldBox().center());
    }

    /// Saves the screen under a name in the folder that LUMI_SHOT_DIR gives, when it gives one: how the
    /// screens are looked at while they are made.
    void shot(const std::string& name)
    {
        if (const char* folder = std::getenv("LUMI_SHOT_DIR"))
        {
            EXPECT_TRUE(game->screenshot().savePng(std::filesystem::path(folder) / (name + ".png")));
        }
    }
};

} // namespace tests
