/*
 * Opens an SDL window with an OpenGL ES 3 context and works out where in it the frame lies.
 * Opening goes in a fixed order: video driver, context attributes, window, context; failing to get
 * a driver, window or context is logged and gives null. Sizes are asked of SDL on each call and
 * not stored, so viewport follows a resized window, and toDesign and capture build on it.
 */
#include "Engine/Render/View.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Renderer.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine
{

namespace
{

// SDL reads these attributes when it creates the window and the context, so they have to be set
// before both.
void requestContext(const SurfaceFormat& format)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, format.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, format.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, format.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, format.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, format.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, format.stencil);
}

Uint32 windowFlags(const ViewOptions& options)
{
    if (options.headless)
        return SDL_WINDOW_OPENGL;
    return SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
           (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

// With no display SDL quietly falls back on a driver that shows nothing.
bool fellBackOnNoDisplay()
{
    // The driver's name is null until video has started, and a string_view must not be made from
    // null: ask only after SDL_InitSubSystem has succeeded. A driver named in the environment
    // counts as chosen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

Vec2 sizeBy(void (*ask)(SDL_Window*, int*, int*), SDL_Window* window)
{
    int width = 0;
    int height = 0;
    ask(window, &width, &height);
    // At least 1 each way, because toDesign divides by the window's size.
    return {std::max(width, 1), std::max(height, 1)};
}

} // namespace

bool startVideo(bool headless)
{
    if (SDL_WasInit(SDL_INIT_VIDEO))
        return true;
    if (headless)
    {
        // Has to come before SDL_InitSubSystem; the override priority beats a driver named in the
        // environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody reads events without a window, so SDL must not turn Ctrl+C into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        logError("There is no display to open a window on ({}).", SDL_GetError());
        return false;
    }
    if (!headless && fellBackOnNoDisplay())
    {
        // Without this the next call would find video started and answer true.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        logError("There is no display to open a window on. Start the game from a desktop.");
        return false;
    }
    return true;
}

std::unique_ptr<View> View::open(const ViewOptions& options, const SurfaceFormat& format)
{
    if (!startVideo(options.headless))
        return nullptr;

    requestContext(format);
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         int(options.size.width), int(options.size.height), windowFlags(options));
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context)
    {
        logError("The game needs OpenGL ES 3, which this machine's graphics driver does not offer ({}).",
                 SDL_GetError());
        if (window)
            SDL_DestroyWindow(window);
        return nullptr;
    }
    // The driver stays loaded when the view closes: loading it again for the next one is slow.
    [[maybe_unused]] static const int pinned = SDL_GL_LoadLibrary(nullptr);
    return std::unique_ptr<View>(new View(window, context, options.size));
}

View::~View()
{
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
}

Rect View::viewport() const
{
    const Vec2 pixels = sizeBy(SDL_GL_GetDrawableSize, _window);
    // The smaller ratio fits both sides: a 960 by 640 shape in 1920 by 1080 pixels gets 1.6875, so
    // a frame of 1620 by 1080 with its corner at 150, 0.
    const float zoom = std::min(pixels.x / _shape.width, pixels.y / _shape.height);
    const Size frame{std::ceil(_shape.width * zoom - 0.5f), std::ceil(_shape.height * zoom - 0.5f)};
    return {std::floor((pixels.x - frame.width) / 2), std::floor((pixels.y - frame.height) / 2),
            std::max(frame.width, 1.0f), std::max(frame.height, 1.0f)};
}

Vec2 View::toDesign(Vec2 windowPoint, Size designSize) const
{
    const Vec2 points = sizeBy(SDL_GetWindowSize, _window);
    // Mouse points count down from the top and may each span several pixels, so the point is
    // flipped and scaled before it is measured from the frame. Beside the frame it comes out below
    // 0 or beyond the design size.
    const Vec2 pixel =
        Vec2(windowPoint.x, points.y - windowPoint.y) * sizeBy(SDL_GL_GetDrawableSize, _window) / points;
    const Rect frame = viewport();
    return (pixel - frame.origin) * designSize.extent() / frame.size.extent();
}

void View::present()
{
    SDL_GL_SwapWindow(_window);
}

void View::finish()
{
    glFinish();
}

Bitmap View::capture() const
{
    renderer().pushTarget({0, viewport(), frameSize()});
    Bitmap bitmap = renderer().readPixels();
    renderer().popTarget();
    // OpenGL reads rows from the bottom up.
    bitmap.flipRows();
    return bitmap;
}

} // namespace engine
