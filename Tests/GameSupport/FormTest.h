#pragma once

#include "Classes/GUI/UIManager.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Director.h"
#include "Tests/GameSupport/GameTest.h"

#include <cstdlib>

namespace tests
{

/// The real game, launched, with forms opened straight on the running scene and touched by real touches.
/// The stage is an empty scene, whatever the scene switch was last asked for, so that only the forms that a
/// test opens take part.
class FormTest : public LaunchedGameTest
{
protected:
    void SetUp() override
    {
        LaunchedGameTest::SetUp();
        clearStage();
    }

    /// Asks the scene switch for a scene, and then clears the stage again if that scene exists.
    void enter(ESceneID id)
    {
        engine::Scene* before = engine::director().runningScene();
        SceneManager::instance()->onStatusChanged(id);
        game->step();
        if (engine::director().runningScene() != before)
            clearStage();
    }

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

private:
    void clearStage()
    {
        engine::director().replaceScene(engine::create<engine::Scene>());
        game->step();
    }
};

} // namespace tests
