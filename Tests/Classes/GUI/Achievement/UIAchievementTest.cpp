/*
 * Drives the achievements screen as a player would and checks its rows, its payouts and the ways
 * to leave it. A test fills the save, launches, opens the screen and then taps or posts a message;
 * the result is read from the widgets, the store and the notifications heard. The longest path is
 * a claim: the row is marked and the reward promised at once, coins then fly for some seconds
 * behind a mask that takes the touches, and only at the end is the gold credited. The save must be
 * complete before the launch, since the screen shows what the launched player holds.
 */
#include "AchievementTest.h"
#include "Classes/GUI/Form/Common/CoinShower.h"
#include "Classes/GUI/Form/Store/StoreForm.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/LoadingBar.h"

#include <cmath>
#include <fstream>
#include <sstream>

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

class Achievements : public AchievementTest
{
protected:
    std::string shownText(Node* root, std::string_view name) const
    {
        return root->findChild<AtlasLabel>(name)->text();
    }
    bool shown(Node* root, std::string_view name) const { return root->findChild(name)->isVisible(); }

    /// Launches the game on a configuration in which one number of a record is another.
    void changeRecord(int id, const std::string& field, int value)
    {
        std::ifstream file(std::string(LUMI_ASSETS) + "/res/Config/Achievement.json");
        std::stringstream read;
        read << file.rdbuf();
        std::string text = read.str();
        // The comma belongs to the search, so that 8 finds only 8 and not a longer number that
        // begins with it.
        const size_t record = text.find("\"Sorting\": " + std::to_string(id) + ",");
        ASSERT_NE(record, std::string::npos);
        // The record's fields stand on both sides of its number.
        const size_t start = text.rfind('{', record);
        const size_t key = text.find("\"" + field + "\": ", start);
        ASSERT_NE(key, std::string::npos);
        // The 4 covers the two quotes, the colon and the space. For "Reward" the number begins 6 +
        // 4 = 10 characters after the opening quote, and it ends before the next comma.
        const size_t number = key + field.size() + 4;
        text.replace(number, text.find(',', number) - number, std::to_string(value));
        replaceAsset("res/Config/Achievement.json", text);
    }
};

constexpr const char* claimable = UIAchievement::claimablePicture;
constexpr const char* inProgress = UIAchievement::inProgressPicture;
constexpr const char* claimed = UIAchievement::claimedPicture;

