/*
 * Starts the game for the engine and ends it: launch needs a view first, then the layout, then the
 * scene manager, while the destructor releases the singletons before it resets the layout.
 */
#include "Classes/AppDelegate.h"

#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Daily.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Log.h"

using namespace engine;

namespace
{

constexpr float frameInterval = 1.0f / 60;

} // namespace

std::unique_ptr<Application> engine::createApplication()
{
    logDebug("main: createApplication");
    return std::make_unique<AppDelegate>();
}

AppDelegate::~AppDelegate()
{
    kiv::Singletons::releaseAll();
    kiv::KivLayout::reset();
}

SurfaceFormat AppDelegate::surfaceFormat() const
{
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::onLaunch()
{
    // A view that is already there is kept. If none can be opened, the launch fails before the
    // layout or the singletons are touched.
    if (!director().view() && !director().openView({.title = "LumiWardrobePlay", .size = KIV_AUTHORED_SIZE}))
        return false;

    // This must come before `setDesignSize`, which reads the two sizes that it works out.
    kiv::KivLayout::KivLayoutInit();
    director().setDesignSize({KIV_DEFAULT_W, KIV_DEFAULT_H});
    director().setFrameInterval(frameInterval);

    SceneManager::instance()->onGameInit();
    runDailyBlock(director().now());
    return true;
}

void AppDelegate::onEnterBackground()
{
    director().stopAnimation();
}

void AppDelegate::onEnterForeground()
{
    director().startAnimation();
}
