#include "Hosts/Desktop/Window.h"

#include "Engine/Core/Director.h"
#include "Engine/Core/FramePacer.h"
#include "Engine/Input/InputQueue.h"
#include "Hosts/Desktop/Popups.h"

#include <utility>

namespace desktop
{

using namespace engine;

namespace
{

constexpr int firstDisplay = 0;
constexpr SDL_Rect smallDisplay{0, 0, 1024, 768};
// A signal to end does not always wake a wait for events.
constexpr int longestWaitMs = 500;

Size roomOn(int display)
{
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(display, &room) != 0 || SDL_RectEmpty(&room))
        room = smallDisplay;
    return {float(room.w), float(room.h)};
}

Size sizeOf(SDL_Window* window)
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {float(width), float(height)};
}

double secondsNow()
{
    return double(SDL_GetTicks64()) / 1000;
}

// The mouse is in the middle of the pixel that it names.
Vec2 toDesign(int x, int y)
{
    return director().view()->toDesign(Vec2(x, y) + 0.5f, director().windowSize());
}

} // namespace

bool connectToDisplay()
{
    // A child does not know that the first click on a window may only wake it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The desktop goes on as usual around the game.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    return startVideo(false);
}

ViewOptions viewFor(const Options& options)
{
    return {.title = gameTitle,
            .size = options.size.value_or(sizeToFit(roomOn(firstDisplay))),
            .fullscreen = options.fullscreen};
}

Window::Window(Size shape) : _window(director().view()->window()), _shape(shape)
{
    // Nothing is typed, and an input method would keep Escape for itself.
    SDL_StopTextInput();
}

void Window::handleEvents()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        handle(event);
    keepShape();
}

void Window::runFrames(const std::function<bool()>& betweenFrames)
{
    FramePacer pacer;
    while (!_closed && betweenFrames())
    {
        if (_minimised)
        {
            SDL_WaitEventTimeout(nullptr, longestWaitMs);
            handleEvents();
            pacer.restart();
            continue;
        }

        director().draw();
        director().view()->present();
        const float seconds = pacer.waitForFrame(director().frameInterval());
        handleEvents();
        director().step(seconds);
    }
}

void Window::handle(const SDL_Event& event)
{
    switch (event.type)
    {
    case SDL_QUIT:
        _closed = true;
        break;
    case SDL_WINDOWEVENT:
        onWindowEvent(event.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        onMouseButton(event.button);
        break;
    case SDL_MOUSEMOTION:
        if (_finger)
            moveFinger(TouchPhase::Moved, toDesign(event.motion.x, event.motion.y));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE && !event.key.repeat)
            onEscape(event.type == SDL_KEYDOWN);
        break;
    }
}

void Window::onWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event)
    {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        _minimised = true;
        _finger.reset();
        _backIsDown = false;
        director().enterBackground();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        _minimised = false;
        director().enterForeground();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The button will come up in some other window.
        if (_finger)
            moveFinger(TouchPhase::Cancelled, *_finger);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        _shape.onResized(secondsNow());
        break;
    }
}

// SDL holds on to the mouse while a button is down, so a release outside the window arrives here too.
void Window::onMouseButton(const SDL_MouseButtonEvent& event)
{
    if (event.button != SDL_BUTTON_LEFT)
        return;
    const Vec2 location = toDesign(event.x, event.y);
    // The bars beside the frame are no part of the screen, though the game may keep things hidden there.
    if (event.type == SDL_MOUSEBUTTONDOWN && Rect({}, director().windowSize()).contains(location))
        moveFinger(TouchPhase::Began, location);
    else if (event.type == SDL_MOUSEBUTTONUP && _finger)
        moveFinger(TouchPhase::Ended, location);
}

void Window::moveFinger(TouchPhase phase, Vec2 location)
{
    const bool down = phase == TouchPhase::Began || phase == TouchPhase::Moved;
    _finger = down ? std::optional(location) : std::nullopt;
    input().addTouch(phase, location);
}

// Of a press that closes a popup the game hears neither half.
void Window::onEscape(bool pressed)
{
    const bool down = pressed && !dismissPopup();
    const bool wasDown = std::exchange(_backIsDown, down);
    if (pressed ? down : wasDown)
        input().addKey(Key::Back, pressed);
}

void Window::keepShape()
{
    if (!_shape.isDue(secondsNow()))
        return;
    const WindowShape::State state{
        .size = sizeOf(_window),
        .room = roomOn(SDL_GetWindowDisplayIndex(_window)),
        .fillsDisplay = (SDL_GetWindowFlags(_window) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN)) != 0,
        .held = SDL_GetGlobalMouseState(nullptr, nullptr) != 0};
    if (const auto size = _shape.settle(state, secondsNow()))
        SDL_SetWindowSize(_window, int(size->width), int(size->height));
}

} // namespace desktop
