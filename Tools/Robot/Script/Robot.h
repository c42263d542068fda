#pragma once

#include "Tools/Robot/Headless/ErrorLog.h"
#include "Tools/Robot/Script/Monkey.h"
#include "Tools/Robot/Script/Words.h"

#include <iosfwd>

namespace robot
{

/// How the robot launches the game.
struct RobotOptions
{
    Setting setting;
    /// Empty for a fresh store that lasts as long as the robot.
    std::filesystem::path save;
    /// Written to the store before the launch.
    engine::StoredValues presets;
    /// Where the host has photos saved. With none, saving them fails.
    std::filesystem::path pictures;
};

/// Plays the real game by a script; docs/robot.md has the language. A line that cannot be done, or during
/// which the game logs an error, throws a `ScriptError` that names it. The robot's end is a kill for the
/// game.
class Robot
{
public:
    /// Launches the game.
    explicit Robot(const RobotOptions& options);

    /// Does a script, line by line as it arrives, and writes what it prints to `out`.
    void play(std::istream& script, std::ostream& out);
    /// Does a script and gives what it printed, without the last line break.
    std::string play(const std::string& script);

    /// For what a script cannot say.
    HeadlessEngine& game() { return _game; }
    const Monkey& monkey() const { return _monkey; }

private:
    void perform(Words& words, std::ostream& out);
    void touch(const std::string& verb, Words& words);
    void actAsHost(Words& words);
    void runMonkey(int events);
    void print(Words& words, std::ostream& out);
    void stopAtLoggedError();

    ErrorLog _errors{true};
    HeadlessEngine _game;
    Monkey _monkey;
};

} // namespace robot
