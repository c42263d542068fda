#include "CareSupport.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Hud/PlaySceneHooks.h"
#include "Classes/GUI/Form/Room/GameScene.h"
#include "Classes/GUI/Form/Room/MakeupForm.h"
#include "Classes/GUI/Game/Item/ItemBase.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/Notifications.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/NotificationCenter.h"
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

// The make-up room's tools, page by page, in the order in which a child would use them: a remover before the
// paints that it takes off, so that her face ends up made up.
const std::vector<std::vector<int>> makeupPages{{20, 21}, {31, 22, 23}, {24, 25}, {32, 26, 27},
                                                {33, 28}, {34, 29, 30}, {35, 38}};

bool choosesFromTheShelf(int tool)
{
    return tool == EGameItemType_Hairstyle || tool == EGameItemType_Eyeball || tool == 35 || tool == 38;
}

class MakeupCare : public testing::TestWithParam<Visit>
{
protected:
    MakeupCare()
        : robot({.setting = {.assets = LUMI_ASSETS,
                             .size = GetParam().screen,
                             .date = parseDate("2027-03-01T10:00")},
                 .presets = {{"MakeupLock", true}, {"MakeupAction", true}}})
    {}

    // From the logo through the hub's open make-up door, as the girl of the parameter.
    void enterRoom()
    {
        robot.play(
            fmt::format("wait 4\ntap Panel_star\nwait 2\ntap Button_get\nwait 6\ntap Image_close\nwait 2\n"
                        "tap Image_house{}\nwait 8\ntap Image_makeup\nwait 6",
                        GetParam().girl + 1));
        ASSERT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID(4));
        ASSERT_NE(room(), nullptr);
        ASSERT_EQ(player().getCurrRoleType(), EGameRole(GetParam().girl));
    }

    static MakeupForm* room()
    {
        auto* scene = dynamic_cast<GameScene*>(director().runningScene());
        return scene ? dynamic_cast<MakeupForm*>(scene->getGameForm()) : nullptr;
    }

    // The box on the screen of every target of the tool.
    static Rect targetsBox(const ItemBase& tool)
    {
        Rect box;
        for (const MonsterBase* target : tool.getMonsterWidgets())
            if (target->getImage())
                box = box.size.isEmpty() ? target->getImage()->worldBox()
                                         : box.united(target->getImage()->worldBox());
        return box;
    }

    // Paints or wipes all of the tool's targets with a scribble in rows as far apart as its brush is wide.
    void scribbleOver(ItemBase& tool)
    {
        HeadlessEngine& game = robot.game();
        Finger finger(game, tool);
        finger.down();
        finger.scribble(targetsBox(tool));
        finger.up();
    }

    // Opens the tool's shelf and picks its first free choice; false when it has none.
    bool chooseFirstFree(int tool)
    {
        const Item* record = player().getItemList()->getItemByID(tool);
        for (int id : record->getIconResID())
            if (const ItemSubMenu* entry = player().getItemSubMenuList()->getItemSubMenuByID(id);
                entry && entry->getSLock() == ESubMenuLock_Free)
            {
                robot.play(
                    fmt::format("tap Panel_daojulan/Image_{}\nwait 1.5\ntap @{}\nwait 1", slotOf(tool), id));
                return true;
            }
        return false;
    }

    static int slotOf(int tool)
    {
        const auto& list = room()->getToolList();
        return int(std::find(list.begin(), list.end(), tool) - list.begin()) + 1;
    }

    void shot(const std::string& name)
    {
        if (const char* folder = std::getenv("LUMI_SHOT_DIR"))
        {
            const std::string visit = fmt::format("girl{}-{}x{}", GetParam().girl + 1,
                                                  GetParam().screen.width, GetParam().screen.height);
            EXPECT_TRUE(robot.game().screenshot().savePng(std::filesystem::path(folder) /
                                                          fmt::format("makeup-{}-{}.png", visit, name)));
        }
    }

    Robot robot;
};

} // namespace

