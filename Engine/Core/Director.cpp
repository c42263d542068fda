/*
 * Runs the engine's frames and owns its services, which free functions such as `files()` reach
 * through one global pointer. A host builds the director, launches it with a view open, then calls
 * `step` and `draw` for each frame. Scene changes are only noted when asked for; `changeScene`
 * carries them out between the stages of a frame, once the game's code has returned. Using a
 * service without a director, or the renderer without a view, aborts the program.
 */
#include "Engine/Core/Director.h"

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Cache.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scheduler.h"
#include "Engine/Host/Host.h"
#include "Engine/Host/TaskQueue.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Input/KeyDispatch.h"
#include "Engine/Input/TouchDispatcher.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/SceneStack.h"
#include "Engine/Storage/Store.h"

#include <cstdlib>

namespace engine
{

// In the order of need: what holds textures stands below the view, and so goes before it.
struct Director::Services
{
    // The first two members are filled by position from the constructor. The environment must stay
    // ahead of the files, dice and audio, whose initializers read it.
    Environment environment;
    std::unique_ptr<Application> application;

    Files files{environment.assets};
    Random dice{environment.seed};
    // Has its own generator, so numbers drawn for decoration leave the sequence of `dice` as it
    // was.
    Random decorationDice{~environment.seed};
    Audio audio{environment.audioOutput};
    std::unique_ptr<View> view;
    std::unique_ptr<Renderer> renderer;
    Caches caches;
    Scheduler scheduler;
    NotificationCenter notifications;
    TaskQueue tasks;
    InputQueue input;
    TouchDispatcher touches;
    SceneStack scenes;
    Ptr<Layer> overlay;

    Size designSize;
    float frameInterval = 1.0f / 60;
    bool animating = true;
    bool inBackground = false;

