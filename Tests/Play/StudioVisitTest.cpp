#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Room/GameScene.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Director.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Robot/Script/Robot.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>

namespace tests
{

using namespace engine;
using namespace robot;
using namespace testing;

namespace
{

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

} // namespace

// A visit to the studio by touches alone: a backdrop from the shelf, the camera, the gauge brought to the
// near end, the shutter, the cover kept and mailed, closed, and the house button back to the hub.
TEST(StudioVisit, FromTheShelfToTheCoverAndBackToTheHouse)
{
    const TempFolder pictures;
    Robot robot({.setting = {.assets = LUMI_ASSETS, .date = parseDate("2027-03-01T10:00")},
                 .presets = {{"CameraLock", true}, {"CameraAction", true}},
                 .pictures = pictures.path()});
    HeadlessEngine& game = robot.game();
    robot.play("wait 4\ntap Panel_star\nwait 2\ntap Button_get\nwait 6\ntap Image_close\nwait 2\n"
               "tap Image_house2\nwait 8\ntap Image_photo\nwait 6");
    ASSERT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Game);
    ASSERT_EQ(player().getCurrRoomType(), EGameRoom_Camera);
    const int goldBefore = player().getCurrGold();

    // The garden is free; the camera leads to the shooting view with the garden behind her.
    robot.play("wait 1\ntap ScrollView_submenu/@187\nwait 0.5\ntap Button_danfan\nwait 0.5");
    EXPECT_EQ(robot.play("print forms"), "6 7 8");
    const std::string farView = robot.play("print tree");
    EXPECT_THAT(farView, HasSubstr("Image_jiaoju"));

    // The gauge, dragged to its end, brings her near with the zoom's sound, which stops once it rests.
    game.sounds().takeStarted();
    robot.play("down Image_jiaoju/ScrollView_Scroll\nmove Image_jiaoju/Image_zhizhen 0.2\n"
               "move 58 80 0.6\nwait 0.5\nup\nwait 2");
    EXPECT_THAT(game.sounds().takeStarted(), Contains("effect_niujingtou.ogg"));
    EXPECT_TRUE(game.sounds().loops().empty());
    EXPECT_EQ(robot.play("print key IsShowTiaojiaoAni"), "true");

    // The shutter flashes and the cover opens; the studio comes back behind it.
    robot.play("tap Button_paizhao\nwait 1.5");
    EXPECT_EQ(robot.play("print forms"), "6 7 8 10");
    EXPECT_EQ(robot.play("print key IsShowBAOXIANG"), "true");

    // Kept: one file, told to the host a second later; mailed with that file.
    game.host().takeCalls();
    robot.play("tap Button_photos\nwait 0.5");
    EXPECT_EQ(robot.play("print forms"), "6 7 8 10 24");
    robot.play("tap Button_ok\nwait 0.5\ntap Button_email\nwait 1.5");
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(pictures.path()))
        files.push_back(entry.path().string());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_THAT(lines(robot.play("print host")),
                IsSupersetOf({"flushCameraEnviroment(" + files[0] + ")", "sendEmail(" + files[0] + ")"}));

    // Closed, the studio is as it was; its house button leads home without a question, and nothing was paid.
    robot.play("tap Button_close\nwait 1");
    EXPECT_EQ(robot.play("print forms"), "6 7 8");
    EXPECT_EQ(robot.play("tap Button_house\nwait 2\nprint scene"), "3");
    EXPECT_EQ(player().getCurrGold(), goldBefore);
    EXPECT_TRUE(game.sounds().loops().empty());
}

} // namespace tests