TEST_F(Achievements, OrdersTheRowsByStateAndShowsEachStateOnItsButton)
{
    struct Case
    {
        const char* what;
        StoredValues stored;
        std::vector<int> order;
    };
    // Claimable rows come first, then those in progress, then the claimed ones, and within each
    // group the IDs rise. In the second case 8 and 17 can be claimed and lead, while the claimed
    // 11 goes to the end. In the third only 21 has no claimed mark, so it stands before 8.
    const std::vector<Case> cases{
        {"nothing reached", {}, {8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22}},
        // Five photos reach 11 and 17, of which 11 is claimed; the spa once reaches 8.
        {"some reached, one claimed",
         {{"Achievement9", 5}, {"Achievement2", 2}, {"Achievement_stute11", 1}},
         {8, 17, 9, 10, 12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 11}},
        {"all claimed but the photo star",
         {{"Achievement1", 8},        {"Achievement2", 2},        {"Achievement3", 2},
          {"Achievement4", 2},        {"Achievement6", 20},       {"Achievement7", 20},
          {"Achievement8", 20},       {"Achievement9", 50},       {"Achievement_stute8", 1},
          {"Achievement_stute9", 1},  {"Achievement_stute10", 1}, {"Achievement_stute11", 1},
          {"Achievement_stute12", 1}, {"Achievement_stute13", 1}, {"Achievement_stute14", 1},
          {"Achievement_stute15", 1}, {"Achievement_stute16", 1}, {"Achievement_stute17", 1},
          {"Achievement_stute18", 1}, {"Achievement_stute19", 1}, {"Achievement_stute20", 1},
          {"Achievement_stute22", 1}},
         {21, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 22}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        save = test.stored;
        launchPlayer();
        openScreen();
        EXPECT_EQ(screen->displayOrder(), test.order);

        // Compared again after all the touches below, to show that none of them paid anything.
        const int goldBefore = player().getCurrGold();
        for (int position = 0; position < int(test.order.size()); ++position)
        {
            const int id = test.order[position];
            const UIAchievement::State state = *UIAchievement::stateOf(id);
            const char* picture = state == UIAchievement::State::Claimable ? claimable
                                  : state == UIAchievement::State::Claimed ? claimed
                                                                           : inProgress;
            EXPECT_TRUE(buttonShows(id, picture)) << id;
            // The tag is the row's place in the list and not its ID, which the button carries as
            // its name.
            EXPECT_EQ(button(id)->tag(), position);
            // The top rows' pictures tell the goal whole; further down the number needed stands beside them.
            EXPECT_EQ(shown(row(id), "atl_num"), position >= UIAchievement::rowsWithoutNumber) << id;
            EXPECT_EQ(shown(row(id), "message_1"), position >= UIAchievement::rowsWithoutNumber) << id;
            // The rows are stacked from the top in their order.
            if (position > 0)
            {
                EXPECT_LT(row(id)->position().y, row(test.order[position - 1])->position().y);
            }
        }
        // Only a claimable row's button acts: neither a touch on the top row nor a release on any other.
        if (UIAchievement::stateOf(test.order.front()) != UIAchievement::State::Claimable)
            tap(button(test.order.front()));
        for (const int id : test.order)
        {
            // The listener is called directly, so a row need not be scrolled into view to be
            // tried.
            if (UIAchievement::stateOf(id) != UIAchievement::State::Claimable)
                screen->onItemTouchListener(*button(id), TouchPhase::Ended);
        }
        game->wait(0.2);
        EXPECT_EQ(screen->findByTag(UIAchievement::maskTag), nullptr);
        EXPECT_EQ(player().getCurrGold(), goldBefore);
        // The next case launches and opens the screen anew, so this one must not stay behind.
        screen->removeFromParent();
    }
}

TEST_F(Achievements, ARowShowsItsProgressRequirementAndReward)
{
    // Photo star wants 20 (7 is 35 %), cover star 50; the spa's five visits are well beyond.
    save = {{"Achievement9", 7}, {"Achievement6", 9}};
    launchPlayer();
    openScreen();
    struct Case
    {
        int id;
        const char* percent;
        float bar;
        const char* requirement;
        const char* reward;
    };
    // The percentage is the count against the requirement: 7 of 20 is 35, 7 of 50 is 14 and 9 of
    // 20 is 45. Achievement 14 needs 5 and is past it, and its bar stops at 100.
    for (const Case& test : std::vector<Case>{{21, "35", 35, "20", "500"},
                                              {22, "14", 14, "50", "1000"},
                                              {14, "100", 100, "5", "250"},
                                              {18, "45", 45, "20", "800"}})
    {
        SCOPED_TRACE(test.id);
        Node* line = row(test.id);
        EXPECT_EQ(shownText(line, "AtlasLabel_bai"), test.percent);
        EXPECT_FLOAT_EQ(line->findChild<LoadingBar>("LoadingBar_1")->percent(), test.bar);
        EXPECT_EQ(shownText(line, "atl_num"), test.requirement);
        EXPECT_EQ(shownText(line, "AtlasLabel_1"), test.reward);
        const AchievementData* record = player().getAchieveDateList()->getAchievementDataByID(test.id);
        EXPECT_EQ(line->findChild<Image>("Image_icon")->picture().texture(), loadTexture(record->getIcon()));
        EXPECT_EQ(line->findChild<Image>("message_0")->picture().texture(),
                  loadTexture(record->getacimage()));
    }
}

TEST_F(Achievements, AClaimPaysOnceAtTheEndOfItsShowerAndSortsTheRowLast)
{
    // The reward is 100, so the total must go from 40 to 140, and the two numbers tell the coin
    // display apart from the counter, which ends at 100.
    save = {{"Achievement2", 2}, {"TotalGoldSum", 40}};
    launchPlayer();
    openScreen();
    ASSERT_EQ(screen->displayOrder().front(), 8);
    // Looked up again on each call, so that a check reads the label on the screen at that moment.
    const auto counter = [this] { return screen->findBelow<AtlasLabel>("AtlasLabel_count"); };

    // A double tap: the first claims and its mask takes the second.
    tap(button(8));
    tap(button(8));
    EXPECT_TRUE(buttonShows(8, claimed));
    // The claimed mark and the debt are stored before the first coin lands. If the game is killed
    // during the shower, the row cannot be claimed again and the next launch pays what is owed.
    EXPECT_EQ(savedInt("Achievement_stute8"), 1);
    EXPECT_EQ(savedInt("Daoju_fan"), 0);
    EXPECT_EQ(savedInt("OwedGold"), 100);
    EXPECT_NE(screen->findByTag(UIAchievement::maskTag), nullptr);

    // The coins burst from the middle of the screen to both sides of it, never straight up.
    game->wait(0.3);
    const CoinShower* shower = nullptr;
    for (const Ptr<Node>& child : screen->children())
        if (const auto* each = dynamic_cast<const CoinShower*>(child.get()))
            shower = each;
    ASSERT_NE(shower, nullptr);
    ASSERT_EQ(shower->children().size(), 30u);
    const float middle = director().windowSize().width / 2;
    int left = 0;
    for (int coin = 0; coin < 30; ++coin)
    {
        // The coins carry consecutive tags from 456 on, so finding each of the thirty proves that
        // none is missing or doubled.
        const Node* picture = shower->findByTag(456 + coin);
        ASSERT_NE(picture, nullptr);
        const float sideways = picture->worldPosition().x - middle;
        // Each coin lands 50 to 150 to the left or right of the middle; the extra half allows for
        // rounding.
        EXPECT_GE(std::abs(sideways), 49.5f);
        EXPECT_LE(std::abs(sideways), 150.5f);
        // The comparison adds 1 for a coin on the left. The side differs from coin to coin, so the
        // test asks only that both sides get some.
        left += sideways < 0;
    }
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 30);

    // The counter and the display run ahead; the coins are the player's only once the last has landed.
    game->wait(1.2);
    shoot("achievements_claim");
    EXPECT_EQ(player().getCurrGold(), 40);
    ASSERT_NE(counter(), nullptr);
    EXPECT_GT(std::stoi(counter()->text()), 70);
    // Thirty coins a tenth of a second apart, the last landing a little under four seconds after the claim.
    game->wait(2.4);
    EXPECT_EQ(player().getCurrGold(), 140);
    EXPECT_EQ(savedInt("TotalGoldSum"), 140);
    EXPECT_EQ(savedInt("OwedGold"), 0);
    EXPECT_EQ(counter()->text(), "100");
    EXPECT_EQ(screen->getRootNode()->findBelow<AtlasLabel>("AtlasLabel_value")->text(), "140");
    // Touches stay blocked a moment after the credit.
    EXPECT_NE(screen->findByTag(UIAchievement::maskTag), nullptr);
    game->wait(0.6);
    EXPECT_EQ(screen->findByTag(UIAchievement::maskTag), nullptr);
    // This count was still 0 right after the tap: it rises when the payout is over, not when the
    // claim is made.
    EXPECT_EQ(savedInt("Daoju_fan"), 1);

    // The row keeps its place until the screen is opened again, and pays nothing more.
    tap(button(8));
    // Longer than a whole shower, so a second payout would have shown up in the total by now.
    game->wait(4);
    EXPECT_EQ(player().getCurrGold(), 140);
    EXPECT_EQ(screen->displayOrder().front(), 8);
    screen->removeFromParent();
    openScreen();
    EXPECT_EQ(screen->displayOrder().back(), 8);
    EXPECT_TRUE(buttonShows(8, claimed));
}

