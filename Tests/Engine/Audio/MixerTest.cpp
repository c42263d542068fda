/*
 * Plays sounds through the real mixer into a file and reads that file back to learn what was
 * heard. Each test sound holds one level, so a sum such as 5000 names the sounds that are playing.
 * The reading goes on from where the last check stopped, and since the mixer works in its own
 * time, the checks wait for a level instead of expecting it at once.
 */
#include "Engine/Audio/Mixer.h"

#include "Engine/Audio/Audio.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/Eventually.h"
#include "Tests/Support/LogCapture.h"
#include "Tests/Support/ScopedVariable.h"

#include <fstream>

namespace tests
{

using namespace engine;
using namespace testing;

namespace
{

constexpr int sampleRate = 44100;
constexpr int rounding = 1;

// Lowest byte first: 44100 in four bytes is 44 AC 00 00 in hex. The size may be 4 at most, as a
// wider shift is undefined for an int.
std::string littleEndian(int value, int size)
{
    std::string bytes;
    for (int i = 0; i < size; ++i)
        bytes += char(value >> 8 * i);
    return bytes;
}

/// A mono WAV file whose every sample is `level`.
std::string steadyWave(int level, int samples)
{
    // The first size counts all that follows it, so 3001 samples give 6002 bytes of data and 6038
    // here. The format is plain PCM with one channel of 16 bits.
    std::string wave = "RIFF" + littleEndian(36 + 2 * samples, 4) + "WAVEfmt " + littleEndian(16, 4) +
                       littleEndian(1, 2) + littleEndian(1, 2) + littleEndian(sampleRate, 4) +
                       littleEndian(2 * sampleRate, 4) + littleEndian(2, 2) + littleEndian(16, 2) + "data" +
                       littleEndian(2 * samples, 4);
    for (int i = 0; i < samples; ++i)
        wave += littleEndian(level, 2);
    return wave;
}

/// The device is a file, and each sound is one steady level, so the sum that is heard tells which are
/// playing.
class MixerTest : public EngineTest
{
protected:
    MixerTest()
    {
        // The two loops are far shorter than the half second listened to, so that span crosses
        // their seams many times. A coin lasts one second, long enough for a shower to overlap.
        assets.write("tune.wav", steadyWave(4000, 3001));
        assets.write("dryer.wav", steadyWave(1000, 701));
        assets.write("coin.wav", steadyWave(8, sampleRate));
    }

    /// The next sample of what the device has played; nothing when it has not played more yet.
    std::optional<int> nextSample()
    {
        // The device writes two channels, of which the left is enough.
        std::int16_t frame[2];
        if (recording.read(reinterpret_cast<char*>(frame), sizeof frame))
            return frame[0];
        // A short read sets the fail flag, and seeking does nothing until it is cleared. Going
        // back by the bytes that were read, say 3 of 4, keeps the next read at the start of a
        // frame.
        recording.clear();
        recording.seekg(-recording.gcount(), std::ios::cur);
        return std::nullopt;
    }

    /// Listens on until the level has held for that many samples on end.
    bool hears(int level, int samples = 1)
    {
        // Kept outside the polled function, so that a run of samples may go on from one poll to
        // the next. One sample off the level starts it again from 0.
        int held = 0;
        return eventually([&] {
            for (std::optional<int> sample; held < samples && (sample = nextSample());)
                held = std::abs(*sample - level) <= rounding ? held + 1 : 0;
            return held == samples;
        });
    }

    /// Starts that many coins at one moment, however slow the machine.
    void showerCoins(int count)
    {
        // While suspended nothing advances, so the coins all start on the same sample and their
        // levels add up.
        sound.setSuspended(true);
        for (int i = 0; i < count; ++i)
            sound.playEffect("coin.wav");
        sound.setSuspended(false);
    }

