#include "BakedSizes.h"
#include "Classes/Common/Kiv_tpls/KivLayout.h"
#include "Engine/Action/Actions.h"
#include "Engine/Animation/FrameAnimation.h"
#include "Engine/Animation/ParticleBatch.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Core/Cache.h"
#include "Engine/Core/Director.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Layout.h"
#include "Tests/GameSupport/GameTest.h"

#include <cstdio>
#include <cstdlib>

namespace tests
{

using namespace engine;
namespace fs = std::filesystem;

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

class FishingSceneTest : public GameTest, public testing::WithParamInterface<Size>
{
protected:
    // Lays the sea out as the game does, with every kind of fish swimming, one on the hook and a clock
    // flying.
    void show(Size screen)
    {
        setting.size = screen;
        launch();
        kiv::KivLayout::KivLayoutInit();
        addSpriteSheet(sheet);
        const float width = KIV_DEFAULT_W;
        const float height = KIV_DEFAULT_H;
        _stage = coverScreen({255, 0, 255});

        _root = loadLayout("Minigames/Mini_Game_Fishing.json");
        _stage->addChild(_root);
        Node* top = _root->below<Node>("Panel_Top");
        top->setY(height - top->size().height);
        Node* bar = _root->below<Node>("Img_Bar_Bg");
        bar->setScaleX(width / bar->size().width);
        Node* pause = _root->below<Node>("Button_Pause");
        pause->setX(width - pause->size().width / 2);
        Node* sea = _root->below<Node>("Image_Sea");
        sea->setScaleX(width / sea->size().width);
        const float seaHeight = sea->size().height;
        Node* sky = _root->below<Node>("Image_Sky");
        sky->setScale({width / sky->size().width, (height - seaHeight + 40) / sky->size().height});
        sky->setY(height);
        _root->below<AtlasLabel>("Label_Time")->setText("1:59");
        _root->below<AtlasLabel>("Label_Coin")->setText("27");
        _root->below<AtlasLabel>("Label_Target")->setText("35");

        _boat = create<Sprite>(spriteFrame("fishing_ani_chuang.png"));
        _boat->setAnchor({0, 0});
        _boat->setPosition({width / 2, boatFoot});
        _root->addChild(_boat, 2);

        auto* bubbles = create<ParticleSystem>("Minigames/Fishing/effect_diaoyu_paopao.plist");
        auto* batch = create<ParticleBatch>(bubbles->texture(), 500);
        batch->addChild(bubbles);
        bubbles->setPosition({width / 2, 0});
        _root->addChild(batch, 10);

        // The line cast down to the left, with the hook out along it and a fish hanging from it.
        auto* rope = create<NineSliceSprite>(Picture("Minigames/Fishing/fishrope.png"), Rect(1, 0, 6, 2));
        rope->setSize({380, 2});
        rope->setAnchor({0, 0.5f});
        rope->setColor({0, 0, 0});
        // The line is tinted, not the hook and the fish that hang from it.
        rope->setCascadesColor(false);
        rope->setPosition(_boat->position() + rodTip);
        rope->setRotation(112);
        _stage->addChild(rope, 10);
        auto* hook = create<Sprite>(spriteFrame("fishing_ani_hook.png"));
        hook->setAnchor({0.5f, 1});
        hook->setRotation(-90);
        hook->setPosition({rope->size().width, 1});
        rope->addChild(hook);
        hang(hook, fishLooks[GetParam().width > 700 ? 8 : 2]);

        // Every kind swims, the time fish with their clocks, those that swim right mirrored.
        const ptrdiff_t kinds = std::ssize(fishLooks);
        for (ptrdiff_t kind = 0; kind < kinds; ++kind)
        {
            auto* fish = create<Sprite>(spriteFrame(fishLooks[size_t(kind)].frame));
            const float row = float(kind % 5);
            fish->setPosition({width * (kind < 5 ? 0.25f : 0.75f) + row * 12, lowestFish + 60 + row * 110});
            if (kind % 2)
                fish->setScaleX(-1);
            const Size size = fish->size();
            if (kind == 3 || kind == 4)
                badge(fish, "fish_ani_jianyi_", {0.7f * size.width, 0.44f * size.height});
            if (kind == 5 || kind == 6)
                badge(fish, "fish_ani_zengyi_", {0.5f * size.width, 0.5f * size.height});
            _stage->addChild(fish, 5);
        }

        // The seconds beside a flying clock, which is the frame's picture of 60 x 60.
        auto* clock = create<Node>();
        clock->setSize({60, 60});
        clock->setAnchor({0.5f, 0.5f});
        clock->setPosition({width * 0.62f, height * 0.62f});
        auto* seconds = create<Sprite>(spriteFrame("fish_add_10s.png"));
        seconds->setAnchor({0, 0.5f});
        seconds->setPosition({1.1f * clock->size().width, 0.5f * clock->size().height});
        seconds->setScale(0.6f);
        clock->addChild(seconds);
        _stage->addChild(clock, 10);

        game->step(6);
    }

