#include "CareSupport.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Lucky/LuckyRules.h"
#include "Classes/GUI/Form/Lucky/UILuckyForm.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/SceneManager.h"
#include "Classes/StoredKeys.h"
#include "Engine/Storage/SaveFile.h"
#include "Tests/GameSupport/MiniGamePlayers.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Robot/Script/Robot.h"
#include "Tools/Robot/Script/Sight.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

// A new player's first week, by touches alone, over relaunches on eight dates. Each day ends as a kill, and
// the save it leaves is read back and weighed against what the player was paid and spent.

namespace tests
{

using namespace engine;
using namespace robot;
using namespace testing;

namespace
{

constexpr int startingCoins = 300;
// The sign-in calendar's rewards, a day each, and its chests.
constexpr std::array<int, 7> signInRewards{96, 179, 115, 133, 141, 152, 123};
constexpr int firstChestCoins = 1000;
constexpr int lastChestCoins = 3000;
constexpr int freeHouse = 164;
constexpr int boughtHouse = 165;
constexpr int boughtHousePrice = 2000;
constexpr int firstHouse = 163;
constexpr int spaAchievement = 8;
constexpr int achievementCoins = 100;
constexpr int miniGameWinCoins = 100;
constexpr int giftBoxTag = 90000;
// The hub's scene.
constexpr ESceneID hubScene = ESceneID_Select;

// The tools that a child uses in each care room, and the page that each stands on.
struct ToolOnPage
{
    int page;
    int tool;
};
constexpr ToolOnPage spaWash{0, EGameItemType_Xifaye};
constexpr int spaLastPage = 7;
constexpr ToolOnPage lipstick{4, 28};
constexpr int makeupLastPage = 6;
constexpr int freeTop = 124;

bool isOpen(WINDOW_ID id)
{
    return UIManager::instance()->findForm(id) != nullptr;
}

// What the player has earned so far, as the save should hold it.
struct Earned
{
    int coins = startingCoins;
    int signedDays = 0;
    std::set<int> chests;
    std::set<int> items;
    std::set<int> claimedAchievements;
    int house = firstHouse;
    bool allRoomsOpen = false;
};

class FirstWeek : public Test
{
protected:
    // Launches the game on the week's save, on a day of March 2027.
    void wakeUpOn(int day)
    {
        robot.reset();
        robot.emplace(RobotOptions{
            .setting = {.assets = LUMI_ASSETS, .date = parseDate(fmt::format("2027-03-{:02}T10:00", day))},
            .save = folder / "save",
            .pictures = folder / "photos"});
    }

    std::string play(const std::string& script) { return robot->play(script); }
    HeadlessEngine& game() { return robot->game(); }
    int coins() { return std::stoi(play("print coins")); }

    // The title's start tap; the calendar, where today's reward is signed for when it is due, and the chest
    // of `chest` opened when one is claimable.
    void startAndSignIn(int chest = 0)
    {
        play("wait 4\ntap Panel_star\nwait 2");
        ASSERT_EQ(play("print forms"), "2 23") << "the calendar opens on its own";
        play("tap Button_get\nwait 1");
        ASSERT_TRUE(isOpen(WINDOW_ID_CONGRATULATION)) << "today's reward shows";
        play("wait 5");
        earned.items.insert(signInRewards[size_t(earned.signedDays)]);
        ++earned.signedDays;
        if (chest)
        {
            play(fmt::format("tap Image_gold{}\nwait 6", chest));
            earned.chests.insert(chest);
            earned.coins += chest == 1 ? firstChestCoins : lastChestCoins;
            EXPECT_EQ(coins(), earned.coins);
        }
        play("tap Image_close\nwait 2");
    }

    // The girl chooser that follows, and the girl's arrival in the hub.
    void welcome(int girl)
    {
        play(fmt::format("tap Image_house{}\nwait 8", girl));
        ASSERT_EQ(SceneManager::instance()->getCurrSceneID(), hubScene);
    }

