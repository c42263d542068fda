// What is won while the hub shows: coins that fly to the counter, and items that fly to their rooms.
#include "Classes/GUI/Form/Hud/MenuControl.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Image.h"
#include "HubTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

constexpr int maskTag = 333;
constexpr int counterTag = 90000;
constexpr int itemTag = 5000;
constexpr int glowTag = 6000;
constexpr int boxTag = 90000;

class RewardShowers : public HubTest
{
protected:
    void SetUp() override
    {
        save["TotalGoldSum"] = 500;
        enterHub();
        game->host().answer("canPlayVideo", true);
    }

    bool masked() const { return hub()->findByTag<Node>(maskTag) != nullptr; }
    std::string counted() const
    {
        Node* counter = hub()->findByTag<Node>(counterTag);
        auto* label = counter ? counter->findBelow<AtlasLabel>("AtlasLabel_count") : nullptr;
        return label && label->isShown() ? label->text() : "";
    }
    std::string hudShows() const
    {
        return hub()->getMenuControl()->findBelow<AtlasLabel>("AtlasLabel_value")->text();
    }

    /// Waits through a shower, noting each new count that its counter shows. Halfway, nothing is stored yet
    /// while the HUD already counts ahead.
    std::vector<std::string> countsUntilOver(int before)
    {
        std::vector<std::string> counts;
        bool checkedHalfway = false;
        for (int frame = 0; frame < 6 * 60 && masked(); ++frame)
        {
            game->step();
            if (const std::string now = counted(); !now.empty() && (counts.empty() || counts.back() != now))
                counts.push_back(now);
            if (frame == 2 * 60)
            {
                EXPECT_EQ(player().getCurrGold(), before);
                EXPECT_EQ(savedInt("TotalGoldSum"), before);
                EXPECT_GT(std::stoi(hudShows()), before);
                checkedHalfway = true;
            }
        }
        EXPECT_TRUE(checkedHalfway);
        return counts;
    }
};

} // namespace

// Coins land on the counter one by one, the HUD runs ahead, and the coins are stored when the last has
// landed.
TEST_F(RewardShowers, CoinsAreCountedAsTheyLandAndAddedAtTheEnd)
{
    const struct
    {
        int amount;
        int firstCount;
    } cases[] = {{100, 71}, {12, 1}, {30, 1}};
    for (const auto& [amount, firstCount] : cases)
    {
        SCOPED_TRACE(amount);
        const int before = player().getCurrGold();
        notifications().post("Glob_lucky", amount);
        EXPECT_TRUE(masked());
        std::vector<std::string> expected;
        for (int count = firstCount; count <= amount; ++count)
            expected.push_back(std::to_string(count));
        EXPECT_EQ(countsUntilOver(before), expected);
        EXPECT_FALSE(masked());
        EXPECT_EQ(hub()->findByTag<Node>(counterTag), nullptr);
        EXPECT_EQ(player().getCurrGold(), before + amount);
        EXPECT_EQ(savedInt("TotalGoldSum"), before + amount);
        EXPECT_EQ(hudShows(), std::to_string(before + amount));
        EXPECT_EQ(store().getInt("Daoju_fan"), 1);
    }
}

// A shower of nothing still ends, and lets the hub be touched again.
TEST_F(RewardShowers, NothingToPayEndsAtOnce)
{
    for (const int amount : {0, -5})
    {
        store().setInt("Daoju_fan", 0);
        notifications().post("Glob_lucky", amount);
        game->step(2);
        EXPECT_FALSE(masked()) << amount;
        EXPECT_EQ(store().getInt("Daoju_fan"), 1);
        EXPECT_EQ(player().getCurrGold(), 500);
    }
}

