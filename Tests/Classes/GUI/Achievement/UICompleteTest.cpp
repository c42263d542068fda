/*
 * Checks the announcement that tells the player of reached achievements. The factory opens it, and
 * opening marks as announced each achievement that is reached but not yet claimed. It can be left
 * in two ways: its picture leads to the achievements screen at once, while its button shrinks it
 * away first and then notifies the house chooser.
 */
#include "Classes/GUI/Form/Achievement/UIComplete.h"

#include "AchievementTest.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/GUI/UIManager.h"
#include "Engine/Core/Director.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

class Announcement : public AchievementTest
{
protected:
    // The factory gives nullptr while an announcement is open, so a test calls this once.
    UIComplete* openAnnouncement()
    {
        announcement = open(UIFactory::instance()->showCompleteForm());
        return announcement;
    }

    Form* achievements() const { return UIManager::instance()->findForm(WINDOW_ID_ACHIEVEMENT); }
    bool isOpen() const { return UIManager::instance()->findForm(WINDOW_ID_COMPLETE) != nullptr; }

    UIComplete* announcement = nullptr;
};

TEST_F(Announcement, MarksEveryReachedAchievementThatWaitsAsAnnounced)
{
    // Photos reach 11 and 17, of which 11 is claimed; the spa reaches 8; day 2 reaches none of 12 and 13.
    save = {{"Achievement9", 5}, {"Achievement2", 2}, {"Achievement_stute11", 1}};
    launchPlayer();
    openAnnouncement();
    shoot("achievement_reached");
    // The marks read as 1 or 0, and the claimed 11 must stay at 0.
    for (int id = 1; id <= 22; ++id)
        EXPECT_EQ(player().readAchievementshow(id), id == 8 || id == 17) << id;
    // One at a time.
    EXPECT_EQ(UIFactory::instance()->showCompleteForm(), nullptr);
}

TEST_F(Announcement, ThePictureOpensTheAchievementsAndTheAnnouncementGoesAtOnce)
{
    save = {{"Achievement2", 2}};
    launchPlayer();
    openAnnouncement();
    listenTo({"ENotify_Reopenhouseselect"});
    tap(announcement->getRootNode()->findChild("Image_1"));
    ASSERT_NE(achievements(), nullptr);
    EXPECT_EQ(achievements()->parent(), director().runningScene());
    EXPECT_EQ(achievements()->zOrder(), 20);
    EXPECT_FALSE(isOpen());
    // Longer than the shrinking takes, so a late message to the house chooser would be heard.
    game->wait(1.5);
    EXPECT_THAT(takeHeard(), IsEmpty());
}

TEST_F(Announcement, TheCloseButtonShrinksItAwayAndThenTellsTheHouseChooser)
{
    save = {{"Achievement2", 2}};
    launchPlayer();
    openAnnouncement();
    listenTo({"ENotify_Reopenhouseselect"});
    tap(announcement->getRootNode()->findChild("Button_1"));
    // The second tap must not restart the shrinking or cause a second message.
    tap(announcement->getRootNode()->findChild("Button_1"));
    // At this point it is visibly smaller but still open; the message comes only with its removal.
    game->wait(0.8);
    EXPECT_TRUE(isOpen());
    EXPECT_LT(announcement->scale().x, 0.8);
    game->wait(0.3);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(achievements(), nullptr);
    EXPECT_THAT(takeHeard(), ElementsAre("ENotify_Reopenhouseselect"));
}

} // namespace
