/*
 * Checks how the director changes scenes, maps the design onto the window, runs work posted from
 * other threads and looks up files, and how the random numbers spread. Scene changes and posted
 * work take effect only when a frame is stepped, so the tests look both before and after a step.
 */
#include "Engine/Core/Files.h"
#include "Engine/Core/Random.h"
#include "Engine/Host/TaskQueue.h"
#include "Tests/Support/EngineTest.h"

#include <thread>

namespace tests
{

using namespace engine;
using testing::ElementsAre;
using testing::MatchesRegex;

namespace
{

// Writes its life into a vector it only refers to, so that vector has to outlive the scene.
struct DiaryScene : Scene
{
    DiaryScene(std::vector<std::string>& pages, std::string title) : diary(pages)
    {
        setName(std::move(title));
    }
    ~DiaryScene() override { diary.push_back(name() + " ends"); }

    void onEnter() override
    {
        Scene::onEnter();
        diary.push_back(name() + " enters");
    }
    void onExit() override
    {
        Scene::onExit();
        diary.push_back(name() + " leaves");
    }

    std::vector<std::string>& diary;
};

} // namespace

using DirectorTest = EngineTest;

TEST_F(DirectorTest, ScenesChangeBetweenFramesAndACoveredOneComesBack)
{
    std::vector<std::string> diary;
    const auto sceneCalled = [&](const char* name) { return make<DiaryScene>(diary, name); };

    // Only asks for the change; the scene enters with the next frame, and until then the director
    // must hold it.
    director().replaceScene(sceneCalled("hub").get());
    EXPECT_TRUE(diary.empty());
    game.step();
    director().pushScene(sceneCalled("list").get());
    game.step();
    // Replacing touches just the top scene: list ends, while hub stays covered below and enters
    // again after the pop.
    director().replaceScene(sceneCalled("game").get());
    game.step();
    director().popScene();
    game.step();
    EXPECT_THAT(diary, ElementsAre("hub enters", "hub leaves", "list enters", "list leaves", "list ends",
                                   "game enters", "game leaves", "game ends", "hub enters"));

    // The last scene cannot be popped. That is an error and hub stays.
    director().popScene();
    game.step();
    EXPECT_EQ(scene().name(), "hub");
    EXPECT_THAT(errors.take(),
                ElementsAre(MatchesRegex("Engine/Scene/SceneStack.cpp function:pop line:[0-9]+")));
    // Lets hub end while the diary still exists; its destructor writes there.
    director().replaceScene(create<Scene>());
    game.step();
}

TEST_F(DirectorTest, TheDesignIsStretchedOverTheFrame)
{
    director().setDesignSize({400, 100});
    auto* layer = add<ColorLayer>(red);
    layer->setPosition({200, 50});
    // The design is halved across and doubled upwards, so (200, 50) lands on pixel (100, 100).
    EXPECT_EQ(pixelAt(100, 100), red);
    EXPECT_EQ(pixelAt(99, 100), black);
    EXPECT_EQ(pixelAt(100, 99), black);
    // Window points count y from the top: 20 becomes 10 in the design, and 100 - 10 = 90.
    EXPECT_THAT(director().view()->toDesign({50, 20}, director().windowSize()), IsAt(100, 90));
}

TEST_F(DirectorTest, WorkFromOtherThreadsRunsOnTheEnginesAndWaitsWhileItIsStopped)
{
    std::vector<std::thread::id> ranOn;
    director().stopAnimation();
    // The join ensures that the work is posted before the step and that no other thread is left.
    std::thread([&] { tasks().post([&] { ranOn.push_back(std::this_thread::get_id()); }); }).join();
    game.step();
    EXPECT_TRUE(ranOn.empty());
    director().startAnimation();
    game.step(2);
    EXPECT_THAT(ranOn, ElementsAre(std::this_thread::get_id()));
}

TEST_F(DirectorTest, SearchPathsComeAfterTheRoot)
{
    assets.write("res/a.txt", "res");
    assets.write("res/b.txt", "res");
    assets.write("b.txt", "root");
    EXPECT_FALSE(files().find("a.txt"));
    files().addSearchPath("res");
    // The earlier miss must not be remembered once the path is added.
    EXPECT_EQ(files().read("a.txt"), "res");
    EXPECT_EQ(files().read("b.txt"), "root");
}

TEST(RandomTest, ASeedRepeatsAndRangesIncludeBothEnds)
{
    Random one(5);
    Random same(5);
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i)
    {
        const int thrown = one.between(-1, 1);
        ASSERT_EQ(thrown, same.between(-1, 1));
        ++counts[thrown];
    }
    // Inserting by index below would hide a missing value, so the size is checked first.
    ASSERT_EQ(counts.size(), 3u);
    for (const int face : {-1, 0, 1})
        EXPECT_NEAR(counts[face], 1000, 100);
}

} // namespace tests