    // Back to front.
    std::vector<Node*> stage() const
    {
        std::vector<Node*> roots;
        if (scenes.running())
            roots.push_back(scenes.running());
        if (overlay)
            roots.push_back(overlay.get());
        return roots;
    }
};

namespace
{

Director* runningDirector = nullptr;
Director::Services* runningServices = nullptr;

void require(bool condition, const char* fault)
{
    if (condition)
        return;
    printLogLine(LogLevel::Error, fault);
    std::abort();
}

Director::Services& services()
{
    require(runningServices, "the engine is used while no director exists");
    return *runningServices;
}

} // namespace

Director::Director(Environment environment, std::unique_ptr<Application> application)
    : _services(new Services{std::move(environment), std::move(application)})
{
    require(!runningDirector, "a second director is built while the first exists");
    // Set only once the services stand, so neither their constructors nor that of the application
    // can call `files()` and its like.
    runningDirector = this;
    runningServices = _services.get();
}

Director::~Director()
{
    // The game goes first, while every service that its destructors use is still there.
    _services->scenes.clear();
    // The overlay is not in the scene stack, so its exit is called by hand, to match the `onEnter`
    // in `overlay`.
    if (_services->overlay)
        _services->overlay->onExit();
    _services->overlay = nullptr;
    releaseFrameObjects();
    _services->application.reset();
    releaseFrameObjects();

    // The global pointers are cleared afterwards, because a destructor that calls a free function
    // such as `caches()` would abort without them.
    _services.reset();
    runningDirector = nullptr;
    runningServices = nullptr;
}

bool Director::openView(const ViewOptions& options)
{
    if (!check(!_services->view))
        return false;
    _services->view = View::open(options, _services->application->surfaceFormat());
    if (_services->view)
        _services->renderer = std::make_unique<Renderer>();
    return _services->view != nullptr;
}

View* Director::view() const
{
    return _services->view.get();
}

bool Director::launch()
{
    // The view is tested after `onLaunch`, so one that the game opens there counts too.
    if (!_services->application->onLaunch() || !view())
        return false;
    changeScene();
    releaseFrameObjects();
    return true;
}

void Director::step(float seconds)
{
    if (!isAnimating())
        return;
    // Takes up changes asked for between frames. The later calls let each stage start on the scene
    // that the stage before it asked for, and the last one lets `draw` show the newest.
    changeScene();
    _services->tasks.runAll();
    changeScene();
    handleInput();
    // The stage is a list of bare pointers. The running scene outlasts the call because a change
    // asked for in it stays pending until `changeScene`.
    _services->scheduler.advance(_services->stage(), seconds);
    changeScene();
    releaseFrameObjects();
}

void Director::handleInput()
{
    for (const InputEvent& event : _services->input.take())
    {
        if (const auto* touch = std::get_if<TouchEvent>(&event))
            _services->touches.dispatch(*touch, _services->stage());
        else
            dispatchKey(std::get<KeyEvent>(event), _services->stage());
        // A second tap within the frame must not reach a scene that the first has ended.
        changeScene();
    }
}

void Director::changeScene()
{
    // A loop, because a scene may ask for another change while it is being put up. Touches are
    // cancelled first each time, while the scene that received them is still there.
    while (_services->scenes.isChangePending())
    {
        _services->touches.cancel();
        _services->scenes.applyChange();
    }
}

void Director::draw()
{
    // Comes first because it aborts when no view is open; a renderer exists only beside a view, so
    // `view()` is not null below.
    Renderer& painter = renderer();
    painter.beginFrame(view()->viewport(), windowSize());
    for (Node* root : _services->stage())
        root->render(painter, {});
    painter.endFrame();
}

void Director::enterBackground()
{
    // The flag is tested and set in one step, so a repeated call neither suspends the sound nor
    // tells the application again.
    if (std::exchange(_services->inBackground, true))
        return;
    _services->touches.cancel();
    _services->audio.setSuspended(true);
    _services->application->onEnterBackground();
}

void Director::enterForeground()
{
    if (!std::exchange(_services->inBackground, false))
        return;
    // What was touched or pressed while the game was away was not meant for it.
    _services->input.take();
    _services->audio.setSuspended(false);
    _services->application->onEnterForeground();
}

void Director::stopAnimation()
{
    _services->animating = false;
}

void Director::startAnimation()
{
    _services->animating = true;
}

bool Director::isAnimating() const
{
    return _services->animating;
}

float Director::frameInterval() const
{
    return _services->frameInterval;
}

void Director::setFrameInterval(float seconds)
{
    _services->frameInterval = seconds;
}

Size Director::windowSize() const
{
    return _services->designSize.isEmpty() && view() ? view()->frameSize() : _services->designSize;
}

void Director::setDesignSize(Size size)
{
    _services->designSize = size;
}

float Director::pixelsPerUnit() const
{
    // Only heights are compared: a frame 1080 pixels high with a design height of 720 gives 1.5.
    return view() ? view()->frameSize().height / windowSize().height : 1;
}

Scene* Director::runningScene() const
{
    return _services->scenes.running();
}

void Director::runScene(Scene* scene)
{
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene)
{
    if (check(scene))
        _services->scenes.replace(scene);
}

void Director::pushScene(Scene* scene)
{
    if (check(scene))
        _services->scenes.push(scene);
}

void Director::popScene()
{
    _services->scenes.pop();
}

Layer& Director::overlay()
{
    if (!_services->overlay)
    {
        _services->overlay = make<Layer>();
        _services->overlay->onEnter();
    }
    return *_services->overlay;
}

std::time_t Director::now() const
{
    return _services->environment.calendar();
}

// clang-format off
Director& director()                { services(); return *runningDirector; }
// The references hold only as long as the director does, so none may be kept past it.
Files& files()                      { return services().files; }
Random& dice()                      { return services().dice; }
Random& decorationDice()            { return services().decorationDice; }
Audio& audio()                      { return services().audio; }
Caches& caches()                    { return services().caches; }
Scheduler& scheduler()              { return services().scheduler; }
NotificationCenter& notifications() { return services().notifications; }
TaskQueue& tasks()                  { return services().tasks; }
InputQueue& input()                 { return services().input; }
TouchDispatcher& touches()          { return services().touches; }
Store& store()                      { return services().environment.store; }
Host& host()                        { return services().environment.host; }
// clang-format on

Renderer& renderer()
{
    require(services().renderer != nullptr, "something is drawn while no view is open");
    return *services().renderer;
}

} // namespace engine
