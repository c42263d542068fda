#pragma once

#include "Engine/Core/Application.h"

/// The game, as the engine launches it.
class AppDelegate : public engine::Application
{
public:
    /// Leaves the process ready for another launch. No progress depends on it: a kill never gets here.
    ~AppDelegate() override;

    engine::SurfaceFormat surfaceFormat() const override;
    bool onLaunch() override;
    /// Nothing is saved here: every change is stored when it is made.
    void onEnterBackground() override;
    void onEnterForeground() override;
};
