#pragma once

#include "Engine/Core/Director.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Widget/Widget.h"
#include "Tests/GameSupport/GameTest.h"

#include <cstdlib>

namespace tests
{

/// A popup of the hub, opened straight on the running scene, and worked by real touches.
class PopupTest : public GameTest
{
protected:
    /// Adds a popup to the running scene, as the hub would.
    template <class T>
    T* open(T* form, int z = 20)
    {
        engine::director().runningScene()->addChild(form, z);
        game->step();
        return form;
    }

    /// Taps the middle of a node, wherever it stands on the screen.
    void tap(engine::Node* node) { game->tap(node->worldBox().center()); }

    /// Saves the screen as `name`.png in the folder that LUMI_SCREEN_SHOTS names, if it names one.
    void shoot(const std::string& name)
    {
        const char* folder = std::getenv("LUMI_SCREEN_SHOTS");
        if (!folder)
            return;
        EXPECT_TRUE(game->screenshot().savePng(std::filesystem::path(folder) / (name + ".png")));
    }
};

} // namespace tests
