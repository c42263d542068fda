#pragma once

#include "Engine/Core/Geometry.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/SurfaceFormat.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine
{

/// The kind of view that is wanted.
struct ViewOptions
{
    std::string title;
    /// The window's first size, and the shape that the frame keeps from then on.
    Size size;
    bool fullscreen = false;
    /// No window and no display: the frame exists only in memory.
    bool headless = false;
};

/// A window with an OpenGL ES 3 context. The frame is the part of it that the game is drawn in: the largest
/// box of the right shape, in the middle.
class View
{
public:
    /// Logs why, in words for the player, and gives null when there is no display or no OpenGL ES 3.
    static std::unique_ptr<View> open(const ViewOptions& options, const SurfaceFormat& format);
    View(const View&) = delete;
    ~View();

    /// The frame's place in the window, in pixels from the bottom left.
    Rect viewport() const;
    /// The frame's size in pixels.
    Size frameSize() const { return viewport().size; }
    /// A point of the window, as the mouse reports it, in the units of a design of that size.
    Vec2 toDesign(Vec2 windowPoint, Size designSize) const;

    /// Shows what has been drawn.
    void present();
    /// Waits until all drawing has really been done.
    void finish();
    /// What has been drawn into the frame and not yet presented, the top row first.
    Bitmap capture() const;
    /// For the host that handles the window's events.
    SDL_Window* window() const { return _window; }

private:
    View(SDL_Window* window, void* context, Size shape) : _window(window), _context(context), _shape(shape) {}

    SDL_Window* _window;
    void* _context;
    Size _shape;
};

/// Connects to the display, or to none, unless that has been done. Logs why and answers false when it cannot.
bool startVideo(bool headless);

} // namespace engine
