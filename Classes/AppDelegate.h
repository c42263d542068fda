#pragma once

#include "Engine/Core/Application.h"

/// The game, as the engine launches it.
class AppDelegate : public engine::Application
{
public:
    /// Leaves the process ready for another launch. A real run never gets here: it just ends.
    ~AppDelegate() override;

    engine::SurfaceFormat surfaceFormat() const override;
    bool onLaunch() override;
    /// Nothing is saved here: every change is stored when it is made.
    void onEnterBackground() override;
    void onEnterForeground() override;
};
