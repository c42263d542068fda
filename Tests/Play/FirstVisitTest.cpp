#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Room/GameForm.h"
#include "Classes/GUI/Form/Room/GameScene.h"
#include "Classes/GUI/Form/Room/PersonLayer.h"
#include "Classes/GUI/Game/Item/ItemBase.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Director.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/ScrollView.h"
#include "Tools/Robot/Script/Robot.h"

#include <gtest/gtest.h>

namespace tests
{

using namespace engine;
using namespace robot;

namespace
{

GameForm* room()
{
    auto* scene = dynamic_cast<GameScene*>(director().runningScene());
    return scene ? scene->getGameForm() : nullptr;
}

// Carries a tool from its slot over each of its targets, rubbing a little on each, and lets go.
void useTool(HeadlessEngine& game, ItemBase& tool)
{
    const Image* picture = tool.getToolImage();
    const Vec2 home = picture->worldPosition();
    const Vec2 reach = picture->toWorld(tool.getItem()->getTrigger().center()) - home;
    game.down(home);
    game.step();
    for (const MonsterBase* target : tool.getMonsterWidgets())
    {
        if (!target->getImage())
            continue;
        const Vec2 finger = target->getImage()->worldBox().center() - reach;
        game.moveTo(finger, 0.25);
        for (int rub = 0; rub < 6; ++rub)
        {
            game.moveTo(finger + Vec2(10, 8), 0.1);
            game.moveTo(finger - Vec2(10, 8), 0.1);
        }
    }
    game.up();
    game.wait(0.8);
}

std::string shownText(const char* name)
{
    const AtlasLabel* label = room() ? room()->findBelow<AtlasLabel>(name) : nullptr;
    return label ? label->text() : "";
}

} // namespace

// A first whole visit, by touches alone: the girl wishes for the face mask, gets it from the sub-menu, is
// washed with a few tools, and the well-done panel leads to the result, whose coins are doubled for her wish
// and again for a video. Back in the house, the make-up room is open.
TEST(FirstVisit, FromTheSpaDoorToTheOpenMakeupRoom)
{
    Robot robot({.setting = {.assets = LUMI_ASSETS, .date = parseDate("2027-03-01T10:00")}});
    HeadlessEngine& game = robot.game();
    robot.play("wait 4\ntap Panel_star\nwait 2\ntap Button_get\nwait 6\ntap Image_close\nwait 2\n"
               "tap Image_house2\nwait 8\ntap Image_spa\nwait 5");
    ASSERT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Game);
    ASSERT_EQ(player().getRandomSubMenuID(), 157);
    const int goldBefore = player().getCurrGold();

    // The shampoo lathers her hair and the shower comb rinses it.
    for (const int id : {EGameItemType_Xifaye, EGameItemType_Comb1})
    {
        ASSERT_NE(room()->getItem(id), nullptr);
        useTool(game, *room()->getItem(id));
        EXPECT_NE(player().getItemUse(id), EItemUseType_None) << id;
    }

    // On the mask's page her wish shows; the brush offers its colours, and the one she wished for meets it.
    robot.play("tap Button_right\nwait 0.5\ntap Button_right\nwait 0.5\ntap Button_right\nwait 0.5\n"
               "tap Button_right\nwait 0.5\ntap Button_right\nwait 0.8");
    ASSERT_EQ(room()->getCurrentPage(), 5);
    ItemBase* brush = room()->getItem(12);
    ASSERT_NE(brush, nullptr);
    game.tap(brush->getToolImage()->worldPosition());
    game.wait(0.8);
    ASSERT_TRUE(room()->getSubMenuPanel()->isShown());
    Node* wished = room()->getSubMenuList()->findByTag(157);
    ASSERT_NE(wished, nullptr);
    game.tap(wished->worldBox().center());
    game.wait(0.3);
    EXPECT_TRUE(player().getisCompleteMission());
    auto* girl = dynamic_cast<PersonLayer*>(UIManager::instance()->findForm(WINDOW_ID_PERSON));
    ASSERT_NE(girl, nullptr);
    EXPECT_TRUE(girl->getDuihao()->isShown());
    useTool(game, *brush);

    // The last pages, and the cheer.
    robot.play("tap Button_right\nwait 0.5\ntap Button_right\nwait 0.8");
    ASSERT_EQ(room()->getCurrentPage(), 7);
    EXPECT_EQ(robot.play("tap Button_right\nwait 1\nprint forms"), "3 7 8 14");
    EXPECT_EQ(robot.play("tap Button_right\nwait 0.5\nprint forms"), "3 7 8 14");

    // Next: the result, twice the tools' coins for the wish, twice again for the video.
    int toolsSum = 0;
    for (int id = 0; id < gameItemTypeCount; ++id)
    {
        const Item* record = player().getItemList()->getItemByID(id);
        const EItemUseType use = player().getItemUse(id);
        toolsSum += !record                        ? 0
                    : use == EItemUseType_Complete ? record->getCoin_C()
                    : use == EItemUseType_Used     ? record->getCoin_DNC()
                                                   : 0;
    }
    ASSERT_GT(toolsSum, 0);
    robot.play("tap Button_next\nwait 1.5");
    EXPECT_EQ(shownText("AtlasLabel_coins"), std::to_string(2 * toolsSum));
    robot.play("tap Button_double\nwait 0.5\nhost video-finished\nwait 0.5");
    EXPECT_EQ(shownText("AtlasLabel_coins"), std::to_string(4 * toolsSum));
    robot.play("tap Button_con\nwait 6");
    EXPECT_EQ(player().getCurrGold(), goldBefore + 4 * toolsSum);
    EXPECT_EQ(robot.play("print coins"), std::to_string(goldBefore + 4 * toolsSum));

    // The house button leads back to the hub, where the make-up room is open.
    EXPECT_EQ(robot.play("tap Button_select\nwait 1\ntap Button_yes\nwait 2\nprint scene"), "3");
    EXPECT_EQ(robot.play("print key MakeupLock"), "true");
    EXPECT_TRUE(player().getisUnlockMakeup());
    EXPECT_TRUE(game.sounds().loops().empty());
}

} // namespace tests