// After coins that a mini-game or the store's video won, the store opens; after a gift box's, the box goes,
// the next gift video is offered and the hub looks for a box again.
TEST_F(RewardShowers, TheEndDependsOnWhatWonTheCoins)
{
    player().setimNotification(ERewardSource_Store);
    notifications().post("Glob_lucky", 20);
    game->wait(5);
    Form* storeForm = UIManager::instance()->findForm(WINDOW_ID_STORE);
    ASSERT_NE(storeForm, nullptr);
    EXPECT_EQ(storeForm->parent(), director().runningScene());
    EXPECT_EQ(storeForm->zOrder(), 5);
    storeForm->removeFromParent();

    notifications().post("BAOXIANG", 20);
    game->wait(6.5);
    ASSERT_NE(hub()->getRootNode()->findByTag<Node>(boxTag), nullptr);
    player().setimNotification(ERewardSource_GiftBox);
    notifications().post("Glob_lucky", 20);
    game->wait(5);
    EXPECT_EQ(hub()->getRootNode()->findByTag<Node>(boxTag), nullptr);
    Form* offer = UIManager::instance()->findForm(WINDOW_ID_VIDEO);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->parent(), hub());
    // While the offer stands no box drops; as soon as it has gone, one does.
    game->wait(6);
    EXPECT_EQ(hub()->getRootNode()->findByTag<Node>(boxTag), nullptr);
    offer->removeFromParent();
    game->wait(5.1);
    EXPECT_NE(hub()->getRootNode()->findByTag<Node>(boxTag), nullptr);
}

// The coins are owed from the start: leaving the hub pays them at once, a kill at the next launch, and never
// twice.
TEST_F(RewardShowers, LeavingOrAKillInTheMiddleLosesNothing)
{
    notifications().post("Glob_lucky", 100);
    game->wait(2);
    SceneManager::instance()->onStatusChanged(ESceneID_Home);
    game->wait(1);
    EXPECT_EQ(player().getCurrGold(), 600);
    EXPECT_EQ(savedInt("TotalGoldSum"), 600);

    enterAgain();
    notifications().post("Glob_lucky", 100);
    game->wait(2);
    kill();
    enterHub();
    EXPECT_EQ(player().getCurrGold(), 700);
    game->wait(6);
    EXPECT_EQ(player().getCurrGold(), 700);
}

// The won item glows in the middle, then flies into the room where it is used and fades; the mask goes after
// four seconds.
TEST_F(RewardShowers, AnItemFliesIntoItsRoom)
{
    listenTo({"REMOVE_LUCKY"});
    constexpr int dressUpItem = 115;
    ASSERT_EQ(player().getItemSubMenuList()->getItemSubMenuByID(dressUpItem)->getRoom(), 2);
    store().setInt("Daoju_fan", 0);
    notifications().post("Daoju_lucky", dressUpItem);
    EXPECT_THAT(takeHeard(), ElementsAre("REMOVE_LUCKY"));
    EXPECT_TRUE(masked());
    auto* item = hub()->findByTag<Image>(itemTag);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->picture().texture(), loadTexture(*player().getIconResByID(dressUpItem)));
    EXPECT_EQ(item->scale(), Vec2(2, 2));
    EXPECT_NE(item->findByTag<Node>(glowTag), nullptr);

    game->wait(2.1);
    EXPECT_EQ(item->findByTag<Node>(glowTag), nullptr);
    game->wait(1.0);
    const Vec2 room = node("im_2")->worldPosition();
    EXPECT_NEAR(item->worldPosition().x, room.x, 1);
    EXPECT_NEAR(item->worldPosition().y, room.y, 1);
    EXPECT_TRUE(masked());
    game->wait(1.0);
    EXPECT_FALSE(masked());
    EXPECT_EQ(hub()->findByTag<Node>(itemTag), nullptr);
    EXPECT_EQ(store().getInt("Daoju_fan"), 1);
    EXPECT_FALSE(isOpen(WINDOW_ID_VIDEO));
}

// After a gift box's item the next gift video is offered, and the box is looked for once, five seconds later.
TEST_F(RewardShowers, AfterAGiftItemTheBoxIsLookedForOnce)
{
    player().setimNotification(ERewardSource_GiftBox);
    notifications().post("Daoju_lucky", 185);
    game->wait(4.1);
    Form* offer = UIManager::instance()->findForm(WINDOW_ID_VIDEO);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->parent(), director().runningScene());
    offer->removeFromParent();
    game->wait(5.1);
    EXPECT_NE(hub()->getRootNode()->findByTag<Node>(boxTag), nullptr);

    // While the offer stands at the one look, no box comes until the search is started again.
    notifications().post("SELECTBAO");
    notifications().post("Daoju_lucky", 185);
    game->wait(4.1);
    ASSERT_TRUE(isOpen(WINDOW_ID_VIDEO));
    game->wait(5.1);
    UIManager::instance()->findForm(WINDOW_ID_VIDEO)->removeFromParent();
    game->wait(11);
    EXPECT_EQ(hub()->getRootNode()->findByTag<Node>(boxTag), nullptr);
}
