#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Hub/HubNodes.h"
#include "Classes/GUI/Form/Lucky/LuckyRules.h"
#include "Classes/GUI/Form/Lucky/UILuckyForm.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/SceneManager.h"
#include "Engine/Storage/Store.h"
#include "GiftBoxSupport.h"
#include "Tests/GameSupport/GameTest.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Robot/Script/Robot.h"

#include <gmock/gmock.h>

namespace tests
{

using namespace engine;
using namespace robot;
using namespace testing;

namespace
{

constexpr const char* toTheHub =
    "wait 4\ntap Panel_star\nwait 2\ntap Button_get\nwait 6\ntap Image_close\nwait 2\n"
    "tap Image_house2\nwait 2";
constexpr int wonItemTag = 5000;

bool isOpen(WINDOW_ID id)
{
    return UIManager::instance()->findForm(id) != nullptr;
}

RobotOptions options(const std::filesystem::path& save = {}, const char* date = "2027-03-01T10:00")
{
    return {.setting = {.assets = LUMI_ASSETS, .date = parseDate(date)}, .save = save};
}

} // namespace

// The gift box by touches: it drops onto the house, the child taps it and asks for the gift video, and the
// lucky draw opens. A card is turned, and its prize comes to the hub: an item flies into its room and is
// hers; coins burst out and fly to the counter, where they are stored. After each, the next gift video is
// offered.
TEST(GiftBoxRoad, FromTheBoxToThePrizeAndTheNextOffer)
{
    Robot robot(options());
    HeadlessEngine& game = robot.game();
    robot.play(toTheHub);
    ASSERT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Select);

    // The first draw ever holds the first prize on the first card.
    openTheDrawFromTheBox(robot);
    const int item = LuckyRules::prizeItem(1);
    ASSERT_FALSE(player().GetSubMenuItemStatusByID(item));
    robot.play("tap Button_1\nwait 9.1");
    EXPECT_EQ(theDraw(), nullptr);
    EXPECT_EQ(robot.play("print key Daoju_fan"), "0");
    Node* flying = hub()->findByTag<Node>(wonItemTag);
    ASSERT_NE(flying, nullptr);
    robot.play("wait 3");
    const int room = player().getItemSubMenuList()->getItemSubMenuByID(item)->getRoom();
    const Vec2 roomMiddle =
        hub()->getRootNode()->findBelow<Node>("im_" + std::to_string(room))->worldPosition();
    EXPECT_NEAR(flying->worldPosition().x, roomMiddle.x, 1);
    EXPECT_NEAR(flying->worldPosition().y, roomMiddle.y, 1);
    robot.play("wait 1.1");
    EXPECT_EQ(hub()->findByTag<Node>(wonItemTag), nullptr);
    EXPECT_EQ(robot.play("print key SubmenuItem" + std::to_string(item)), "true");
    EXPECT_EQ(robot.play("print key Daoju_fan"), "1");
    ASSERT_TRUE(isOpen(WINDOW_ID_VIDEO));

    // The offer closed, the box comes back; the next gift video waits for the end of the cool-down. Coins
    // only, from now on.
    robot.play("tap Panel_video_bao/Button_close\nwait 0.5\nwait 110");
    game.store().setInt("count", LuckyRules::prizesRecordedForCoinsOnly);
    openTheDrawFromTheBox(robot);
    const int goldBefore = player().getCurrGold();
    robot.play("tap Button_2");
    const int won = theDraw()->prizeValues()[1];
    robot.play("wait 9.1");
    EXPECT_EQ(theDraw(), nullptr);
    robot.play("wait 1.5");
    EXPECT_FALSE(robot.play("print text AtlasLabel_count").empty());
    EXPECT_EQ(player().getCurrGold(), goldBefore);
    robot.play("wait 3");
    EXPECT_EQ(player().getCurrGold(), goldBefore + won);
    EXPECT_EQ(robot.play("print key TotalGoldSum"), std::to_string(goldBefore + won));
    EXPECT_EQ(robot.play("print text AtlasLabel_value"), std::to_string(goldBefore + won));
    EXPECT_EQ(robot.play("print key Daoju_fan"), "1");
    EXPECT_TRUE(isOpen(WINDOW_ID_VIDEO));
}

// Coins on their way when the game is killed are paid at the next launch, and those on their way when the
// player leaves the hub are paid as she leaves; never twice.
TEST(GiftBoxRoad, CoinsOnTheirWayArePaidOnceWhateverHappens)
{
    const TempFolder folder;
    const std::filesystem::path save = folder.path() / "save.db";
    int paid = 0;
    {
        Robot robot(options(save));
        robot.play(toTheHub);
        robot.game().store().setInt("count", LuckyRules::prizesRecordedForCoinsOnly);
        robot.game().store().setBool("luckyOne", true);
        openTheDrawFromTheBox(robot);
        paid = player().getCurrGold();
        robot.play("tap Button_3");
        paid += theDraw()->prizeValues()[2];
        robot.play("wait 11");
        EXPECT_LT(player().getCurrGold(), paid);
    }
    {
        Robot robot(options(save, "2027-03-01T10:05"));
        robot.play("wait 1");
        EXPECT_EQ(robot.play("print coins"), std::to_string(paid));
        robot.play("wait 4\ntap Panel_star\nwait 3");
        ASSERT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Select);
        EXPECT_EQ(robot.play("print coins"), std::to_string(paid));

        // A gift of the host, in the middle of its shower, and then the back key to the title.
        robot.play("host answer giftype true\nhost gift 50\nwait 2\nback\nwait 1");
        EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Home);
        EXPECT_EQ(robot.play("print coins"), std::to_string(paid + 50));
        robot.play("wait 5");
        EXPECT_EQ(robot.play("print coins"), std::to_string(paid + 50));
    }
}

// The counter of a shower in the hub stands where the gift box lands on screens of about the authored height;
// there it keeps below the box, even at its largest as each coin lands.
class GiftBoxCounter : public TestWithParam<Size>
{
};

TEST_P(GiftBoxCounter, StandsClearOfTheBoxOnTheRoof)
{
    RobotOptions setting = options();
    setting.setting.size = GetParam();
    Robot robot(setting);
    robot.play(toTheHub);
    ASSERT_TRUE(waitForBox(robot.game(), 10));
    robot.play("host answer giftype true\nhost gift 50\nwait 1.2");

    Node* counterRoot = hub()->findByTag<Node>(hub::tags::coinCounter);
    ASSERT_NE(counterRoot, nullptr);
    const Rect counter = counterRoot->child("Panel_count")->worldBox();
    constexpr float largest = 1.5f;
    const float reach = counter.size.height / 2 * largest;
    const Node* box = hub()->getRootNode()->findByTag<Node>(giftBoxTag);
    ASSERT_NE(box, nullptr);
    const float boxFoot = box->worldPosition().y;
    const float boxTop = boxFoot + hub::giftBoxHeight;
    const float middle = counter.center().y;
    EXPECT_TRUE(middle + reach <= boxFoot || middle - reach >= boxTop)
        << "counter " << middle - reach << " to " << middle + reach << ", box " << boxFoot << " to "
        << boxTop;
}

INSTANTIATE_TEST_SUITE_P(Screens, GiftBoxCounter, ValuesIn(screenShapes),
                         [](const TestParamInfo<Size>& screen) { return shapeName(screen.param); });

} // namespace tests