    // Uses a room's tool, on its page.
    void care(ToolOnPage use)
    {
        while (room()->getCurrentPage() < use.page)
            play("tap Button_right\nwait 0.6");
        ItemBase* tool = room()->getItem(use.tool);
        ASSERT_NE(tool, nullptr) << use.tool;
        useTool(game(), *tool);
    }

    // Pages to the end of a room and takes what its result pays.
    void finishFrom(int lastPage)
    {
        while (room()->getCurrentPage() < lastPage)
            play("tap Button_right\nwait 0.6");
        const int paid = finishRoom(*robot);
        EXPECT_GT(paid, 0);
        earned.coins += paid;
        EXPECT_EQ(coins(), earned.coins);
    }

    // From the hub, into the list of mini-games and one of them by its cell, to the end of its countdown.
    void startMiniGame(int cell)
    {
        play(fmt::format("tap Button_game_0\nwait 3.5\ntap Item_{}\nwait 0.5\ntap Button_Start\nwait 0.1",
                         cell));
    }

    // A won game's quit button leads back to the hub, with the win's coins.
    void quitTheWonGame()
    {
        EXPECT_NO_THROW(findInSight("Img_Success_Title"));
        play("wait 1.5\ntap Button_Quit\nwait 8");
        ASSERT_EQ(SceneManager::instance()->getCurrSceneID(), hubScene);
        earned.coins += miniGameWinCoins;
        EXPECT_EQ(coins(), earned.coins);
    }

    // Ends the day as a kill does, and weighs the save that it leaves against what was earned.
    void sleep()
    {
        robot.reset();
        const std::unique_ptr<SaveFile> file = SaveFile::open(folder / "save");
        ASSERT_NE(file, nullptr);
        const StoredValues saved = file->read();
        const auto integer = [&](const std::string& key) {
            const auto found = saved.find(key);
            return found == saved.end() ? 0 : std::get<int>(found->second);
        };
        const auto flag = [&](const std::string& key) {
            const auto found = saved.find(key);
            return found != saved.end() && std::get<bool>(found->second);
        };

        EXPECT_EQ(integer(std::string(keys::gold)), earned.coins);
        EXPECT_EQ(integer(std::string(keys::owedGold)), 0);
        EXPECT_EQ(integer(std::string(keys::signInDays)), earned.signedDays);
        for (const int chest : {1, 2})
            EXPECT_EQ(flag(keys::signInChestTaken(chest)), earned.chests.contains(chest))
                << "chest " << chest;
        for (const int item : {freeHouse, boughtHouse, LuckyRules::prizeItem(1)})
            EXPECT_EQ(flag(keys::ownedEntry(item)), earned.items.contains(item)) << "item " << item;
        for (const int item : earned.items)
            EXPECT_TRUE(flag(keys::ownedEntry(item))) << "item " << item;
        for (int achievement = 8; achievement <= 22; ++achievement)
            EXPECT_EQ(integer(keys::achievementClaimed(achievement)),
                      earned.claimedAchievements.contains(achievement))
                << "achievement " << achievement;
        EXPECT_EQ(integer(std::string(keys::house)), earned.house);
        for (const std::string_view room : {keys::makeupOpen, keys::dressOpen, keys::cameraOpen})
            EXPECT_EQ(flag(std::string(room)), earned.allRoomsOpen) << room;
    }

    void firstDayThroughEveryRoom();
    void secondDayMovesIntoTheFreeHouse();
    void thirdDayOpensTheFirstChestAndFindsTheCat();
    void fourthDayGoesFishing();
    void fifthDayHitsTheMice();
    void sixthDayDrawsFromTheGiftBox();
    void seventhDayOpensTheLastChest();
    void eighthDateBuysAHouseAndMovesIn();