    // The order of these members matters. SDL reads the variables when the device opens, the
    // recording can only be opened once the device has made the file, and the sound has to go
    // before the device it refers to.
    ScopedVariable driver{"SDL_AUDIODRIVER", "disk"};
    ScopedVariable file{"SDL_DISKAUDIOFILE", assets / "heard.raw"};
    ScopedVariable pace{"SDL_DISKAUDIODELAY", "5"};
    std::unique_ptr<AudioOutput> device = openSoundDevice();
    std::ifstream recording{assets / "heard.raw", std::ios::binary};
    Audio sound{*device};
};

TEST_F(MixerTest, LoopsWithoutAGapAndPlaysTheRestOnce)
{
    sound.playMusic("tune.wav", true);
    sound.playEffect("dryer.wav", true);
    // Music at 4000 and effect at 1000. A gap at either seam would break the run of equal samples.
    EXPECT_TRUE(hears(5000, sampleRate / 2));
    EXPECT_TRUE(sound.isMusicPlaying());

    sound.stopAllEffects();
    sound.playMusic("dryer.wav", false);
    EXPECT_TRUE(hears(1000));
    EXPECT_TRUE(eventually([&] { return !sound.isMusicPlaying(); }));
    EXPECT_TRUE(hears(0, sampleRate / 2));
}

TEST_F(MixerTest, AShowerIsHeardWholeAndEvenAFloodLeavesALoopAlone)
{
    const EffectHandle dryer = sound.playEffect("dryer.wav", true);
    showerCoins(30);
    // Thirty coins of 8 add 240 to the loop's 1000, so not one of them was dropped.
    EXPECT_TRUE(hears(1000 + 30 * 8));

    showerCoins(200);
    sound.playEffect("tune.wav", true);
    EXPECT_TRUE(hears(5000));
    sound.stopEffect(dryer);
    EXPECT_TRUE(hears(4000));
}

TEST_F(MixerTest, AnEndedHandleDoesNotStopTheEffectThatHasItsChannelNow)
{
    const EffectHandle ended = sound.playEffect("dryer.wav");
    // The second wait makes sure that the effect has ended and its channel is free.
    ASSERT_TRUE(hears(1000) && hears(0));

    sound.playEffect("tune.wav", true);
    sound.stopEffect(ended);
    // 0 is what playEffect returns when nothing starts, so stopping it must touch nothing.
    sound.stopEffect(0);
    sound.playEffect("dryer.wav", true);
    EXPECT_TRUE(hears(5000));
}

TEST_F(MixerTest, VolumesAndSuspensionHoldForWhatPlaysAndWhatStartsLater)
{
    sound.playMusic("tune.wav", true);
    sound.playEffect("dryer.wav", true);
    sound.setMusicVolume(0.5f);
    sound.setEffectsVolume(0.25f);
    EXPECT_TRUE(hears(2000 + 250));

    sound.setSuspended(true);
    sound.playMusic("dryer.wav", true);
    sound.playEffect("tune.wav", true);
    EXPECT_TRUE(hears(0, sampleRate / 4));
    sound.setSuspended(false);
    // New music at 1000 * 0.5, the old effect at 1000 * 0.25 and the new one at 4000 * 0.25 give
    // 1750.
    EXPECT_TRUE(hears(500 + 250 + 1000));
}

TEST_F(MixerTest, OneFileServesAsBothKindsAndUnloadingStopsOnlyOne)
{
    sound.playMusic("dryer.wav", true);
    sound.playEffect("dryer.wav", true);
    EXPECT_TRUE(hears(2000));

    // The music plays from the same file and must go on untouched.
    sound.unload("dryer.wav", SoundKind::Effect);
    EXPECT_TRUE(hears(1000, sampleRate / 4));
    sound.unload("dryer.wav", SoundKind::Music);
    EXPECT_FALSE(sound.isMusicPlaying());
    EXPECT_TRUE(hears(0));
}

TEST_F(MixerTest, ABadFileIsReportedOnceAndStaysSilent)
{
    assets.write("empty.ogg", "");
    assets.write("noise.ogg", std::string(5000, 'x'));
    assets.write("stump.ogg", "OggS" + std::string(40, '\0'));
    assets.write("hollow.wav", steadyWave(1, 0));

    for (const char* name : {"missing.ogg", "empty.ogg", "noise.ogg", "stump.ogg", "hollow.wav"})
    {
        sound.preload(name, SoundKind::Effect);
        // Only the preload may report. A second report from the calls below would turn up here in
        // the next round, where one is expected.
        EXPECT_THAT(errors.take(), ElementsAre(HasSubstr(name)));
        EXPECT_EQ(sound.playEffect(name, true), 0u);
        sound.playMusic(name, true);
        EXPECT_FALSE(sound.isMusicPlaying());
    }
}

TEST(SoundDeviceTest, WithNoDeviceWarnsAndIsSilent)
{
    const ScopedVariable driver("SDL_AUDIODRIVER", "no-such-driver");
    LogCapture log;

    // Even without a driver there is a device to call; it merely plays nothing.
    const auto device = openSoundDevice();
    device->playMusic("tune.ogg", true);
    EXPECT_FALSE(device->isMusicPlaying());
    EXPECT_THAT(log.take(), ElementsAre(HasSubstr("no sound device")));
}

} // namespace

} // namespace tests
