#pragma once

#include "Tests/Hosts/Desktop/VirtualDisplay.h"

#include <gtest/gtest.h>

namespace tests
{

/// A test of the real program in a real window, for a user whose home is the test's.
class RealWindow : public testing::Test
{
public:
    /// Words for xdotool that pick the game's window.
    inline static const std::string findWindow = "search --onlyvisible --name ^Lumi.Wardrobe$ ";

protected:
    /// Starts the game from another folder.
    Process start(const std::vector<std::string>& options = {},
                  const std::vector<std::string>& variables = {});
    /// Whether the window takes that size, such as "640x960".
    bool windowBecomes(const std::string& size) const;

    TempFolder home;
    VirtualDisplay display;

private:
    int _started = 0;
};

} // namespace tests
