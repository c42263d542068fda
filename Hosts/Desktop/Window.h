#pragma once

#include "Engine/Input/Touch.h"
#include "Engine/Render/View.h"
#include "Hosts/Desktop/Options.h"
#include "Hosts/Desktop/WindowShape.h"

#include <SDL.h>

namespace desktop
{

/// Connects to the display. Logs why and answers false when there is none.
bool connectToDisplay();

/// The view that the options ask for, on the display that is connected.
engine::ViewOptions viewFor(const Options& options);

/// The director's view as a window on a desktop: the mouse is the finger, Escape is the back key, and
/// minimising is the background.
class Window
{
public:
    /// `shape` is the size that the view was opened with.
    explicit Window(engine::Size shape);

    /// Plays frame after frame, asleep in between and while minimised, until the window is closed or
    /// `betweenFrames` answers false.
    void runFrames(const std::function<bool()>& betweenFrames);
    /// Hands all that has happened to the engine.
    void handleEvents();

    bool isMinimised() const { return _minimised; }
    /// Whether the window has been closed, or the process has been told to end.
    bool isClosed() const { return _closed; }

private:
    void handle(const SDL_Event& event);
    void onWindowEvent(const SDL_WindowEvent& event);
    void onMouseButton(const SDL_MouseButtonEvent& event);
    void onEscape(bool pressed);
    void moveFinger(engine::TouchPhase phase, engine::Vec2 location);
    void keepShape();

    SDL_Window* _window;
    WindowShape _shape;
    /// Where the finger is, while it is down.
    std::optional<engine::Vec2> _finger;
    bool _backIsDown = false;
    bool _minimised = false;
    bool _closed = false;
};

} // namespace desktop