TEST_F(Achievements, LeavingInTheMiddleOfAPayoutPaysItAllAndTellsTheBarTheNewTotal)
{
    // The launch makes this day 3, which achievement 12 needs, and its reward is 200: 10 + 200 =
    // 210.
    save = {{"TIME_DAY", 2}, {"TotalGoldSum", 10}};
    launchPlayer();
    // Cleared first, so that the flag found set at the end can only come from opening the screen.
    player().setAchieveis(false);
    openScreen();
    tap(button(12));
    game->wait(1);
    // Listening starts after the claim, so that only the messages of the closing are collected.
    // The total must already hold the whole reward when it is sent, although most of the coins are
    // still in the air.
    listenTo({"TOTAL_GLOB", "UPDATE_TIP"});
    notifications().post("REMOVE_UIAchievement");
    EXPECT_THAT(takeHeard(), ElementsAre("TOTAL_GLOB(210)", "UPDATE_TIP"));
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_ACHIEVEMENT), nullptr);
    EXPECT_EQ(savedInt("TotalGoldSum"), 210);
    EXPECT_EQ(savedInt("Daoju_fan"), 1);
    // Told to close, the screen leaves the open flag to whoever told it.
    EXPECT_TRUE(player().getAchieveis());
}

TEST_F(Achievements, TheClosePictureTellsTheBarAndTheBadge)
{
    save = {{"TotalGoldSum", 321}};
    launchPlayer();
    openScreen();
    EXPECT_TRUE(player().getAchieveis());
    listenTo({"TOTAL_GLOB", "UPDATE_TIP"});
    tap(screen->getRootNode()->findChild("Image_close"));
    EXPECT_THAT(takeHeard(), ElementsAre("TOTAL_GLOB(321)", "UPDATE_TIP"));
    // Closed by its own picture, the screen clears the open flag itself, unlike when a message
    // tells it to close.
    EXPECT_FALSE(player().getAchieveis());
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_ACHIEVEMENT), nullptr);
}

