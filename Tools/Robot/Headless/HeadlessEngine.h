#pragma once

#include "Engine/Core/Director.h"
#include "Engine/Input/Key.h"
#include "Engine/Storage/Store.h"
#include "Tools/Robot/Headless/RecordingAudio.h"
#include "Tools/Robot/Headless/RecordingHost.h"

namespace robot
{

/// The length of a frame on the stepped clock.
inline constexpr float frameTime = 1.0f / 60;

/// The world that a headless engine runs in.
struct Setting
{
    std::filesystem::path assets;
    /// The screen, in pixels.
    engine::Size size{640, 960};
    std::uint64_t seed = 1;
    /// The calendar time of the launch; it goes on with the stepped clock. At first noon UTC on 1 March 2027.
    std::time_t date = 1803902400;
};

/// The real engine with no window, no sound device and a stepped clock, worked by real touches.
/// Points are in design units.
class HeadlessEngine
{
public:
    /// Without a backend the store starts empty and lasts as long as this object.
    explicit HeadlessEngine(Setting setting, std::unique_ptr<engine::StoreBackend> backend = nullptr);
    /// Ends the run as a kill would: nothing more reaches the store's backend.
    ~HeadlessEngine();

    /// Opens the view and launches an application. Until then the store and the host can be prepared.
    [[nodiscard]] bool launch(std::unique_ptr<engine::Application> application);

    /// Passes frames, without drawing them.
    void step(int frames = 1);
    void wait(double seconds);

    /// The finger. Each of these passes at least the frame that delivers it.
    void down(engine::Vec2 point);
    /// Glides in even steps, one a frame.
    void moveTo(engine::Vec2 point, double seconds = 0);
    void up();
    void tap(engine::Vec2 point);
    bool isFingerDown() const { return _fingerDown; }
    /// Presses and releases a key.
    void press(engine::Key key);

    /// Draws the screen and reads it back, the top row first.
    engine::Bitmap screenshot();

    engine::Store& store() { return _store; }
    RecordingAudio& sounds() { return _sounds; }
    RecordingHost& host() { return _host; }

private:
    Setting _setting;
    engine::Store _store;
    RecordingAudio _sounds;
    RecordingHost _host;
    std::unique_ptr<engine::Director> _director;
    long _frames = 0;
    engine::Vec2 _finger;
    bool _fingerDown = false;
};

} // namespace robot
