#pragma once

#include "Engine/Scene/Layer.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/Matchers.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Robot/Headless/HeadlessEngine.h"

namespace tests
{

/// A scene that notes the touches and keys that reach it.
class ListeningScene : public engine::Scene
{
public:
    ListeningScene();
    void onKeyPressed(engine::Key) override { _heard.emplace_back("back down"); }
    void onKeyReleased(engine::Key) override { _heard.emplace_back("back up"); }

    /// What it has heard since this was last asked, such as "began 10 20" or "back up".
    std::vector<std::string> take() { return std::exchange(_heard, {}); }

private:
    std::vector<std::string> _heard;
};

/// A test in a running engine with the baked assets and a listening scene. It fails on any warning or error
/// that it has not taken from `log`.
class DesktopTest : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    /// The words of each popup that is up, from back to front.
    static std::vector<std::string> popups();
    /// Taps the visible node of that name in the front popup.
    void tapInPopup(const std::string& name);

    LogCapture log;
    TempFolder folder;
    robot::HeadlessEngine game{{.assets = LUMI_ASSETS}};
    ListeningScene* scene = nullptr;
};

} // namespace tests
