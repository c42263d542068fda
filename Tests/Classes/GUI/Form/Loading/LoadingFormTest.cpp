/*
 * Opens the loading form in a running game and checks how long it stays, that it then hands over
 * to the play scene, and how it looks on different screens. FormTest supplies the game, and the
 * form is reached through UIFactory rather than built directly.
 */
#include "Classes/GUI/Form/Loading/LoadingForm.h"

#include "Classes/GUI/UIFactory.h"
#include "Tests/GameSupport/FormTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

using Loading = FormTest;

TEST_F(Loading, LeadsIntoThePlaySceneOnceAfterThreeSeconds)
{
    LoadingForm* loading = open(UIFactory::instance()->showLoadingForm(), 5);
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->isKeyboardEnabled());
    EXPECT_THAT(game->host().takeCalls(), Contains(HasSubstr("hideOptAD")));
    // A second request while it shows gives nothing, and so starts no second switch.
    EXPECT_EQ(UIFactory::instance()->showLoadingForm(), nullptr);

    // The two waits straddle the limit: this one ends 0.1 seconds short of showTime, the next ends
    // 0.1 seconds past it.
    game->wait(LoadingForm::showTime - 0.1);
    EXPECT_EQ(find(WINDOW_ID_LOADING), loading);
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Logo);

    game->wait(0.2);
    EXPECT_EQ(find(WINDOW_ID_LOADING), nullptr);
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Game);
}

TEST_F(Loading, FillsEveryShapeOfScreen)
{
    for (const Size screen : screenShapes)
    {
        // The size is set before launch(), so each pass opens the form in a game started with that
        // shape.
        setting.size = screen;
        launch();
        open(UIFactory::instance()->showLoadingForm(), 5);
        game->wait(1.2);
        shot(fmt::format("loading_{}x{}", screen.width, screen.height));
        // The pale hall reaches every corner.
        const Bitmap picture = game->screenshot();
        for (const auto& [x, y] : {std::pair{0, 0},
                                   {picture.width() - 1, 0},
                                   {0, picture.height() - 1},
                                   {picture.width() - 1, picture.height() - 1}})
            EXPECT_GT(picture.at(x, y).r, 200)
                << screen.width << "x" << screen.height << " at " << x << "," << y;
    }
}
