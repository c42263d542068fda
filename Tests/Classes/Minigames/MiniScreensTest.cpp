/*
 * Takes one visit through the loading screen, list, preview, pause panel and both endings, once
 * for each screen shape, and checks that the named nodes lie inside the window. Each screen gets
 * time to settle before its nodes are measured, and a picture of it can be saved on the way.
 */
#include "Classes/Minigames/MiniGTools.h"
#include "Engine/Core/Director.h"
#include "Engine/Render/Bitmap.h"
#include "Tests/GameSupport/MiniGameTest.h"

#include <cmath>
#include <cstdlib>

using namespace engine;
using namespace testing;

namespace tests
{

namespace
{

class MiniScreens : public MiniGameTest, public WithParamInterface<Size>
{
protected:
    void SetUp() override
    {
        // Must come before the base SetUp, so that what it starts already has this shape.
        setting.size = GetParam();
        MiniGameTest::SetUp();
    }

    // Each of the named nodes is there and wholly on the screen.
    void expectOnScreen(std::initializer_list<const char*> names)
    {
        const Rect window({}, director().windowSize());
        for (const char* name : names)
        {
            const Node* node = find(name);
            // Ends this helper at the first missing node, which keeps the lines below from using
            // null; the calling test itself goes on.
            ASSERT_NE(node, nullptr) << name;
            const Rect box = node->worldBox();
            EXPECT_TRUE(box.minX() >= 0 && box.minY() >= 0 && box.maxX() <= window.maxX() &&
                        box.maxY() <= window.maxY())
                << name << " at " << box.origin.x << ", " << box.origin.y;
        }
    }

    // Saved only when a folder is given: how the screens are looked at.
    void shot(const std::string& name)
    {
        const char* folder = std::getenv("LUMI_MINI_SHOTS");
        if (!folder)
            return;
        // The shape is part of the file name, so the runs for different shapes do not overwrite
        // each other's pictures.
        const bool saved = game->screenshot().savePng(std::filesystem::path(folder) /
                                                      (name + "_" + shapeName(GetParam()) + ".png"));
        EXPECT_TRUE(saved) << name;
    }
};

} // namespace

TEST_P(MiniScreens, EveryScreenHoldsWhatIsTouchedOnTheScreen)
{
    SceneManager::instance()->gotoMinigame();
    game->wait(1);
    expectOnScreen({"Image_Loading"});
    shot("loading");

    // Makes 3.3 seconds since the way in, enough for the list to have replaced the loading screen.
    game->wait(2.3);
    expectOnScreen({"Button_Close", "Item_1", "Item_2", "Item_3"});
    shot("list");

    tap("Item_2");
    game->wait(0.2);
    expectOnScreen({"Button_Start", "Image_Preview"});
    shot("preview");

    tap("Button_Start");
    game->step();
    auto* testGame = dynamic_cast<TestMiniGame*>(director().runningScene()->children().front().get());
    ASSERT_NE(testGame, nullptr);
    game->wait(3);
    testGame->showPausePanel();
    game->wait(1.2);
    expectOnScreen({"Button_Restart", "Button_Quit", "Button_Close"});
    // The close button lies over the game's pause button.
    const Vec2 gap = find("Button_Close")->worldPosition() - testGame->pauseButton()->worldPosition();
    EXPECT_LT(std::abs(gap.x) + std::abs(gap.y), 1);
    shot("pause");
    // The pause panel has to go before the game-over panel is asked for.
    testGame->resumeGame();

    // The same game is ended twice: 25 must show the success title and 7 the fail title.
    for (const int score : {25, 7})
    {
        testGame->setScore(score);
        testGame->showGameOverPanel();
        game->wait(1.4);
        expectOnScreen({"Button_Quit", "Img_Board_Bg", score > 20 ? "Img_Success_Title" : "Img_Fail_Title"});
        shot(score > 20 ? "gameover_won" : "gameover_lost");
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MiniScreens, ValuesIn(screenShapes),
                         [](const TestParamInfo<Size>& shape) { return shapeName(shape.param); });

} // namespace tests
