#pragma once

#include "Engine/Scene/Layer.h"
#include "Tests/Support/Matchers.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Robot/Headless/ErrorLog.h"
#include "Tools/Robot/Headless/HeadlessEngine.h"

namespace tests
{

/// A test in a running engine with an empty scene of 200 x 200 and an empty folder of assets.
/// It fails on any logged error that it has not taken from `errors`.
class EngineTest : public testing::Test
{
protected:
    EngineTest();
    void SetUp() override;
    void TearDown() override;

    engine::Scene& scene() const { return *engine::director().runningScene(); }
    /// Creates a node and adds it to the scene. Only the scene holds it.
    template <class T = engine::Node, class... Args>
    T* add(Args&&... args)
    {
        const engine::Ptr<T> node = engine::make<T>(std::forward<Args>(args)...);
        EXPECT_TRUE(node->init());
        scene().addChild(node.get());
        return node.get();
    }

    /// Writes a picture of one colour into the assets, and returns its name.
    std::string writePicture(const std::string& name, int width, int height, engine::Color fill);
    /// Writes a picture into the assets, and returns its name.
    std::string writePicture(const std::string& name, const engine::Bitmap& bitmap);
    /// Draws the screen and gives the pixel whose lower left corner is at that point.
    engine::Color pixelAt(int x, int y);
    /// Draws the screen and counts the draw calls.
    long drawCalls();

    TempFolder assets;
    robot::ErrorLog errors;
    robot::HeadlessEngine game;
};

} // namespace tests
