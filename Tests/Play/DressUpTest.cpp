#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Room/DressForm.h"
#include "Classes/GUI/Game/Item/ItemBase.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/SceneManager.h"
#include "Classes/StoredKeys.h"
#include "Engine/Widget/ScrollView.h"
#include "Tools/Robot/Script/Robot.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tests
{

using namespace engine;
using namespace robot;

namespace
{

DressForm* dress()
{
    return dynamic_cast<DressForm*>(UIManager::instance()->findForm(WINDOW_ID_DRESS));
}

// The rooms before it open, and the first choice of every garment owned, so that each is put on at a touch.
StoredValues dressRoomOpen()
{
    StoredValues values{{std::string(keys::makeupOpen), true},
                        {std::string(keys::dressOpen), true},
                        {std::string(keys::makeupOpeningShown), true},
                        {std::string(keys::dressOpeningShown), true}};
    for (const int choice : {115, 152, 123, 133, 141, 179, 171})
        values[keys::ownedEntry(choice)] = true;
    return values;
}

} // namespace

// A visit to the dress-up room by touches alone: the carousel turns by swipes both ways, every garment is
// centred by a tap and put on from its choices, and the right button leads through the cheer to the result,
// which pays ten coins a garment and opens the photo studio.
TEST(DressUp, EveryGarmentByTouchesAndTheResultPays)
{
    Robot robot({.setting = {.assets = LUMI_ASSETS, .date = parseDate("2027-03-01T10:00")},
                 .presets = dressRoomOpen()});
    HeadlessEngine& game = robot.game();
    robot.play("wait 4\ntap Panel_star\nwait 2\ntap Button_get\nwait 6\ntap Image_close\nwait 2\n"
               "tap Image_house2\nwait 8\ntap Image_dresseup\nwait 6");
    ASSERT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Game);
    ASSERT_NE(dress(), nullptr);
    ASSERT_EQ(dress()->getIndex(), DressForm::firstIndex);
    const int goldBefore = player().getCurrGold();

    // A flick on the centred top turns to the skirt; one over the rug turns back.
    const Vec2 top = dress()->getPicture(2)->worldBox().center();
    game.down(top);
    game.moveTo(top + Vec2(-90, 0), 0.1);
    game.up();
    game.wait(0.6);
    EXPECT_EQ(dress()->getIndex(), 3);
    const Vec2 rug = top + Vec2(0, 220);
    game.down(rug);
    game.moveTo(rug + Vec2(70, 0));
    game.up();
    game.wait(0.6);
    EXPECT_EQ(dress()->getIndex(), 2);

    // Round the carousel by taps, each on a picture in view, and a choice of each garment.
    for (const int place : {3, 4, 5, 6, 0, 1, 2})
    {
        robot.play(fmt::format("tap Panel_daojulan/Image_{}\nwait 0.6", place + 1));
        ASSERT_EQ(dress()->getIndex(), place);
        const int tool = DressForm::toolList[place];
        ASSERT_EQ(dress()->getCurrentItem()->getItemType(), tool);
        const Item* record = player().getItemList()->getItemByID(tool);
        ASSERT_NE(record, nullptr);
        ASSERT_FALSE(record->getIconResID().empty()) << "tool " << tool;
        const int first = record->getIconResID().front();
        Node* choice = dress()->getSubMenuList()->findByTag(first);
        ASSERT_NE(choice, nullptr) << "tool " << tool;
        game.tap(choice->worldBox().center());
        game.wait(0.4);
        EXPECT_EQ(player().getItemUse(tool), EItemUseType_Complete) << "tool " << tool;
    }

    // The right button, the cheer, the result and its coins.
    EXPECT_EQ(robot.play("tap Button_right\nwait 1\nprint forms"), "5 7 8 14");
    robot.play("tap Button_next\nwait 1.5");
    EXPECT_EQ(dress()->getIndex(), DressForm::finishedIndex);
    EXPECT_EQ(robot.play("print key CameraLock"), "true");
    robot.play("tap Button_get\nwait 6");
    EXPECT_EQ(player().getCurrGold(), goldBefore + 10 * DressForm::toolCount);
    EXPECT_TRUE(game.sounds().loops().empty());
}

} // namespace tests
