/*
 * Decodes the game's sounds with SDL_mixer and measures their samples: length, peak, loudness, the
 * joint of loops, and that no two are alike. The device is opened first, on a dummy driver,
 * because its format is the one that Mix_LoadWAV converts to, and the helpers count on 16-bit mono
 * at 44100 Hz. Levels are collected file by file and compared between music and effects at the
 * end.
 */
#include "Classes/Minigames/MiniSounds.h"
#include "Classes/Platform/SoundMapping.h"
#include "Tests/Support/ScopedVariable.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <span>

namespace tests
{

namespace fs = std::filesystem;

namespace
{

constexpr int sampleRate = 44100;
constexpr double fullScale = 32768;

const std::set<std::string> music{"music_logo", "music_game", "catbg", "fishbg", "mousebg"};
// Both sets hold file names without extension. A name in neither is held to the length of an
// effect and is not checked for looping.
const std::set<std::string> loopingEffects{
    "effect_xifashui", "effect_linyu",      "effect_mianqian",  "effect_camo", "effect_chuifengji",
    "effect_jiashi",   "effect_niujingtou", "effect_huazhuang", "effect_tumo", "rope"};

// In one channel, as the game's audio library decodes it.
std::vector<Sint16> samplesOf(const fs::path& file)
{
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(Mix_LoadWAV(file.c_str()),
                                                                     Mix_FreeChunk);
    if (!chunk)
        return {};
    const auto* first = reinterpret_cast<const Sint16*>(chunk->abuf);
    // alen counts bytes: 88200 of them are 44100 samples, one second.
    return {first, first + chunk->alen / sizeof(Sint16)};
}

// Of its loudest tenth of a second, in decibels below full scale.
double loudnessOf(std::span<const Sint16> samples)
{
    // 4410 samples, or the whole sound if it is shorter. The samples must not be empty, as the
    // window is a divisor below.
    const size_t window = std::min<size_t>(sampleRate / 10, samples.size());
    double energy = 0;
    double most = 0;
    for (size_t i = 0; i < samples.size(); ++i)
    {
        // A sliding sum: the new square comes in and the one that leaves the window goes out. The
        // sums are whole numbers small enough for a double to hold exactly, so no error builds up.
        energy += samples[i] * samples[i] - (i < window ? 0 : samples[i - window] * samples[i - window]);
        most = std::max(most, energy);
    }
    // A steady 8192 is a quarter of full scale and gives about -12 dB. Silence gives minus
    // infinity, which fails the caller's lower limit.
    return 10 * std::log10(most / double(window) / (fullScale * fullScale));
}

void expectSmoothLoop(std::span<const Sint16> samples)
{
    constexpr size_t near = sampleRate / 100;
    int steepest = 0;
    for (const auto side : {samples.first(near), samples.last(near)})
    {
        for (size_t i = 1; i < side.size(); ++i)
            steepest = std::max(steepest, std::abs(side[i] - side[i - 1]));
    }
    // From the last sample back to the first is one step of the loop, so it may be no larger than
    // the steepest within 10 ms of either end.
    EXPECT_LE(std::abs(samples.front() - samples.back()), steepest) << "it clicks where it loops";
}

} // namespace

TEST(SoundFiles, AllAreThereAndFitForSmallEars)
{
    const ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    ASSERT_EQ(Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0), 0) << SDL_GetError();

    std::vector<std::string> files;
    for (int id = RES_SOUND_ID_MUSIC_LOGO; id <= RES_SOUND_ID_EFFECT_LIWUDIAOLUO; ++id)
        files.emplace_back(SoundMapping::getSoundPath(RES_SOUND_ID(id)));
    for (const _MusicEffect& row : musicDatas)
        files.push_back(row.ogg);

    std::set<std::vector<Sint16>> heard;
    std::vector<double> musicLevels;
    std::vector<double> effectLevels;
    for (const std::string& file : files)
    {
        SCOPED_TRACE(file);
        const std::string name = fs::path(file).stem();
        const std::vector<Sint16> samples = samplesOf(fs::path(LUMI_ASSETS) / file);
        ASSERT_FALSE(samples.empty()) << SDL_GetError();

        const double seconds = double(samples.size()) / sampleRate;
        EXPECT_TRUE(music.contains(name) ? seconds >= 30 && seconds <= 60 : seconds <= 3.5)
            << seconds << " s";
        // Negating promotes to int, so -32768 becomes 32768 without overflow; the plus gives the
        // other argument the same type.
        EXPECT_LT(std::max(-std::ranges::min(samples), +std::ranges::max(samples)), 0.9 * fullScale)
            << "it may clip";
        EXPECT_TRUE(heard.insert(samples).second) << "it is a copy of another";
        if (music.contains(name) || loopingEffects.contains(name))
            expectSmoothLoop(samples);

        const double level = loudnessOf(samples);
        (music.contains(name) ? musicLevels : effectLevels).push_back(level);
        EXPECT_TRUE(level > -26 && level < -12) << level << " dB";
    }
    std::ranges::sort(effectLevels);
    // The middle effect sets the mark: with effects at -20, -16 and -14 dB, all music must stay
    // below -19.
    EXPECT_LT(std::ranges::max(musicLevels), effectLevels[effectLevels.size() / 2] - 3);

    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
}

} // namespace tests
