#include "CareSupport.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Room/GameForm.h"
#include "Classes/GUI/Form/Room/GameScene.h"
#include "Classes/GUI/Form/Room/PersonLayer.h"
#include "Classes/GUI/Game/Item/ItemBase.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Director.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/Texture.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/ScrollView.h"
#include "Tools/Robot/Script/Robot.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace tests
{

using namespace engine;
using namespace robot;

namespace
{

constexpr int hairstyleTool = 20;
constexpr int plaits = 4;
constexpr const char* plaitsPicture = "res/looks/hair_4.png";
constexpr const char* roleHair = "res/makeup/makeup_toufa02.png";
constexpr int lipstickTool = 28;
constexpr int lipstickPage = 4;
constexpr int makeupLastPage = 6;
constexpr int topTool = 40;
constexpr int freeTop = 124;

PersonLayer* girl()
{
    return dynamic_cast<PersonLayer*>(UIManager::instance()->findForm(WINDOW_ID_PERSON));
}

// The colour on the screen at a point of the design space, y up.
Color pixelAt(HeadlessEngine& game, Vec2 point)
{
    const Bitmap screen = game.screenshot();
    const Size window = director().windowSize();
    return screen.at(int(point.x * float(screen.width()) / window.width),
                     int((window.height - point.y) * float(screen.height()) / window.height));
}

void shot(HeadlessEngine& game, const std::string& name)
{
    if (const char* folder = std::getenv("LUMI_SHOT_DIR"))
    {
        EXPECT_TRUE(game.screenshot().savePng(std::filesystem::path(folder) / (name + ".png")));
    }
}

} // namespace

// One whole visit by touches alone, as a child makes it: the spa, the make-up room, the dress-up room, each
// paying at its result, then the studio, where the shutter opens the magazine cover with the girl as she was
// made up and dressed, and the house button leads home.
TEST(WholeVisit, FromTheSpaThroughEveryRoomToTheCoverAndHome)
{
    Robot robot({.setting = {.assets = LUMI_ASSETS, .date = parseDate("2027-03-01T10:00")}});
    HeadlessEngine& game = robot.game();
    robot.play("wait 4\ntap Panel_star\nwait 2\ntap Button_get\nwait 6\ntap Image_close\nwait 2\n"
               "tap Image_house2\nwait 8\ntap Image_spa\nwait 5");
    ASSERT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Game);

    // The spa: a wash, then every page to the end.
    ASSERT_NE(room()->getItem(EGameItemType_Xifaye), nullptr);
    useTool(game, *room()->getItem(EGameItemType_Xifaye));
    for (int page = 0; page < 7; ++page)
        robot.play("tap Button_right\nwait 0.6");
    int gold = player().getCurrGold();
    EXPECT_GT(finishRoom(robot), 0);
    EXPECT_GT(player().getCurrGold(), gold);
    ASSERT_TRUE(player().getisUnlockMakeup());

    // The make-up room, by the HUD's button on the spa's result: plaits, and pink lips painted on.
    robot.play("tap Button_tomakeup\nwait 1.5");
    ASSERT_EQ(player().getCurrRoomType(), EGameRoom_Makeup);
    ASSERT_EQ(room(), UIManager::instance()->findForm(WINDOW_ID_MAKEUP));
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_SPA), nullptr);
    EXPECT_EQ(girl()->getHair()->picture().texture(), loadTexture(roleHair)) << "her own hair is back";
    ItemBase* hairstyle = room()->getItem(hairstyleTool);
    ASSERT_NE(hairstyle, nullptr);
    game.tap(hairstyle->getToolImage()->worldPosition());
    game.wait(0.8);
    pick(game, plaits);
    EXPECT_EQ(girl()->getHair()->picture().texture(), loadTexture(plaitsPicture));
    while (room()->getCurrentPage() < lipstickPage)
        robot.play("tap Button_right\nwait 0.6");
    ItemBase* lipstick = room()->getItem(lipstickTool);
    ASSERT_NE(lipstick, nullptr);
    ASSERT_EQ(lipstick->getMonsterWidgets().size(), 1u);
    const Weak<MonsterBase> lips(lipstick->getMonsterWidgets().front());
    useTool(game, *lipstick);
    EXPECT_EQ(player().getItemUse(lipstickTool), EItemUseType_Complete);
    shot(game, "whole-visit-makeup");
    while (room()->getCurrentPage() < makeupLastPage)
        robot.play("tap Button_right\nwait 0.6");
    gold = player().getCurrGold();
    EXPECT_GT(finishRoom(robot), 0);
    EXPECT_GT(player().getCurrGold(), gold);
    ASSERT_TRUE(player().getisUnlockDress());

    // The dress-up room: a top from the choices that it opens on, and her lips still painted.
    robot.play("tap Button_todress\nwait 1.5");
    ASSERT_EQ(player().getCurrRoomType(), EGameRoom_Dress);
    ASSERT_EQ(room(), UIManager::instance()->findForm(WINDOW_ID_DRESS));
    ASSERT_NE(UIManager::instance()->findForm(WINDOW_ID_MAKEUP), nullptr) << "kept, hidden, behind";
    ASSERT_TRUE(room()->getSubMenuPanel()->isShown());
    pick(game, freeTop);
    EXPECT_NE(player().getItemUse(topTool), EItemUseType_None);
    shot(game, "whole-visit-dress");
    gold = player().getCurrGold();
    EXPECT_GT(finishRoom(robot), 0);
    EXPECT_GT(player().getCurrGold(), gold);
    ASSERT_TRUE(player().getisUnlockCamera());

    // The studio ends both rooms but keeps what they did to her.
    robot.play("tap Button_tocamera\nwait 1.5");
    ASSERT_EQ(player().getCurrRoomType(), EGameRoom_Camera);
    ASSERT_EQ(room(), UIManager::instance()->findForm(WINDOW_ID_CAMERA));
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_MAKEUP), nullptr);
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_DRESS), nullptr);
    ASSERT_NE(lips.lock(), nullptr);
    EXPECT_TRUE(lips->isShown());
    EXPECT_EQ(girl()->getHair()->picture().texture(), loadTexture(plaitsPicture));

    // Through the camera, near: the painted lips are there to be photographed.
    robot.play("tap Button_danfan\nwait 1");
    robot.play("down Image_jiaoju/ScrollView_Scroll\nmove Image_jiaoju/Image_zhizhen 0.2\n"
               "move 58 80 0.6\nwait 0.5\nup\nwait 1");
    const Vec2 lipsOnScreen = lips->getImage()->worldBox().center();
    const Color painted = pixelAt(game, lipsOnScreen);
    lips->setVisible(false);
    const Color bare = pixelAt(game, lipsOnScreen);
    lips->setVisible(true);
    EXPECT_NE(painted, bare) << "the lipstick shows through the camera";

    // The shutter opens the cover; closed, the studio's house button leads home.
    robot.play("tap Button_paizhao\nwait 1.5");
    ASSERT_NE(UIManager::instance()->findForm(WINDOW_ID_MAGAZINE), nullptr);
    shot(game, "whole-visit-cover");
    robot.play("tap Button_close\nwait 1\ntap Button_house\nwait 2");
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Select);
    EXPECT_TRUE(game.sounds().loops().empty());
}

} // namespace tests
