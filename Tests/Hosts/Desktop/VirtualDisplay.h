#pragma once

#include "Engine/Render/Bitmap.h"
#include "Tests/Support/Process.h"
#include "Tests/Support/TempFolder.h"

namespace tests
{

/// An X server of the test's own, with no window manager. Points are pixels from its top left corner.
class VirtualDisplay
{
public:
    static constexpr int width = 1280;
    static constexpr int height = 1024;

    /// Returns once it takes connections. Throws when it cannot be started.
    VirtualDisplay();

    /// The value for the variable `DISPLAY`.
    const std::string& name() const { return _name; }
    /// The colour on the screen at this moment.
    engine::Color pixelAt(int x, int y) const;
    /// The whole screen at this moment.
    engine::Bitmap screenshot() const;
    /// Runs xdotool with the words of `command`, and gives what it prints.
    std::string xdotool(const std::string& command) const;

private:
    TempFolder _folder;
    Process _server;
    std::string _name;
};

} // namespace tests
