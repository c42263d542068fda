#pragma once

#include "Classes/Entity/EntityMgr.h"
#include "Engine/Scene/Node.h"
#include "Tests/Support/Matchers.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Robot/Headless/ErrorLog.h"
#include "Tools/Robot/Headless/HeadlessEngine.h"

#include <array>

namespace tests
{

/// The shapes of screen that every screen must hold at: the first that screens are drawn for, two tall ones
/// and a wide one.
inline constexpr std::array<engine::Size, 4> screenShapes{
    {{640, 960}, {720, 1280}, {1080, 2400}, {768, 1024}}};
/// A shape's name, such as "1080x2400".
std::string shapeName(engine::Size screen);

/// The calendar time of a moment of local time. A day beyond the month's end runs on into the next.
std::time_t localTime(int year, int month, int day, int hour = 12, int minute = 0);

/// A test of the real game on the baked assets. It launches the game itself, as often as it likes, on one
/// save. It fails on any logged error that it has not taken from `errors`.
class GameTest : public testing::Test
{
protected:
    void TearDown() override;

    /// Kills the game if it is running, and launches it in `setting`. `prepare` can set up the host first.
    void launch(const std::function<void(robot::HeadlessEngine&)>& prepare = {});
    /// The same, on another date from now on.
    void launchOn(std::time_t date);
    /// Covers the running scene with a plain colour, and gives a node in front of it to stand things on.
    engine::Node* coverScreen(engine::Color colour);
    /// Ends the game as a kill would: what it has not flushed is lost.
    void kill() { game.reset(); }

    /// Gives the launches that follow this text for an asset, or takes the asset from them.
    void replaceAsset(const std::string& name, std::string_view text);
    void removeAsset(const std::string& name);

    /// What each flush has written since this was last asked.
    std::vector<engine::StoredValues> takeFlushes() { return std::exchange(_flushes, {}); }
    /// A saved integer, or nothing when it is absent.
    std::optional<int> savedInt(const std::string& key) const;

    /// Notes these notifications until the game ends, each as "name" or "name(100)".
    void listenTo(std::initializer_list<std::string_view> names);
    std::vector<std::string> takeHeard() { return std::exchange(_heard, {}); }

private:
    void copyAssetsOnce();

    // These are used by the running game, and so stand before it.
    std::optional<TempFolder> _ownAssets;
    std::vector<engine::StoredValues> _flushes;
    std::vector<std::string> _heard;
    engine::Ref _listener;

protected:
    /// Most tests work on the logo's scene, which then stays up instead of giving way to the title after a
    /// few seconds; a test of the road from the logo on says false.
    bool logoStaysUp = true;
    robot::Setting setting{.assets = LUMI_ASSETS};
    /// The saved game. Fill it before a launch to start from a player's progress.
    engine::StoredValues save;
    robot::ErrorLog errors;
    std::optional<robot::HeadlessEngine> game;
};

/// A `GameTest` that starts in the first launch of a new player, with no flush or host call noted yet.
class LaunchedGameTest : public GameTest
{
protected:
    void SetUp() override;
};

} // namespace tests
