#include "CareSupport.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Lucky/LuckyRules.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/SceneManager.h"
#include "Classes/StoredKeys.h"
#include "Engine/Storage/SaveFile.h"
#include "GiftBoxSupport.h"
#include "Tests/GameSupport/MiniGamePlayers.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Robot/Script/Robot.h"
#include "Tools/Robot/Script/Sight.h"

#include <gmock/gmock.h>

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
constexpr int firstAchievement = 8;
constexpr int lastAchievement = 22;
constexpr int spaAchievement = 8;
constexpr int achievementCoins = 100;
constexpr int miniGameWinCoins = 100;
// The mini-games' cells in their list.
constexpr int hitTheMouseCell = 1;
constexpr int findTheCatCell = 2;
constexpr int fishingCell = 3;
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

// The day of the month of a moment, in local time; 0 for none.
int localDayOf(int moment)
{
    if (moment == 0)
        return 0;
    const std::time_t time = moment;
    std::tm fields{};
    localtime_r(&time, &fields);
    return fields.tm_mday;
}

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
    // The day of March of the last sign-in.
    int lastSignIn = 0;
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
        today = day;
        ++launches;
        robot.emplace(RobotOptions{
            .setting = {.assets = LUMI_ASSETS, .date = parseDate(fmt::format("2027-03-{:02}T10:00", day))},
            .save = folder / "save",
            .pictures = folder / "photos"});
    }

    std::string play(const std::string& script) { return robot->play(script); }
    HeadlessEngine& game() { return robot->game(); }
    int coins() { return std::stoi(play("print coins")); }

    // The title's start tap; the calendar, where today's reward is signed for, and the chest of `chest`
    // opened. Each is tapped twice, as children do, and pays once.
    void startAndSignIn(int chest = 0)
    {
        play("wait 4\ntap Panel_star\nwait 2");
        ASSERT_EQ(play("print forms"), "2 23") << "the calendar opens on its own";
        play("tap Button_get\ntap Button_get\nwait 1");
        ASSERT_TRUE(isOpen(WINDOW_ID_CONGRATULATION)) << "today's reward shows";
        play("wait 5");
        earned.items.insert(signInRewards[size_t(earned.signedDays)]);
        ++earned.signedDays;
        earned.lastSignIn = today;
        if (chest)
        {
            play(fmt::format("tap Image_gold{0}\ntap Image_gold{0}\nwait 6", chest));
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

    // Goes into a room by a tap on the house or on the HUD.
    void enter(const std::string& button, EGameRoom kind)
    {
        play("tap " + button + "\nwait " + (kind == EGameRoom_Spa ? "5" : "1.5"));
        ASSERT_NE(room(), nullptr);
        ASSERT_EQ(player().getCurrRoomType(), kind);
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
        play("wait 1.5");
        EXPECT_NO_THROW(findInSight("Img_Success_Title"));
        play("tap Button_Quit\nwait 8");
        ASSERT_EQ(SceneManager::instance()->getCurrSceneID(), hubScene);
        earned.coins += miniGameWinCoins;
        EXPECT_EQ(coins(), earned.coins);
    }

    // Ends the day as a kill does, and weighs the save that it leaves against what was earned.
    void sleep()
    {
        robot.reset();
        EXPECT_THAT(errors.take(), IsEmpty()) << "on " << today;
        const std::unique_ptr<SaveFile> file = SaveFile::open(folder / "save");
        ASSERT_NE(file, nullptr);
        const StoredValues saved = file->read();
        const auto integer = [&](std::string_view key) {
            const auto found = saved.find(std::string(key));
            return found == saved.end() ? 0 : std::get<int>(found->second);
        };
        const auto flag = [&](std::string_view key) {
            const auto found = saved.find(std::string(key));
            return found != saved.end() && std::get<bool>(found->second);
        };
        SCOPED_TRACE(fmt::format("the save of March {}", today));

        EXPECT_EQ(integer(keys::gold), earned.coins);
        EXPECT_EQ(integer(keys::owedGold), 0);
        EXPECT_EQ(integer(keys::daysCounted), launches);
        EXPECT_EQ(integer(keys::signInDays), earned.signedDays);
        EXPECT_EQ(localDayOf(integer(keys::signInDate)), earned.lastSignIn);
        for (const int chest : {1, 2})
            EXPECT_EQ(flag(keys::signInChestTaken(chest)), earned.chests.contains(chest))
                << "chest " << chest;
        std::vector<int> items{freeHouse, boughtHouse, firstDrawsItem};
        items.insert(items.end(), signInRewards.begin(), signInRewards.end());
        for (const int item : items)
            EXPECT_EQ(flag(keys::ownedEntry(item)), earned.items.contains(item)) << "item " << item;
        EXPECT_EQ(flag(keys::freeHouseGranted), earned.items.contains(freeHouse));
        EXPECT_FALSE(flag(keys::newHouseDue));
        for (int achievement = firstAchievement; achievement <= lastAchievement; ++achievement)
            EXPECT_EQ(integer(keys::achievementClaimed(achievement)),
                      earned.claimedAchievements.contains(achievement))
                << "achievement " << achievement;
        EXPECT_EQ(integer(keys::house), earned.house);
        for (const std::string_view room : {keys::makeupOpen, keys::dressOpen, keys::cameraOpen})
            EXPECT_EQ(flag(room), earned.allRoomsOpen) << room;
    }

public:
    void firstDayThroughEveryRoom();
    void secondDayMovesIntoTheFreeHouse();
    void thirdDayOpensTheFirstChestAndFindsTheCat();
    void fourthDayGoesFishing();
    void fifthDayHitsTheMice();
    void sixthDayDrawsFromTheGiftBox();
    void seventhDayOpensTheLastChest();
    void eighthDateBuysAHouseAndMovesIn();

protected:
    // Before the game, to hear what it logs from its launch to after its kill.
    robot::ErrorLog errors;
    const TempFolder folder;
    std::optional<Robot> robot;
    int today = 0;
    int launches = 0;
    Earned earned;
    // The prize of the first card of the first lucky draw, as the configuration gives it.
    int firstDrawsItem = 0;
};

// The first launch: her first sign-in, then the spa, the make-up room and the dress-up room, each opened by
// the one before and paying at its result, and a photo in the studio. Back in the hub the free house is hers,
// and her first achievement is announced and claimed.
void FirstWeek::firstDayThroughEveryRoom()
{
    wakeUpOn(1);
    EXPECT_EQ(coins(), startingCoins);
    firstDrawsItem = LuckyRules::prizeItem(1);
    startAndSignIn();
    welcome(2);

    enter("Image_spa", EGameRoom_Spa);
    care(spaWash);
    finishFrom(spaLastPage);
    ASSERT_TRUE(player().getisUnlockMakeup());

    enter("Button_tomakeup", EGameRoom_Makeup);
    care(lipstick);
    finishFrom(makeupLastPage);
    ASSERT_TRUE(player().getisUnlockDress());

    enter("Button_todress", EGameRoom_Dress);
    ASSERT_TRUE(room()->getSubMenuPanel()->isShown());
    pick(game(), freeTop);
    finishFrom(room()->getCurrentPage());
    ASSERT_TRUE(player().getisUnlockCamera());
    earned.allRoomsOpen = true;

    enter("Button_tocamera", EGameRoom_Camera);
    play("tap Button_danfan\nwait 1\ntap Button_paizhao\nwait 1.5");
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

// Her own houses are picked from the chooser like any other.
void FirstWeek::secondDayMovesIntoTheFreeHouse()
{
    wakeUpOn(2);
    startAndSignIn();
    welcome(1);
    EXPECT_EQ(play("tap Button_houselevel\nwait 1\nprint forms"), "2 12");
    EXPECT_EQ(play(fmt::format("tap @{}\nwait 1\nprint forms", freeHouse)), "2");
    earned.house = freeHouse;
    play("wait 5");
    sleep();
}

// Three days signed open the first chest; then the cat is found in ten boxes, and lost in the eleventh.
void FirstWeek::thirdDayOpensTheFirstChestAndFindsTheCat()
{
    wakeUpOn(3);
    startAndSignIn(1);
    welcome(3);
    startMiniGame(findTheCatCell);
    CatWatcher watcher(game());
    for (int level = 1; level <= 10; ++level)
    {
        Rig* box = watcher.playLevel(true);
        ASSERT_NE(box, nullptr) << "level " << level;
        EXPECT_EQ(box->currentAnimation(), "open_cat");
    }
    play("wait 1.7");
    ASSERT_NE(watcher.playLevel(false), nullptr);
    play("wait 3.5");
    quitTheWonGame();
    sleep();
}

void FirstWeek::fourthDayGoesFishing()
{
    wakeUpOn(4);
    startAndSignIn();
    welcome(2);
    startMiniGame(fishingCell);
    ASSERT_TRUE(Angler(game()).play(600));
    quitTheWonGame();
    sleep();
}

// After a day away, which costs her nothing.
void FirstWeek::fifthDayHitsTheMice()
{
    wakeUpOn(6);
    startAndSignIn();
    welcome(2);
    startMiniGame(hitTheMouseCell);
    hitTheMice(game(), true);
    quitTheWonGame();
    sleep();
}

// The gift box drops onto the house; tapped, it offers the gift video, which opens the lucky draw. The first
// draw ever holds an item on its first card, which flies into its room and is hers.
void FirstWeek::sixthDayDrawsFromTheGiftBox()
{
    wakeUpOn(7);
    startAndSignIn();
    welcome(2);
    openTheDrawFromTheBox(*robot);
    ASSERT_FALSE(HasFatalFailure());
    const Vec2 firstCard = centerOf(findInSight("Button_1"));
    game().tap(firstCard);
    game().tap(firstCard);
    play("wait 13.2");
    EXPECT_FALSE(isOpen(WINDOW_ID_LUCKY));
    earned.items.insert(firstDrawsItem);
    EXPECT_TRUE(player().GetSubMenuItemStatusByID(firstDrawsItem));
    // The next gift video is offered, and refused.
    ASSERT_TRUE(isOpen(WINDOW_ID_VIDEO));
    play("tap Panel_video_bao/Button_close\nwait 0.5");
    EXPECT_EQ(coins(), earned.coins);
    sleep();
}

// All seven days signed open the last chest.
void FirstWeek::seventhDayOpensTheLastChest()
{
    wakeUpOn(8);
    startAndSignIn(2);
    welcome(2);
    sleep();
}

// With nothing left to sign for, the calendar stays shut. A house is bought with the week's coins, asked
// once however often it is tapped, and then moved into.
void FirstWeek::eighthDateBuysAHouseAndMovesIn()
{
    wakeUpOn(9);
    play("wait 4\ntap Panel_star\nwait 2");
    EXPECT_EQ(play("print forms"), "2 20") << "the girl chooser at once";
    welcome(2);
    // Opened by its button, the calendar has nothing left to give.
    play("tap Button_signin\nwait 1");
    ASSERT_TRUE(isOpen(WINDOW_ID_SIGNIN));
    play("tap Button_get\ntap Image_gold1\ntap Image_gold2\nwait 4\ntap Image_close\nwait 2");
    EXPECT_FALSE(isOpen(WINDOW_ID_SIGNIN));
    EXPECT_EQ(coins(), earned.coins);

    play("tap Button_houselevel\nwait 1\n"
         "down 590 426\nmove 30 426 0.5\nwait 0.2\nup\nwait 0.5");
    EXPECT_EQ(play(fmt::format("tap @{0}\ntap @{0}\nwait 0.6\nprint forms", boughtHouse)), "2 12 18");
    play("tap Button_yes\nwait 0.6");
    earned.coins -= boughtHousePrice;
    earned.items.insert(boughtHouse);
    EXPECT_EQ(coins(), earned.coins);
    EXPECT_EQ(play(fmt::format("wait 3\ntap @{}\nwait 1\nprint forms", boughtHouse)), "2");
    earned.house = boughtHouse;
    play("wait 5");
    sleep();
}

} // namespace

TEST_F(FirstWeek, ANewPlayersFirstWeekByTouches)
{
    // A day that went wrong leaves nothing for the next to build on.
    for (const auto day :
         {&FirstWeek::firstDayThroughEveryRoom, &FirstWeek::secondDayMovesIntoTheFreeHouse,
          &FirstWeek::thirdDayOpensTheFirstChestAndFindsTheCat, &FirstWeek::fourthDayGoesFishing,
          &FirstWeek::fifthDayHitsTheMice, &FirstWeek::sixthDayDrawsFromTheGiftBox,
          &FirstWeek::seventhDayOpensTheLastChest, &FirstWeek::eighthDateBuysAHouseAndMovesIn})
    {
        (this->*day)();
        ASSERT_FALSE(HasFatalFailure()) << "on March " << today;
    }
}

} // namespace tests