TEST_F(Achievements, TheCoinDisplayStopsAtFiveNinesWithAPlus)
{
    launchPlayer();
    openScreen();
    Node* purse = screen->getRootNode()->findChild("Image_gold_bg");
    // 99999 is the last total shown exactly. One coin more keeps the same digits and only adds the
    // plus.
    for (const auto& [coins, text, plus] : std::vector<std::tuple<int, const char*, bool>>{
             {0, "0", false}, {99999, "99999", false}, {100000, "99999", true}, {2000000, "99999", true}})
    {
        screen->setTotalSum(coins);
        EXPECT_EQ(purse->findChild<AtlasLabel>("AtlasLabel_value")->text(), text) << coins;
        EXPECT_EQ(purse->findChild("Image_plus")->isVisible(), plus) << coins;
    }
}

TEST_F(Achievements, TheCoinDisplayOpensTheStoreOnTheCurrentScene)
{
    launchPlayer();
    openScreen();
    tap(screen->getRootNode()->findBelow("Image_game"));
    Form* store = UIManager::instance()->findForm(WINDOW_ID_STORE);
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->parent(), SceneManager::instance()->getCurrScene());
    EXPECT_EQ(store->zOrder(), 100);
    // While it is open, another tap opens no second one.
    const std::vector<int> open = UIManager::instance()->openIds();
    tap(screen->getRootNode()->findBelow("Image_game"));
    EXPECT_EQ(UIManager::instance()->openIds(), open);
}

TEST_F(Achievements, ARewardOfNothingEndsTheClaimAtOnce)
{
    // With no coins to fly there is no shower whose end could finish the claim, so the mask must
    // be gone and the count raised directly after the tap. The claim itself is still stored.
    changeRecord(8, "Reward", 0);
    save = {{"Achievement2", 2}, {"TotalGoldSum", 5}};
    launchPlayer();
    openScreen();
    tap(button(8));
    EXPECT_EQ(screen->findByTag(UIAchievement::maskTag), nullptr);
    EXPECT_EQ(savedInt("Daoju_fan"), 1);
    EXPECT_EQ(savedInt("Achievement_stute8"), 1);
    game->wait(3);
    EXPECT_EQ(player().getCurrGold(), 5);
}

TEST_F(Achievements, AnAchievementWithoutARecordIsLeftOutWithAnError)
{
    // Renumbering the record leaves 15 without one. The other 14 rows must still be built, and the
    // new number 99 gets no row of its own.
    changeRecord(15, "Sorting", 99);
    launchPlayer();
    openScreen();
    EXPECT_THAT(errors.take(), ElementsAre(HasSubstr("achievement 15 has no record")));
    EXPECT_EQ(screen->displayOrder().size(), 14u);
    EXPECT_EQ(list()->findBelow("15"), nullptr);
}

} // namespace
