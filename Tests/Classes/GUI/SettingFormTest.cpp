/*
 * Plays the settings popup through taps and checks what comes out: the nodes shown, the calls to
 * the host, the sounds started and the values saved. Each test launches to the title first and
 * then opens the popup, there or after a switch to the house. Opening empties the record of host
 * calls, so that later checks see what the test itself caused. The save outlives a launch, which
 * lets a test start the game again and see what was kept.
 */
#include "Classes/GUI/Form/Setting/SettingForm.h"

#include "Classes/Entity/EntityMgr.h"
#include "Classes/GUI/UIFactory.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/Notifications.h"
#include "Classes/Platform/SoundManage.h"
#include "Classes/SceneManager.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/NotificationCenter.h"
#include "Engine/Input/Key.h"
#include "Engine/Storage/Store.h"
#include "ScreenFixture.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

class SettingsPopup : public ScreenFixture
{
protected:
    /// Opens the popup from the title's own button, and waits for it to have popped in.
    void openOnTitle()
    {
        tap("Button_setting");
        game->wait(0.4);
        game->host().takeCalls();
        // The click and whatever else sounded during the opening are dropped here, so exact lists
        // can be expected later.
        game->sounds().takeStarted();
    }

    /// Opens it from the HUD bar of the house.
    void openAwayFromTitle()
    {
        SceneManager::instance()->onStatusChanged(ESceneID_Select);
        // The title has a button of the same name, so the switch of scene must be over before the
        // tap looks for it.
        game->wait(1);
        tap("Button_setting");
        game->wait(0.4);
        game->host().takeCalls();
    }

    static Form* popup() { return UIManager::instance()->findForm(WINDOW_ID_SETTING); }
    // The card goes by one name on the title and by another elsewhere, and whichever is shown is
    // taken. With no popup open this is null, and a tap given null searches the whole running
    // scene instead.
    static Node* body()
    {
        Node* onTitle = shownBelow(popup(), "Image_bg_home");
        return onTitle ? onTitle : shownBelow(popup(), "Image_bg");
    }
    void tapInPopup(std::string_view name) { tap(name, body()); }
};

} // namespace

TEST_F(SettingsPopup, OnTheTitleItHasNoWayHome)
{
    launchToTitle();
    openOnTitle();
    EXPECT_TRUE(shownBelow(popup(), "Image_bg_home"));
    EXPECT_FALSE(shownBelow(popup(), "Button_home"));

    // Its backdrop keeps the start button behind it from being touched.
    game->tap(shown("Panel_star")->worldBox().center());
    game->wait(1);
    EXPECT_FALSE(player().getStaris());
}

TEST_F(SettingsPopup, AwayFromTheTitleItsHomeButtonAsksFirst)
{
    launchToTitle();
    openAwayFromTitle();
    ASSERT_TRUE(shownBelow(popup(), "Button_home"));

    tapInPopup("Button_home");
    ASSERT_TRUE(UIManager::instance()->findForm(WINDOW_ID_DIALOG));
    // Looked up in the whole scene, because the dialog is a form of its own and not part of the
    // popup's card.
    tap("Button_no");
    game->wait(1);
    // Saying no must leave the popup open, as the second half taps its home button again.
    EXPECT_TRUE(popup());
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Select);

    tapInPopup("Button_home");
    tap("Button_yes");
    game->wait(1);
    EXPECT_EQ(SceneManager::instance()->getCurrSceneID(), ESceneID_Home);
    EXPECT_FALSE(popup());
}

TEST_F(SettingsPopup, SwitchesShowTheirStateAndStoreItSilently)
{
    // Has to be in the save before the launch, so that the game starts with the music off.
    save["IS_MUSIC_ON"] = false;
    launchToTitle();
    openOnTitle();
    EXPECT_TRUE(shownBelow(body(), "Button_music_off"));
    EXPECT_TRUE(shownBelow(body(), "Button_sound_on"));
    EXPECT_EQ(game->sounds().music(), "");

    // A button's name tells the present state, not what a tap does: tapping the "off" one turns
    // the music on.
    tapInPopup("Button_music_off");
    EXPECT_TRUE(shownBelow(body(), "Button_music_on"));
    EXPECT_FALSE(shownBelow(body(), "Button_music_off"));
    EXPECT_EQ(game->sounds().music(), "music_logo.ogg");
    EXPECT_THAT(savedBool("IS_MUSIC_ON"), Optional(true));

    tapInPopup("Button_sound_on");
    EXPECT_TRUE(shownBelow(body(), "Button_sound_off"));
    EXPECT_THAT(savedBool("IS_SOUND_ON"), Optional(false));
    // With the sound off, not even a click elsewhere is heard; and the switch that turns it on makes none.
    tapInPopup("Button_share");
    tapInPopup("Button_sound_off");
    EXPECT_THAT(savedBool("IS_SOUND_ON"), Optional(true));
    // The list has been filling since openOnTitle() emptied it. Five events could have sounded,
    // the four taps and the start of the music, and only the music is in it.
    EXPECT_THAT(game->sounds().takeStarted(), ElementsAre("music_logo.ogg"));

    // A fresh launch from the same save shows that the stored switch is what decides whether the
    // music starts.
    launchToTitle();
    EXPECT_EQ(game->sounds().music(), "music_logo.ogg");
}

