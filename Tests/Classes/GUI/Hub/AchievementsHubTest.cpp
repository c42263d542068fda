// The hub's side of the achievements: the announcement and the button.
#include "Classes/GUI/Form/Achievement/UIAchievement.h"
#include "Engine/Core/Director.h"
#include "Engine/Widget/AtlasLabel.h"
#include "HubTest.h"

using namespace engine;
using namespace tests;

namespace
{

class AchievementsInTheHub : public HubTest
{
protected:
    // One on this counter is enough to reach achievement 11, the number the tests below look for.
    void SetUp() override { save = {{"TIME_DAY", 1}, {"Achievement9", 1}}; }

    Node* badge() const { return node("Button_cheng")->findChild("Image_dot"); }
};

TEST_F(AchievementsInTheHub, AReachedAchievementIsAnnouncedOnce)
{
    enterHub();
    Form* announcement = UIManager::instance()->findForm(WINDOW_ID_COMPLETE);
    ASSERT_NE(announcement, nullptr);
    EXPECT_EQ(announcement->parent(), hub());
    EXPECT_EQ(announcement->zOrder(), 20);
    // Being announced is stored for each achievement, and this mark is what keeps the next visit
    // silent.
    EXPECT_EQ(player().readAchievementshow(11), 1);

    enterAgain();
    EXPECT_FALSE(isOpen(WINDOW_ID_COMPLETE));
    // After the start tap the hub has other things to show first.
    save["Achievement2"] = 2;
    // A new launch reads the counter just saved. It stands for another achievement than 11, so the
    // silence comes from the start tap and not from the stored mark.
    launch();
    enterAgain(true);
    EXPECT_FALSE(isOpen(WINDOW_ID_COMPLETE));
}

TEST_F(AchievementsInTheHub, TheButtonOpensTheScreenOverTheBarAndAClaimClearsTheBadge)
{
    // Marked as announced already, so that no announcement stands over the hub when the button is
    // tapped.
    save["Achievement_show11"] = 1;
    enterHub();
    ASSERT_TRUE(badge()->isVisible());
    EXPECT_EQ(badge()->findChild<AtlasLabel>("AtlasLabel_sum")->text(), "1");

    tap("Button_cheng");
    game->wait(1);
    Form* screen = UIManager::instance()->findForm(WINDOW_ID_ACHIEVEMENT);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->parent(), director().runningScene());
    EXPECT_EQ(screen->zOrder(), 1);
    // A second tap on the button, through the screen, opens no other.
    tap("Button_cheng");
    EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_ACHIEVEMENT), screen);

    // An entry in the list is named by its achievement's number.
    const Node* claim = screen->getRootNode()->findBelow("ScrollView_cheng")->findBelow("11");
    game->tap(claim->worldBox().center());
    game->wait(5);
    game->tap(screen->getRootNode()->findChild("Image_close")->worldBox().center());
    game->step();
    EXPECT_FALSE(isOpen(WINDOW_ID_ACHIEVEMENT));
    EXPECT_FALSE(badge()->isVisible());
    // The reward must have reached the save as well as the running count.
    EXPECT_EQ(player().getCurrGold(), savedInt("TotalGoldSum"));
}

} // namespace
