#include "Classes/Entity/EntityMgr.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Director.h"
#include "Engine/Input/Key.h"
#include "ScreenFixture.h"

using namespace engine;
using namespace testing;
using namespace tests;

using LogoScreen = ScreenFixture;

TEST_F(LogoScreen, GivesWayToTheTitleOnceAfterThreeSeconds)
{
    launch();
    ASSERT_NE(EntityMgr::instance()->pPlayer(), nullptr);
    EXPECT_TRUE(shown("Panel_loading"));

    game->wait(2.9);
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Logo);
    game->wait(0.2);
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Home);
    const Weak<Scene> title = director().runningScene();

    // The logo's timer repeats, but it has gone with its scene: the title is not built again.
    game->wait(7);
    EXPECT_EQ(director().runningScene(), title.get());
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Home);
}

TEST_F(LogoScreen, NotesWhetherThisRunHasVideos)
{
    launch([](robot::HeadlessEngine& engine) { engine.host().answer("palywang", true); });
    EXPECT_THAT(savedBool("UNVIDEO"), Optional(false));

    // A host without the switch answers no: the rooms then sell their video items for coins.
    launch([](robot::HeadlessEngine& engine) { engine.host().remove("palywang"); });
    EXPECT_THAT(savedBool("UNVIDEO"), Optional(true));
}

TEST_F(LogoScreen, BackKeyAsksForTheExitPrompt)
{
    launch();
    game->host().takeCalls();
    game->press(Key::Back);
    game->step();
    EXPECT_THAT(game->host().takeCalls(), Contains("ExitAD"));
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Logo);
}
