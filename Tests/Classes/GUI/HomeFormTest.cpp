/*
 * Takes the title screen through its buttons, the back key and its music, and checks what reaches
 * the player, the scene manager and the host. Touches go to panels found by name, and the host's
 * calls and the started sounds are gathered in lists that are emptied when taken. A check
 * therefore sees what has come in since the last take, and the order of takes matters. Sending the
 * scene manager to the logo builds the title anew, which takes about three seconds of game time.
 */
#include "Classes/GUI/Form/Home/HomeForm.h"

#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/Form/Setting/SettingForm.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Input/Key.h"
#include "ScreenFixture.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

// Starts each test on a finished title with both lists emptied, so that the calls and sounds of
// the launch do not mix with those of the test.
class TitleScreen : public ScreenFixture
{
protected:
    void SetUp() override
    {
        launchToTitle();
        game->host().takeCalls();
        game->sounds().takeStarted();
    }

    static Node* startPanel() { return shown("Panel_star"); }
};

} // namespace

TEST_F(TitleScreen, StartTakesOneTouchInsideTheButtonAndLeadsToTheHouse)
{
    // The corner of the start button's panel lies outside the round button.
    game->tap(startPanel()->worldBox().origin + Vec2(8, 8));
    // As long as the real start takes below, so that a late reaction to the stray touch would be
    // noticed too.
    game->wait(1);
    EXPECT_FALSE(player().getStaris());
    EXPECT_THAT(game->sounds().takeStarted(), IsEmpty());

    tap("Panel_star");
    EXPECT_TRUE(player().getStaris());
    EXPECT_THAT(game->sounds().takeStarted(), ElementsAre("effect_beginbutton.ogg"));

    // While the button bursts, it takes no second touch.
    tap("Panel_star");
    EXPECT_THAT(game->sounds().takeStarted(), IsEmpty());
    // The scene changes after the burst, not at the touch, so the title is still current here.
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Home);

    game->wait(1);
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Select);
}

TEST_F(TitleScreen, ButtonsHandOverToTheHostsPages)
{
    // The calls must match in number and order: for two of the buttons the event is counted before
    // the page opens.
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"Button_parents", {"showParentsMail"}},
        {"Button_more", {"censusEventTimes(MORE_UM)", "More"}},
        {"Button_coins", {"censusEventTimes(OFFER_UM)", "showOffer"}},
    };
    for (const auto& [button, calls] : cases)
    {
        SCOPED_TRACE(button);
        tap(button);
        EXPECT_THAT(game->host().takeCalls(), ElementsAreArray(calls));
        EXPECT_THAT(game->sounds().takeStarted(), ElementsAre("effect_dianji.ogg"));
    }
}

TEST_F(TitleScreen, RedDotComesBackWhenTheQuietTimeIsOver)
{
    Node* dot = shownBelow(shown("Button_more"), "Image_dot");
    ASSERT_TRUE(dot);

    // Pressed without letting go, because the dot has to vanish at the press and not at the
    // release.
    press("Button_more");
    EXPECT_FALSE(dot->isVisible());
    release();

    // A title built again during the quiet time shows no dot.
    SceneManager::instance()->onStatusChanged(ESceneID_Logo);
    // The logo runs its course and gives way to a new title, whose nodes are new as well. The dot
    // found earlier belongs to the old title, so it is looked up again from here on.
    game->wait(3.1);
    EXPECT_FALSE(shownBelow(shown("Button_more"), "Image_dot"));

    // The title stays up during this wait, so the dots must return by themselves, without another
    // build.
    game->wait(300);
    EXPECT_TRUE(shownBelow(shown("Button_more"), "Image_dot"));
    EXPECT_TRUE(shownBelow(shown("Button_coins"), "Image_dot"));
}

TEST_F(TitleScreen, MiniGameButtonHandsOverToTheMiniGames)
{
    tap("Button_mini");
    EXPECT_EQ(player().getimNotification(), ERewardSource_Store);
    // Other calls may come along and the order is left open. These two must be among them.
    EXPECT_THAT(game->host().takeCalls(),
                AllOf(Contains("censusEventTimes(MINIGAME_UM)"), Contains("hideOptAD")));
}

TEST_F(TitleScreen, SettingsOpenOnceOnTopOfTheTitle)
{
    tap("Button_setting");
    game->wait(0.5);
    // The second tap comes while the first popup is already open, and must not add another.
    tap("Button_setting");
    game->wait(0.5);

    Form* home = UIManager::instance()->findForm(WINDOW_ID_HOME);
    const auto popups = std::ranges::count_if(home->children(), [](const Ptr<Node>& child) {
        return dynamic_cast<SettingForm*>(child.get()) != nullptr;
    });
    EXPECT_EQ(popups, 1);
}

TEST_F(TitleScreen, SaysSoWhenARewardIsPaidHere)
{
    notifications().post(notices::goldPaidAtHome);
    // The dialog does not open inside the post itself but shortly afterwards, so it is missing
    // here and present after the wait.
    EXPECT_FALSE(UIManager::instance()->findForm(WINDOW_ID_DIALOG));
    game->wait(0.05);
    EXPECT_TRUE(UIManager::instance()->findForm(WINDOW_ID_DIALOG));
}

TEST_F(TitleScreen, BackKeyAsksForTheExitPrompt)
{
    game->press(Key::Back);
    game->step();
    // The key passes the question to the host and leaves the scene as it is.
    EXPECT_THAT(game->host().takeCalls(), ElementsAre("ExitAD"));
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Home);
}

TEST_F(TitleScreen, TheMusicStartsAgainEachTimeTheTitleIsBuilt)
{
    for (const bool musicOn : {true, false})
    {
        SCOPED_TRACE(musicOn);
        SoundManage::instance()->setMusicOn(musicOn);
        // Emptied after the music switch is set, so that what is counted below comes from the
        // rebuild alone.
        game->sounds().takeStarted();
        SceneManager::instance()->onStatusChanged(ESceneID_Logo);
        game->wait(3.1);
        EXPECT_EQ(game->sounds().music(), musicOn ? "music_logo.ogg" : "");
        EXPECT_EQ(std::ranges::count(game->sounds().takeStarted(), "music_logo.ogg"), musicOn ? 1 : 0);
    }
}

using TitleBuild = ScreenFixture;

TEST_F(TitleBuild, OpensTheBackKeyAndOffersTheHostThePlaceOfItsIcon)
{
    // Set to 0 before the launch, so that the 1 found later must have been written on the way to
    // the title.
    save["Daoju_fan"] = 0;
    // The host's answer has to be in place before the title asks whether the icon may be shown.
    launch([](robot::HeadlessEngine& engine) { engine.host().answer("canShowOptAD", true); });
    game->wait(3.1);
    EXPECT_THAT(savedInt("Daoju_fan"), Optional(1));
    EXPECT_THAT(game->host().takeCalls(), Contains("hideBannerAD"));

    game->wait(0.5);
    // The earlier take emptied the list, so this offer came in the half second after it.
    EXPECT_THAT(game->host().takeCalls(), Contains("showOptAD(578, 190, 100, 100)"));
}

TEST_F(TitleBuild, StretchesTheNameWithTheScreen)
{
    setting.size = {720, 1280};
    launchToTitle();
    Node* title = shown("Panel_biaoti");
    ASSERT_NE(title, nullptr);
    // Guards the next check: with equal factors, a title scaled evenly or with its axes swapped
    // would pass as well.
    EXPECT_NE(KIV_SCALE_X, KIV_SCALE_Y);
    EXPECT_EQ(title->scale(), Vec2(KIV_SCALE_X, KIV_SCALE_Y));
}
