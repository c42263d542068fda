#pragma once

#include "Engine/Render/SurfaceFormat.h"

#include <memory>

namespace engine
{

/// The game, as the engine sees it.
class Application
{
public:
    virtual ~Application() = default;

    /// The drawing surface that the game wants. Asked before a view opens.
    virtual SurfaceFormat surfaceFormat() const { return {}; }
    /// Puts up the first scene. False ends the launch.
    virtual bool onLaunch() { return true; }
    /// The player has left for another program.
    virtual void onEnterBackground() {}
    /// The player is back.
    virtual void onEnterForeground() {}
};

/// The start hook. The game defines it; a host calls it once and hands the result to its director.
std::unique_ptr<Application> createApplication();

} // namespace engine
