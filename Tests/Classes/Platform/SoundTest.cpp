/*
 * Drives the sound manager through a launched game and judges it by what the game's sound double
 * reports: files started, loops running and music playing. Taking the started files or the flushes
 * empties the record, so each expectation covers what happened since the last take. Relaunching in
 * mid-test shows which settings come back from storage.
 */
#include "Classes/Platform/SaveManage.h"
#include "Classes/Platform/SoundManage.h"
#include "Tests/GameSupport/GameTest.h"

using namespace engine;
using namespace testing;
using namespace tests;

namespace
{

class Sound : public LaunchedGameTest
{
protected:
    static SoundManage& sound() { return *SoundManage::instance(); }
    std::vector<std::string> takeStarted() { return game->sounds().takeStarted(); }
};

} // namespace

TEST_F(Sound, TheSwitchesStartOnAndAreKeptEachByItself)
{
    EXPECT_TRUE(sound().isMusicOn() && sound().isSoundOn());
    sound().setMusicOn(false);
    launch();
    EXPECT_TRUE(!sound().isMusicOn() && sound().isSoundOn());
    sound().setSoundOn(false);
    // Both flushes are still here after the relaunch, and each holds the one key that its setter
    // changed.
    EXPECT_THAT(takeFlushes(),
                ElementsAre(StoredValues{{"IS_MUSIC_ON", false}}, StoredValues{{"IS_SOUND_ON", false}}));
    launch();
    EXPECT_FALSE(sound().isSoundOn());
}

TEST_F(Sound, TheCurrentMusicIsNotRestarted)
{
    sound().playMusic(RES_SOUND_ID_MUSIC_GAME);
    sound().playMusic(RES_SOUND_ID_MUSIC_GAME);
    EXPECT_THAT(takeStarted(), ElementsAre("music_game.ogg"));
    sound().stopMusic();
    // Stopping forgets the current music, so the same id starts afresh instead of being ignored.
    sound().playMusic(RES_SOUND_ID_MUSIC_GAME);
    EXPECT_THAT(takeStarted(), ElementsAre("music_game.ogg"));
}

TEST_F(Sound, SwitchingTheMusicOnPlaysWhatWasLastAskedFor)
{
    sound().playMusic(RES_SOUND_ID_MUSIC_LOGO);
    sound().setMusicOn(false);
    sound().playMusic(RES_SOUND_ID_MUSIC_GAME);
    EXPECT_EQ(game->sounds().music(), "");
    sound().setMusicOn(true);
    EXPECT_EQ(game->sounds().music(), "music_game.ogg");

    sound().stopMusic();
    // The stop also dropped the remembered request, so switching on finds nothing to play.
    sound().setMusicOn(true);
    EXPECT_EQ(game->sounds().music(), "");
}

TEST_F(Sound, NoLoopOutlastsItsStopOrTheSwitch)
{
    sound().playSound(RES_SOUND_ID_EFFECT_LINYU, true);
    sound().playSound(RES_SOUND_ID_EFFECT_LINYU, true);
    sound().playSound(RES_SOUND_ID_EFFECT_CHUIFENGJI, true);
    // One stop is enough for an id that was started twice.
    sound().stopSound(RES_SOUND_ID_EFFECT_LINYU);
    EXPECT_THAT(game->sounds().loops(), ElementsAre("effect_chuifengji.ogg"));

    takeStarted();
    sound().setSoundOn(false);
    EXPECT_EQ(sound().playSound(RES_SOUND_ID_EFFECT_CAMO, true), 0u);
    sound().setSoundOn(true);
    // Switching on starts this effect once, unlooped; neither the loop that was cut off nor the
    // one refused with 0 returns.
    EXPECT_THAT(takeStarted(), ElementsAre("effect_chuifengji.ogg"));
    EXPECT_THAT(game->sounds().loops(), IsEmpty());
}

TEST_F(Sound, AnIdOutsideItsTableIsLoggedAndChangesNothing)
{
    sound().playMusic(RES_SOUND_ID_MUSIC_GAME);
    sound().playMusic(RES_SOUND_ID(-1));
    EXPECT_EQ(sound().playSound(RES_SOUND_ID(47), true), 0u);
    EXPECT_EQ(game->sounds().music(), "music_game.ogg");

    SaveManage& settings = *SaveManage::instance();
    settings.setIntSave(SAVE_ID(0), 5);
    EXPECT_EQ(settings.getFloatSave(SAVE_ID(3), 0.5f), 0.5f);
    settings.setFloatSave("volume", 0.25f);
    EXPECT_THAT(takeFlushes(), ElementsAre(StoredValues{{"volume", 0.25f}}));
    // One error for each bad id: music -1, sound 47, int save 0 and float save 3.
    EXPECT_THAT(errors.take(), SizeIs(4));
}