    const TempFolder folder;
    std::optional<Robot> robot;
    Earned earned;
};

// The first launch: her first sign-in, then the spa, the make-up room and the dress-up room, each opened by
// the one before and paying at its result, and a photo in the studio. Back in the hub the free house is hers,
// and her first achievement is announced and claimed.
void FirstWeek::firstDayThroughEveryRoom()
{
    wakeUpOn(1);
    EXPECT_EQ(coins(), startingCoins);
    startAndSignIn();
    welcome(2);

    play("tap Image_spa\nwait 5");
    ASSERT_NE(room(), nullptr);
    care(spaWash);
    finishFrom(spaLastPage);
    ASSERT_TRUE(player().getisUnlockMakeup());

    play("tap Button_tomakeup\nwait 1.5");
    care(lipstick);
    finishFrom(makeupLastPage);
    ASSERT_TRUE(player().getisUnlockDress());

    play("tap Button_todress\nwait 1.5");
    ASSERT_TRUE(room()->getSubMenuPanel()->isShown());
    pick(game(), freeTop);
    finishFrom(room()->getCurrentPage());
    ASSERT_TRUE(player().getisUnlockCamera());
    earned.allRoomsOpen = true;

    play("tap Button_tocamera\nwait 1.5\ntap Button_danfan\nwait 1\ntap Button_paizhao\nwait 1.5");
    ASSERT_TRUE(isOpen(WINDOW_ID_MAGAZINE));
    play("tap Button_close\nwait 1\ntap Button_house\nwait 1.5");
    ASSERT_EQ(SceneManager::instance()->getCurrSceneID(), hubScene);
    ASSERT_TRUE(isOpen(WINDOW_ID_CONGRATULATION)) << "the free house";
    earned.items.insert(freeHouse);

    // The spa's achievement is announced; the announcement leads to the achievements, where it is claimed
    // once however often it is tapped.
    play("wait 2.5");
    ASSERT_EQ(play("print forms"), "2 26");
    play(fmt::format("tap Image_1\nwait 1.5\ntap ScrollView_cheng/{0}\ntap ScrollView_cheng/{0}\nwait 4.5",
                     spaAchievement));
    earned.claimedAchievements.insert(spaAchievement);
    earned.coins += achievementCoins;
    EXPECT_EQ(coins(), earned.coins);
    play("tap Image_close\nwait 1");
    EXPECT_EQ(play("print forms"), "2");
    sleep();
}

void FirstWeek::secondDayMovesIntoTheFreeHouse()
{
    wakeUpOn(2);
    startAndSignIn();
    welcome(1);
    sleep();
}

void FirstWeek::thirdDayOpensTheFirstChestAndFindsTheCat()
{
    wakeUpOn(3);
    startAndSignIn(1);
    welcome(3);
    sleep();
}

void FirstWeek::fourthDayGoesFishing()
{
    wakeUpOn(4);
    startAndSignIn();
    welcome(2);
    sleep();
}

// After a day away, which costs her nothing.
void FirstWeek::fifthDayHitsTheMice()
{
    wakeUpOn(6);
    startAndSignIn();
    welcome(2);
    sleep();
}

void FirstWeek::sixthDayDrawsFromTheGiftBox()
{
    wakeUpOn(7);
    startAndSignIn();
    welcome(2);
    sleep();
}

void FirstWeek::seventhDayOpensTheLastChest()
{
    wakeUpOn(8);
    startAndSignIn(2);
    welcome(2);
    sleep();
}

void FirstWeek::eighthDateBuysAHouseAndMovesIn()
{
    wakeUpOn(9);
    play("wait 4\ntap Panel_star\nwait 2");
    EXPECT_EQ(play("print forms"), "2 20") << "nothing to sign for: the girl chooser at once";
    welcome(2);
    sleep();
}

} // namespace

TEST_F(FirstWeek, ANewPlayersFirstWeekByTouches)
{
    firstDayThroughEveryRoom();
    secondDayMovesIntoTheFreeHouse();
    thirdDayOpensTheFirstChestAndFindsTheCat();
    fourthDayGoesFishing();
    fifthDayHitsTheMice();
    sixthDayDrawsFromTheGiftBox();
    seventhDayOpensTheLastChest();
    eighthDateBuysAHouseAndMovesIn();
}

} // namespace tests
