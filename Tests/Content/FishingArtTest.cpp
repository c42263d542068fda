#include "BakedSizes.h"
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Engine/Core/Cache.h"
#include "Engine/Render/SpriteSheet.h"
#include "Tests/GameSupport/GameTest.h"

#include <cstdio>

namespace tests
{

using namespace engine;

namespace
{

const std::string sheet = "Minigames/Fishing/Fishing.plist";

// The nine fish by kind, with the spot of the picture that hangs on the hook and the turn it takes there.
struct FishLook
{
    std::string frame;
    Vec2 hookAnchor;
    float hookRotation;
};
const std::vector<FishLook> fishLooks{
    {"fishing_ani_fiah_01.png", {0.1f, 0.3f}, 90}, {"fishing_ani_fiah_02.png", {0.1f, 0.3f}, 90},
    {"fishing_ani_fiah_03.png", {0.4f, 0.9f}, 0},  {"fishing_ani_fiah_04.png", {0.1f, 0.2f}, 90},
    {"fishing_ani_fiah_05.png", {0.1f, 0.2f}, 90}, {"fishing_ani_fiah_06.png", {0.1f, 0.2f}, 90},
    {"fishing_ani_fiah_07.png", {0.1f, 0.2f}, 90}, {"fishing_ani_fiah_08.png", {0.4f, 0.9f}, 0},
    {"fishing_ani_fiah_09.png", {0.1f, 0.4f}, 90},
};

// A fish is placed between 100 and 630 above the foot of the sea, clear of the height band of the fish
// before.
constexpr float lowestFish = 100;
constexpr float fishRange = 530;
// The boat's foot, and the tip of its rod and the bucket in its picture, from its lower left corner.
constexpr float boatFoot = 670;
constexpr Vec2 rodTip{5, 165};
constexpr Vec2 bucket{188, 88};
constexpr float restingLine = 100;
// The white crest of the waves, from the foot of the sea.
constexpr float seaCrest = 706;

// The frames of a run of pictures that replace each other, numbered from 01 on.
std::vector<Picture> frameRun(const std::string& prefix)
{
    std::vector<Picture> frames;
    for (int number = 1; number < 99; ++number)
    {
        char name[64];
        std::snprintf(name, sizeof name, "%s%02d.png", prefix.c_str(), number);
        if (!cache<SpriteFrame>().find(name))
            break;
        frames.emplace_back(spriteFrame(name));
    }
    return frames;
}

} // namespace

TEST(FishingPictures, HaveTheSizesThatTheFrameIsLaidOutFor)
{
    expectBakedSizes({
        {"Minigames/Fishing/mini_game_fishingt", 170, 170},
        {"Minigames/Fishing/ui_name_fishing", 440, 80},
        {"Minigames/Fishing/mini_preview_fishing", 460, 520},
        // The line is stretched from its middle, with the insets (1, 0, 6, 2).
        {"Minigames/Fishing/fishrope", 8, 2},
        {"Minigames/Fishing/fishing_sea", 640, 720},
    });
}

class FishingSheetTest : public GameTest
{
protected:
    void SetUp() override
    {
        launch();
        addSpriteSheet(sheet);
    }
};

TEST_F(FishingSheetTest, HoldsEveryFrameThatTheGameNames)
{
    std::vector<std::string> names{"fishing_ani_chuang.png", "fishing_ani_hook.png", "fish_attack_effect.png",
                                   "fish_sub_5s.png",        "fish_sub_10s.png",     "fish_add_5s.png",
                                   "fish_add_10s.png"};
    for (const FishLook& fish : fishLooks)
        names.push_back(fish.frame);
    for (const std::string& name : names)
        EXPECT_NE(cache<SpriteFrame>().find(name), nullptr) << name;

    // The clocks of the time fish play in place, so every frame of a run has the size of the first.
    for (const std::string prefix : {"fish_ani_jianyi_", "fish_ani_zengyi_"})
    {
        const std::vector<Picture> frames = frameRun(prefix);
        EXPECT_GE(frames.size(), 4u) << prefix;
        for (const Picture& frame : frames)
            EXPECT_EQ(frame.size(), frames.front().size()) << prefix;
    }
}

TEST_F(FishingSheetTest, FishAlwaysFindAFreeHeightAndTheBoatStaysOnScreen)
{
    // The wave draws heights until one clears the fish before; one exists whenever the range left by this
    // fish is longer than both their heights, for every pair of kinds.
    float tallest = 0;
    for (const FishLook& fish : fishLooks)
        tallest = std::max(tallest, spriteFrame(fish.frame)->area.size.height);
    EXPECT_GT(fishRange - tallest, 2 * tallest);

    // The boat stands in the middle of the narrowest screen, its left end at the middle, under the bar of the
    // lowest one; the resting hook hangs in the water.
    const Size boat = spriteFrame("fishing_ani_chuang.png")->area.size;
    EXPECT_LE(KIV_AUTHORED_SIZE.width / 2 + boat.width, KIV_AUTHORED_SIZE.width - 30);
    EXPECT_LE(boatFoot + boat.height, KIV_AUTHORED_SIZE.height - 110);
    EXPECT_TRUE(Rect({}, boat).contains(rodTip) && Rect({}, boat).contains(bucket));
    const float hookFoot =
        boatFoot + rodTip.y - restingLine - spriteFrame("fishing_ani_hook.png")->area.size.height;
    EXPECT_LT(hookFoot, seaCrest);
}

} // namespace tests
