#include "CareSupport.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Room/GameScene.h"
#include "Classes/GUI/Form/Room/SpaForm.h"
#include "Classes/GUI/Game/Item/ItemBase.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Director.h"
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

// The spa's tools, page by page, in the order in which a child would use them.
const std::vector<std::vector<int>> spaPages{{0, 1},      {2, 3},       {4, 5},       {6, 7, 8},
                                             {9, 10, 11}, {12, 13, 14}, {15, 16, 17}, {18, 19}};

// A tool that sticks where it meets a target, so that each target takes a drag of its own.
bool sticks(int tool)
{
    return tool == EGameItemType_Tiepian1 || tool == EGameItemType_Tiepian2;
}

bool isPaintTarget(const MonsterBase& target)
{
    return target.getMonster()->getGraphicsBoardMode() != EGraphicsBoardMode_None;
}

class SpaCare : public testing::TestWithParam<Visit>
{
protected:
    // From the logo to the spa, as the girl of the parameter.
    void enterSpa(Robot& robot)
    {
        robot.play(
            fmt::format("wait 4\ntap Panel_star\nwait 2\ntap Button_get\nwait 6\ntap Image_close\nwait 2\n"
                        "tap Image_house{}\nwait 8\ntap Image_spa\nwait 5",
                        GetParam().girl + 1));
        ASSERT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID(4));
        ASSERT_EQ(player().getCurrRoleType(), EGameRole(GetParam().girl));
    }

    static GameForm* spa()
    {
        auto* scene = dynamic_cast<GameScene*>(director().runningScene());
        return scene ? scene->getGameForm() : nullptr;
    }

    // Takes one tool as far as it goes: over each of its hit targets, then over its paint.
    static void care(HeadlessEngine& game, ItemBase& tool)
    {
        const int id = tool.getItemType();
        const double rubbing = id == EGameItemType_FaceRoller || id == EGameItemType_Wipe ? 2.4 : 1.2;
        std::vector<Rect> hits;
        Rect paint;
        for (const MonsterBase* target : tool.getMonsterWidgets())
        {
            if (!isPaintTarget(*target))
                hits.push_back(target->getImage() ? target->getImage()->worldBox() : Rect());
            else if (target->getImage())
                paint = paint.size.isEmpty() ? target->getImage()->worldBox()
                                             : paint.united(target->getImage()->worldBox());
        }
        Finger finger(game, tool);
        if (sticks(id))
        {
            for (const Rect& box : hits)
            {
                finger.down();
                finger.rub(box.center(), 0.8);
                finger.up();
                game.wait(0.6);
            }
            return;
        }
        finger.down();
        for (const Rect& box : hits)
            finger.rub(box.center(), rubbing);
        if (!paint.size.isEmpty())
            finger.scribble(paint);
        finger.up();
        // The dryer dries the hair at the first touch that finds every drop blown away.
        if (id == EGameItemType_Chuifengji)
        {
            finger.down();
            for (const Rect& box : hits)
                finger.rub(box.center(), 0.4);
            finger.up();
        }
        if (id == EGameItemType_EyePatch)
            game.wait(5.5);
    }

    static void shot(HeadlessEngine& game, const std::string& name)
    {
        if (const char* folder = std::getenv("LUMI_SHOT_DIR"))
        {
            EXPECT_TRUE(game.screenshot().savePng(std::filesystem::path(folder) / (name + ".png")));
        }
    }
};

} // namespace

// Every spa tool, dragged over the girl by a finger, reaches the most that its kind allows: all twenty
// complete, for each of the three girls, and on every shape of screen.
TEST_P(SpaCare, EveryToolCompletesByRealDrags)
{
    Robot robot({.setting = {.assets = LUMI_ASSETS,
                             .size = GetParam().screen,
                             .date = parseDate("2027-03-01T10:00")}});
    const std::string visit =
        fmt::format("girl{}-{}x{}", GetParam().girl + 1, GetParam().screen.width, GetParam().screen.height);
    HeadlessEngine& game = robot.game();
    enterSpa(robot);
    for (size_t page = 0; page < spaPages.size(); ++page)
    {
        ASSERT_NE(spa(), nullptr);
        ASSERT_EQ(spa()->getCurrentPage(), int(page));
        for (const int id : spaPages[page])
        {
            ItemBase* tool = spa()->getItem(id);
            ASSERT_NE(tool, nullptr) << id;
            care(game, *tool);
            shot(game, fmt::format("spa-care-{}-tool{}", visit, id));
            EXPECT_EQ(player().getItemUse(id), EItemUseType_Complete) << "tool " << id << ", " << visit;
        }
        if (page + 1 < spaPages.size())
            robot.play("tap Button_right\nwait 0.8");
    }
    EXPECT_TRUE(game.sounds().loops().empty());
}

// A child does not paint row by row: four loose sweeps, two seconds in all, cover the conditioner, and a mask
// of the chosen colour.
TEST_P(SpaCare, ALooseScribbleOfAFewSecondsCoversALayer)
{
    Robot robot({.setting = {.assets = LUMI_ASSETS,
                             .size = GetParam().screen,
                             .date = parseDate("2027-03-01T10:00")}});
    HeadlessEngine& game = robot.game();
    enterSpa(robot);
    for (const auto& [page, id, choose] :
         {std::tuple(1, 2, ""), {5, 12, "tap Panel_daojulan/Image_13\nwait 1.5\ntap @158\nwait 1\n"}})
    {
        while (spa()->getCurrentPage() < page)
            robot.play("tap Button_right\nwait 0.8");
        robot.play(choose);
        ItemBase* tool = spa()->getItem(id);
        ASSERT_NE(tool, nullptr);
        ASSERT_EQ(tool->getMonsterWidgets().size(), 1u);
        const Rect box = tool->getMonsterWidgets().front()->getImage()->worldBox();
        Finger finger(game, *tool);
        finger.down();
        finger.scribble(box, box.size.height / 4);
        finger.up();
        EXPECT_EQ(player().getItemUse(id), EItemUseType_Complete)
            << "tool " << id << " of girl " << GetParam().girl << " on " << GetParam().screen.width << "x"
            << GetParam().screen.height;
    }
}

INSTANTIATE_TEST_SUITE_P(EachGirlAndScreen, SpaCare,
                         testing::Values(Visit{0, {640, 960}}, Visit{1, {640, 960}}, Visit{2, {640, 960}},
                                         Visit{0, {720, 1280}}, Visit{1, {1080, 2400}},
                                         Visit{2, {768, 1024}}));

} // namespace tests
