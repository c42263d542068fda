/*
 * Drives the engine frame by frame without a window. launch builds the director and must come
 * before anything that steps or draws. Touches and keys are put in the input queue and a step
 * follows, which lets the game see them. Time passes in steps alone, and the calendar is worked
 * out from the same frame count.
 */
#include "Tools/Robot/Headless/HeadlessEngine.h"

#include "Engine/Input/InputQueue.h"

#include <algorithm>
#include <cmath>

namespace robot
{

using namespace engine;

namespace
{

constexpr long framesPerSecond = 60;

int framesIn(double seconds)
{
    return int(std::lround(seconds * framesPerSecond));
}

} // namespace

HeadlessEngine::HeadlessEngine(Setting setting, std::unique_ptr<StoreBackend> backend)
    : _setting(std::move(setting)), _store(std::move(backend))
{}

HeadlessEngine::~HeadlessEngine()
{
    _store.abandon();
}

bool HeadlessEngine::launch(std::unique_ptr<Application> application)
{
    // Whole division: the date moves on by a second at frames 60, 120 and so on.
    const auto calendar = [this] { return _setting.date + _frames / framesPerSecond; };
    _director = std::make_unique<Director>(
        Environment{_setting.assets, _store, _sounds, _host, calendar, _setting.seed},
        std::move(application));
    return _director->openView({.size = _setting.size, .headless = true}) && _director->launch();
}

void HeadlessEngine::step(int frames)
{
    for (int i = 0; i < frames; ++i)
    {
        ++_frames;
        _director->step(frameTime);
    }
}

void HeadlessEngine::wait(double seconds)
{
    step(framesIn(seconds));
}

void HeadlessEngine::down(Vec2 point)
{
    _finger = point;
    _fingerDown = true;
    input().addTouch(TouchPhase::Began, _finger);
    step();
}

void HeadlessEngine::moveTo(Vec2 point, double seconds)
{
    const Vec2 from = _finger;
    // At least one frame, so that a move of 0 seconds still arrives. In 0.05 seconds there are 3:
    // left is 2, 1, 0, and the finger is a third, two thirds and all of the way there, ending
    // exactly on the point.
    const int frames = std::max(framesIn(seconds), 1);
    for (int left = frames - 1; left >= 0; --left)
    {
        _finger = point + (from - point) * (float(left) / float(frames));
        input().addTouch(TouchPhase::Moved, _finger);
        step();
    }
}

void HeadlessEngine::up()
{
    _fingerDown = false;
    input().addTouch(TouchPhase::Ended, _finger);
    step();
}

void HeadlessEngine::tap(Vec2 point)
{
    down(point);
    up();
}

void HeadlessEngine::press(Key key)
{
    input().addKey(key, true);
    input().addKey(key, false);
    step();
}

Bitmap HeadlessEngine::screenshot()
{
    _director->draw();
    return _director->view()->capture();
}

} // namespace robot
