#pragma once

#include "Engine/Core/Application.h"
#include "Engine/Core/Geometry.h"
#include "Engine/Render/View.h"

#include <ctime>
#include <filesystem>
#include <functional>

namespace engine
{

class AudioOutput;
class Host;
class Layer;
class Scene;
class Store;

/// All that the engine takes from the world outside. Whatever is referred to must outlive the director.
struct Environment
{
    std::filesystem::path assets;
    Store& store;
    AudioOutput& audioOutput;
    Host& host;
    /// Seconds since the epoch.
    std::function<std::time_t()> calendar;
    std::uint64_t seed;
};

/// The running engine: it owns the application, the view, the scenes and every service. There is one at a
/// time. A host builds it, launches it, and then calls `step` and `draw` for each frame.
class Director
{
public:
    Director(Environment environment, std::unique_ptr<Application> application);
    ~Director();

    /// Opens the view with the application's surface format. On failure it logs why and answers false.
    bool openView(const ViewOptions& options);
    /// The view, or null before one is opened.
    View* view() const;
    /// Launches the application and puts its first scene on stage. False when it fails or leaves no view
    /// open.
    bool launch();

    /// Passes one frame: work posted from other threads, input, then time. Nothing passes while stopped.
    void step(float seconds);
    /// Draws the frame into the view.
    void draw();
    /// Lifts the finger, holds the sound and tells the application.
    void enterBackground();
    /// Lets the sound go on and tells the application.
    void enterForeground();

    /// Stops and restarts the passing of frames.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const;
    /// The seconds from one frame to the next that the host should aim at.
    float frameInterval() const;
    void setFrameInterval(float seconds);

    /// The screen in design units; until a design size is set, the view's frame in pixels.
    Size windowSize() const;
    /// Stretches a screen of this size over the whole frame of the view.
    void setDesignSize(Size size);
    /// How many pixels of the view one design unit covers.
    float pixelsPerUnit() const;

    /// The scene on stage, or null. The four changes below leave it there until the game's code has returned.
    Scene* runningScene() const;
    /// Puts up the first scene.
    void runScene(Scene* scene);
    /// Ends the top scene and puts another in its place.
    void replaceScene(Scene* scene);
    /// Covers the top scene, which waits.
    void pushScene(Scene* scene);
    /// Ends the top scene and goes back to the one under it.
    void popScene();
    /// A layer in front of every scene, for the host's own notices.
    Layer& overlay();

    /// The calendar time, in seconds since the epoch.
    std::time_t now() const;

    /// The services behind `files()`, `audio()` and their like.
    struct Services;

private:
    void handleInput();
    void changeScene();

    std::unique_ptr<Services> _services;
};

/// The running engine.
Director& director();

} // namespace engine