TEST_F(SettingsPopup, RatingGivesTheDressOnlyTheFirstTime)
{
    // The second round launches from the save that the first one left, so the gift is already
    // there.
    for (const bool first : {true, false})
    {
        SCOPED_TRACE(first);
        launchToTitle();
        openOnTitle();
        // Drops the flushes of the launch and the opening, leaving those of the tap to be counted.
        takeFlushes();
        tapInPopup("Button_rate");
        EXPECT_THAT(game->host().takeCalls(), ElementsAre("comment"));
        EXPECT_EQ(player().getCurrMoveInHouseSum(), -1);
        EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_CONGRATULATION) != nullptr, first);
        EXPECT_THAT(savedBool("SubmenuItem144"), Optional(true));
        EXPECT_THAT(savedBool("LUCKY_RATE"), Optional(true));
        // The gift and its note go in one flush, so that no kill can part them.
        const auto flushes = takeFlushes();
        // Both keys must be in the same flush. Were they written in two, the final values would
        // look the same but the first round would count 0 instead of 1.
        EXPECT_EQ(std::ranges::count_if(flushes,
                                        [](const StoredValues& flush) {
                                            return flush.contains("SubmenuItem144") &&
                                                   flush.contains("LUCKY_RATE");
                                        }),
                  first ? 1 : 0);
    }
}

TEST_F(SettingsPopup, SocialButtonShowsAMessageWhenTheHostSaysSo)
{
    for (const bool replaced : {true, false})
    {
        SCOPED_TRACE(replaced);
        // The host's answer is set through the launch callback, which launchToTitle() does not
        // take, so its wait for the title is repeated here.
        launch(
            [replaced](robot::HeadlessEngine& engine) { engine.host().answer("getfacebooktype", replaced); });
        game->wait(3.1);
        openOnTitle();
        tapInPopup("Button_face");
        std::vector<std::string> calls{"censusEventTimes(FACEBOOK_UM)", "getfacebooktype"};
        // An answer of true ends in a dialog after two host calls; false adds the third call and
        // opens no dialog.
        if (!replaced)
            calls.emplace_back("showfacebook");
        EXPECT_EQ(game->host().takeCalls(), calls);
        EXPECT_EQ(UIManager::instance()->findForm(WINDOW_ID_DIALOG) != nullptr, replaced);
    }
}

TEST_F(SettingsPopup, CoinBadgeGoesOnceTheSocialGiftIsGiven)
{
    save["FACEBOOK_GIFT"] = true;
    launchToTitle();
    openOnTitle();
    EXPECT_FALSE(shownBelow(body(), "jb"));

    // The first half starts with the gift already given. This half gives it while the popup is
    // open.
    save["FACEBOOK_GIFT"] = false;
    launchToTitle();
    openOnTitle();
    EXPECT_TRUE(shownBelow(body(), "jb"));
    store().setBool("FACEBOOK_GIFT", true);
    // No frame passes between the post and the check, so the popup has to hide the badge while it
    // handles the notice.
    notifications().post(notices::socialGiftAnnounced);
    EXPECT_FALSE(shownBelow(body(), "jb"));
}

TEST_F(SettingsPopup, CloseShrinksItAwayOnRelease)
{
    launchToTitle();
    openOnTitle();
    press("Image_close", body());
    // With the finger still down nothing may close yet; the lift is what counts.
    EXPECT_TRUE(popup());
    release();
    EXPECT_THAT(game->sounds().takeStarted(), ElementsAre("effect_dianji.ogg"));
    game->wait(0.4);
    ASSERT_TRUE(popup());
    // The backdrop stays with the popup until it has gone.
    EXPECT_TRUE(shownBelow(popup(), "Panel_geceng"));
    // The two waits bracket the end of the shrinking: still open about 0.4 seconds after the lift,
    // gone by about 0.6.
    game->wait(0.2);
    EXPECT_FALSE(popup());
}

TEST_F(SettingsPopup, BackKeyOnTheTitleLeavesItOpen)
{
    launchToTitle();
    openOnTitle();
    game->press(Key::Back);
    game->step();
    // Other host calls may stand beside this one, so the list is not matched as a whole.
    EXPECT_THAT(game->host().takeCalls(), Contains("ExitAD"));
    EXPECT_TRUE(popup());
}