// Every make-up tool, used on the girl by real touches, completes: the choices from the shelf, the paints by
// a scribble over her face and the removers by wiping; the last page's arrow leads through the well-done
// panel to the result screen, which pays for them and opens the dress-up room, where what she was given stays
// on her.
TEST_P(MakeupCare, EveryToolCompletesAndTheRoomPays)
{
    enterRoom();
    for (size_t page = 0; page < makeupPages.size(); ++page)
    {
        ASSERT_EQ(room()->getCurrentPage(), int(page));
        for (const int id : makeupPages[page])
        {
            ItemBase* tool = room()->getItem(id);
            ASSERT_NE(tool, nullptr) << id;
            if (choosesFromTheShelf(id))
            {
                ASSERT_TRUE(chooseFirstFree(id)) << "tool " << id << " has no free choice";
            }
            else
            {
                ASSERT_FALSE(tool->getMonsterWidgets().empty()) << id;
                scribbleOver(*tool);
            }
            EXPECT_EQ(player().getItemUse(id), EItemUseType_Complete) << "tool " << id;
        }
        shot(fmt::format("page{}", page));
        robot.play("tap Button_right\nwait 0.8");
    }
    EXPECT_EQ(room()->getCurrentPage(), MakeupForm::pageCount - 1);
    ASSERT_NE(UIManager::instance()->findForm(WINDOW_ID_WELLDONE), nullptr);
    const Ptr<MonsterBase> lips(room()->getItem(28)->getMonsterWidgets().front());
    const int goldBefore = player().getCurrGold();
    robot.play("tap Button_next\nwait 1.5");
    EXPECT_EQ(room()->getCurrentPage(), MakeupForm::finishedPage);
    EXPECT_TRUE(player().getisUnlockDress());
    EXPECT_EQ(robot.play("print key DressLock"), "true");
    shot("result");
    robot.play("tap Button_get\nwait 6");
    EXPECT_GT(player().getCurrGold(), goldBefore);

    // Her lipstick goes with her into the dress-up room.
    robot.play("tap Button_todress\nwait 3");
    ASSERT_EQ(player().getCurrRoomType(), EGameRoom_Dress);
    EXPECT_NE(lips->parent(), nullptr);
    EXPECT_TRUE(lips->isVisible());
    EXPECT_TRUE(lips->getCurrMonsterGraphicsNotZeroPixel());
    EXPECT_TRUE(robot.game().sounds().loops().empty());
}

// A remover takes off what its paint put on: lipstick painted on in full is no longer there once the tissue
// has wiped over her lips.
TEST_P(MakeupCare, ARemoverTakesThePaintOff)
{
    enterRoom();
    robot.play("tap Button_right\nwait 0.5\ntap Button_right\nwait 0.5\ntap Button_right\nwait 0.5\n"
               "tap Button_right\nwait 0.8");
    ASSERT_EQ(room()->getCurrentPage(), 4);
    ItemBase* lipstick = room()->getItem(28);
    ASSERT_EQ(lipstick->getMonsterWidgets().size(), 1u);
    MonsterBase* lips = lipstick->getMonsterWidgets().front();
    scribbleOver(*lipstick);
    ASSERT_EQ(player().getItemUse(28), EItemUseType_Complete);
    EXPECT_TRUE(lips->getCurrMonsterGraphicsNotZeroPixel());
    Finger finger(robot.game(), *room()->getItem(33));
    finger.down();
    finger.scribble(lips->getImage()->worldBox());
    finger.up();
    EXPECT_FALSE(lips->getCurrMonsterGraphicsNotZeroPixel());
}

// Another go in the finished room brings new removers, which take off what the finished go put on as well.
TEST_P(MakeupCare, AnotherGosRemoverTakesOffTheFinishedGosPaint)
{
    enterRoom();
    const auto toLipsPage = [&] {
        while (room()->getCurrentPage() < 4)
            robot.play("tap Button_right\nwait 0.8");
    };
    toLipsPage();
    const Ptr<MonsterBase> lips(room()->getItem(28)->getMonsterWidgets().front());
    scribbleOver(*room()->getItem(28));
    ASSERT_TRUE(lips->getCurrMonsterGraphicsNotZeroPixel());
    notifications().post(notices::resultScreenDue);
    robot.play("wait 1");
    ASSERT_EQ(room()->getCurrentPage(), MakeupForm::finishedPage);

    playSceneHooks().restartRoom(room());
    robot.play("wait 0.5");
    toLipsPage();
    Finger finger(robot.game(), *room()->getItem(33));
    finger.down();
    finger.scribble(lips->getImage()->worldBox());
    finger.up();
    EXPECT_FALSE(lips->getCurrMonsterGraphicsNotZeroPixel());
}

// A child does not paint row by row: four loose sweeps over the place cover her face with powder, her lids
// with shadow, her lips with lipstick and her cheeks with face paint.
TEST_P(MakeupCare, ALooseScribbleOfAFewSecondsCoversAPaint)
{
    enterRoom();
    for (const auto& [page, id] : {std::pair(1, 22), {2, 25}, {4, 28}, {5, 29}})
    {
        while (room()->getCurrentPage() < page)
            robot.play("tap Button_right\nwait 0.8");
        ItemBase* tool = room()->getItem(id);
        ASSERT_EQ(tool->getMonsterWidgets().size(), 1u) << id;
        const Rect box = targetsBox(*tool);
        Finger finger(robot.game(), *tool);
        finger.down();
        finger.scribble(box, box.size.height / 4);
        finger.up();
        EXPECT_EQ(player().getItemUse(id), EItemUseType_Complete) << "tool " << id;
    }
}

INSTANTIATE_TEST_SUITE_P(EachGirlAndScreen, MakeupCare,
                         testing::Values(Visit{0, {640, 960}}, Visit{1, {640, 960}}, Visit{2, {640, 960}},
                                         Visit{1, {1080, 2400}}));

} // namespace tests