    // Hangs a fish from the hook as a catch does: its mouth at the middle of the hook's side.
    static void hang(Sprite* hook, const FishLook& look)
    {
        auto* fish = create<Sprite>(spriteFrame(look.frame));
        fish->setAnchor(look.hookAnchor);
        fish->setRotation(look.hookRotation);
        fish->setPosition({0, hook->size().height / 2});
        hook->addChild(fish);
    }

    void badge(Sprite* fish, const std::string& prefix, Vec2 at)
    {
        _animations.push_back(make<FrameAnimation>(frameRun(prefix), 0.1f));
        auto* clock = create<Sprite>();
        clock->setPosition(at);
        clock->run(forever(animate(_animations.back().get())));
        fish->addChild(clock);
    }

    Bitmap shot()
    {
        Bitmap picture = game->screenshot();
        // Set to a folder to look at the game.
        if (const char* folder = std::getenv("LUMI_FISHING_SHOTS"))
        {
            EXPECT_TRUE(picture.savePng(fs::path(folder) / ("fishing-" + shapeName(GetParam()) + ".png")));
        }
        return picture;
    }

    Node* _stage = nullptr;
    Node* _root = nullptr;
    Sprite* _boat = nullptr;
    std::vector<Ptr<FrameAnimation>> _animations;
};

TEST_P(FishingSceneTest, FillsTheScreenAndKeepsItsPiecesApart)
{
    show(GetParam());
    const Bitmap picture = shot();

    // The sky and the sea leave nothing of what is behind them at any edge.
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    for (int step = 0; step <= 8; ++step)
    {
        for (const auto& [column, row] : {std::pair{right * step / 8, 0},
                                          {right * step / 8, bottom},
                                          {0, bottom * step / 8},
                                          {right, bottom * step / 8}})
        {
            const Color pixel = picture.at(column, row);
            EXPECT_FALSE(pixel.r == 255 && pixel.g == 0 && pixel.b == 255) << column << ", " << row;
        }
    }

    // The boat is whole on the screen and under the bar; the pause button is whole and clear of the counters.
    const Rect screen(0, 0, KIV_DEFAULT_W, KIV_DEFAULT_H);
    const Rect boat = _boat->worldBox();
    const Rect bar = _root->below<Node>("Img_Bar_Bg")->worldBox();
    EXPECT_EQ(screen.intersection(boat), boat);
    EXPECT_LE(boat.maxY(), bar.minY() + 1);
    const Rect pause = _root->below<Button>("Button_Pause")->worldBox();
    EXPECT_EQ(screen.intersection(pause), pause);
    for (const std::string counter : {"Img_Time", "Img_Coin", "Img_Target"})
    {
        const Rect box = _root->below<Node>(counter)->worldBox();
        EXPECT_FALSE(box.intersects(pause)) << counter;
        EXPECT_EQ(bar.intersection(box), box) << counter;
    }
    for (const auto& [label, pill] :
         {std::pair{"Label_Time", "Img_Time"}, {"Label_Coin", "Img_Coin"}, {"Label_Target", "Img_Target"}})
    {
        const Rect box = _root->below<Node>(label)->worldBox();
        EXPECT_EQ(_root->below<Node>(pill)->worldBox().intersection(box), box) << label;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, FishingSceneTest, testing::ValuesIn(screenShapes),
                         [](const auto& screen) { return shapeName(screen.param); });

} // namespace tests
