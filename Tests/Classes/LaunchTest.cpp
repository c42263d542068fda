/*
 * Checks the launch itself, the sizing of the design to the screen, the clock in the background,
 * the clean-up after a kill and the switching of scenes. The sizes are set before the launch that
 * uses them. Weak references show whether a scene or texture has really been freed, since they do
 * not keep it alive.
 */
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Json/ConfigDataCenter.h"
#include "Classes/Minigames/MiniGTools.h"
#include "Classes/Platform/KivSDK.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Cache.h"
#include "Engine/Render/Picture.h"
#include "Tests/GameSupport/GameTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

using Launch = GameTest;

TEST_F(Launch, PutsUpTheLogoWithAPlayer)
{
    launch();
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Logo);
    EXPECT_EQ(SceneManager::instance()->getCurrScene(), director().runningScene());
    ASSERT_NE(EntityMgr::instance()->pPlayer(), nullptr);

    player().setCurrGold(7);
    // A second createPlayer() gives back the player there is, with his 7 coins, and not a new one.
    EXPECT_EQ(EntityMgr::instance()->createPlayer()->getCurrGold(), 7);
}

TEST_F(Launch, StretchesOneSideOfTheDesignToTheScreen)
{
    // The design is at least 640 by 960 and one side grows. A 720 by 1280 screen keeps the width:
    // 1280 * 640 / 720 = 1137.78. A 768 by 1024 screen keeps the height: 768 * 960 / 1024 = 720.
    const std::pair<Size, Vec2> screens[] = {
        {{640, 960}, {640, 960}}, {{720, 1280}, {640, 1137.78f}}, {{768, 1024}, {720, 960}}};
    for (const auto& [screen, design] : screens)
    {
        setting.size = screen;
        launch();
        // The second run, which sees the design size as the window, must change nothing.
        for (int run = 0; run < 2; ++run)
        {
            EXPECT_THAT(director().windowSize().extent(), IsAt(design.x, design.y));
            EXPECT_THAT(Vec2(KIV_SCALE_X * 640, KIV_SCALE_Y * 960), IsAt(design.x, design.y));
            kiv::KivLayout::KivLayoutInit();
        }
    }
}

TEST_F(Launch, NoTimePassesInTheBackground)
{
    launch();
    KivSDK::instance()->ResetPopAdLimit();
    director().enterBackground();
    // The same wait is made twice, and only the one in the foreground may count towards the next
    // ad.
    game->wait(31);
    EXPECT_FALSE(KivSDK::instance()->CheckPopAdShow());
    director().enterForeground();
    game->wait(31);
    EXPECT_TRUE(KivSDK::instance()->CheckPopAdShow());
}

TEST_F(Launch, LeavesNothingBehindForTheNext)
{
    // This shape gives a horizontal scale of 720 / 640 = 1.125, so the zero expected after the
    // kill shows a real reset.
    setting.size = {768, 1024};
    launch();
    KivSDK::instance()->playVideo();
    SoundManage::instance()->playMusic(RES_SOUND_ID_MUSIC_GAME);
    kill();

    // Asked through existing(), which can answer null, so the check does not itself bring a
    // singleton to life.
    const void* singletons[] = {SceneManager::existing(), EntityMgr::existing(), ConfigDataCenter::existing(),
                                JsonReader::existing(),   KivSDK::existing(),    SoundManage::existing(),
                                MiniGTools::existing()};
    EXPECT_THAT(singletons, Each(IsNull()));
    EXPECT_EQ(KIV_DEFAULT_W, 640);
    EXPECT_EQ(KIV_SCALE_X, 0);
}

using SceneSwitch = LaunchedGameTest;

TEST_F(SceneSwitch, IgnoresTheCurrentIdAndOnlyNotesAnUnknownOne)
{
    SceneManager& scenes = *SceneManager::instance();
    const Weak<Scene> first = director().runningScene();
    scenes.onStatusChanged(ESceneID_Logo);
    scenes.onStatusChanged(ESceneID(9));
    game->step();
    // The unknown id becomes the current one, though the old scene keeps running.
    EXPECT_EQ(scenes.getCurrSceneID(), 9);
    EXPECT_EQ(director().runningScene(), first.get());

    // The same id was ignored above. Now it differs from the noted 9, so a new logo scene replaces
    // the first.
    scenes.onStatusChanged(ESceneID_Logo);
    game->step();
    EXPECT_FALSE(first);
    EXPECT_EQ(scenes.getCurrScene(), director().runningScene());
}

TEST_F(SceneSwitch, FreesTheTexturesOfASceneThatHasEnded)
{
    const TempFolder folder;
    const std::string file = folder / "dot.png";
    ASSERT_TRUE(Bitmap(2, 2, red).savePng(file));
    // Held weakly, so that the test itself does not keep the texture alive.
    const Weak<Texture> texture = loadTexture(file);
    cache<SpriteFrame>().add("dot", make<SpriteFrame>(texture.get(), Rect(0, 0, 1, 1)));

    director().replaceScene(create<Scene>());
    game->step();
    EXPECT_EQ(cache<SpriteFrame>().find("dot"), nullptr);
    // The frame leaves the cache with the switch; the texture it used gets a little longer to go.
    game->wait(0.1);
    EXPECT_FALSE(texture);
}
