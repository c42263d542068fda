#include "BakedSizes.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Animation/RigData.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Files.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Engine/Widget/Button.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Layout.h"
#include "Engine/Widget/Panel.h"
#include "Tests/GameSupport/GameTest.h"

#include <cstdlib>

// The art of find the cat and hit the mouse: the pictures of the list and the preview, the layouts with the
// widgets that the games look for, the rigs with their animations in the order that the games play them, the
// sheets and the bursts; and the measures that the games' rules lean on.
//
// With LUMI_MINIGAME_SHOTS set to a folder, each game is laid out there at every screen size, as the game
// lays it out, with its pieces at their key moments, for looking at.

namespace tests
{

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace
{

// What the list and the preview screen are laid out for.
const std::vector<BakedSize> listMeasures{
    {"Minigames/FindCat/mini_game_findcat", 180, 180},
    {"Minigames/FindCat/ui_name_findcat", 440, 80},
    {"Minigames/FindCat/mini_preview_findcat", 460, 520},
    {"Minigames/HitMouse/mini_game_hitmouse", 180, 180},
    {"Minigames/HitMouse/ui_name_hitmouse", 440, 80},
    {"Minigames/HitMouse/mini_preview_hitmouse", 460, 520},
    {"Minigames/FindCat/findcat_level_pill", 200, 64},
    // The digits of the top bars, with the clock's colon in the last of their sixteen cells.
    {"Minigames/Common/digits_time", 480, 44},
};

const std::string findCatLayout = "Minigames/Mini_Game_FindCat.json";
const std::string hitMouseLayout = "Minigames/Mini_Game_HitMouse.json";
const std::string findCatRig = "Minigames/FindCat/FindCatAni.json";
const std::string findCatSheet = "Minigames/FindCat/FindCatAni.plist";
const std::string hitMouseRig = "Minigames/HitMouse/HitMouseAni.json";
const std::string hitMouseSheet = "Minigames/HitMouse/hitmouse.plist";

// The heights of the hit zones of the lanes, and the run of a mouse from below the screen to above the
// ground.
constexpr float zoneBottom = 540;
constexpr float zoneTop = 640;
constexpr float runStart = -100;
constexpr float runPastGround = 50;
constexpr float slowRunSeconds = 6;
constexpr float firstSwapDelay = 2;

Ptr<RigData> bakedRig(const std::string& file)
{
    return RigData::parse(readFile(fs::path(LUMI_ASSETS) / file).value());
}

SpriteSheet bakedSheet(const std::string& file)
{
    return SpriteSheet::parse(readFile(fs::path(LUMI_ASSETS) / file).value());
}

std::vector<std::string> animationNames(const RigData& rig)
{
    std::vector<std::string> names;
    for (const auto& animation : rig.animations)
        names.push_back(animation.name);
    return names;
}

// A box of a rig on the screen: its size about its node's position.
Rect boxAbout(Vec2 position, Size size)
{
    return {position.x - size.width / 2, position.y - size.height / 2, size.width, size.height};
}

bool overlap(const Rect& a, const Rect& b)
{
    return a.minX() < b.maxX() && b.minX() < a.maxX() && a.minY() < b.maxY() && b.minY() < a.maxY();
}

// The slots of the boxes, in fractions of the window, for two, three and four boxes.
const std::map<int, std::vector<Vec2>> boxSlots{
    {2, {{0.25f, 0.4f}, {0.75f, 0.4f}}},
    {3, {{0.25f, 0.2f}, {0.75f, 0.2f}, {0.5f, 0.6f}}},
    {4, {{0.2f, 0.2f}, {0.8f, 0.2f}, {0.2f, 0.6f}, {0.8f, 0.6f}}},
};
const std::map<int, float> boxLayerScale{{2, 1.0f}, {3, 0.9f}, {4, 0.8f}};
// The front of a box: its foot lies below the rig's origin, and it stands that high and twice as wide.
constexpr float footBelowOrigin = 72;
constexpr float frontHeight = 104;
constexpr float frontHalfWidth = 86;

// The ginger of the cat's fur, which nothing else of the game shows.
bool isCatFur(Color pixel)
{
    return pixel.r > 230 && pixel.g > 150 && pixel.g < 215 && pixel.b < 140;
}

} // namespace

TEST(MiniGamePictures, HaveTheSizesThatTheListAndThePreviewAreLaidOutFor)
{
    expectBakedSizes(listMeasures);
}

TEST(MiniGameRigs, PlayTheirAnimationsInTheOrderThatTheGamesUse)
{
    const Ptr<RigData> cat = bakedRig(findCatRig);
    // 2 and 3 are never played, but must hold their places.
    EXPECT_THAT(animationNames(*cat), ElementsAre("hide_cat", "stay_empty", "idle", "peek", "open_cat",
                                                  "open_empty", "open_wrong"));
    // The boxes start to swap 2 s after a level is shown: by then each has shut its lid.
    for (const int start : {0, 1})
        EXPECT_LE(cat->animations[start].duration, firstSwapDelay) << cat->animations[start].name;
    // The openings keep their last frame, so the cat stays in sight until the next level.
    for (const int opening : {4, 5, 6})
        EXPECT_FALSE(cat->animations[opening].loops) << cat->animations[opening].name;
    EXPECT_EQ(cat->size, (Size{180, 170}));

    const Ptr<RigData> mice = bakedRig(hitMouseRig);
    EXPECT_THAT(animationNames(*mice), ElementsAre("hammer_hit", "hammer_idle", "zigzag_run", "zigzag_die",
                                                   "fast_run", "fast_die", "slow_run", "slow_die"));
    // The mice run until they are stopped; a hit plays once, since its end takes the mouse away.
    for (size_t index = 0; index < mice->animations.size(); ++index)
    {
        const bool runs = index == 1 || index % 2 == 0;
        EXPECT_EQ(mice->animations[index].loops, runs && index != 0) << mice->animations[index].name;
    }
}

TEST(MiniGameSheets, HoldTheFramesThatTheGamesNameAndTheirRigsShow)
{
    const SpriteSheet mice = bakedSheet(hitMouseSheet);
    for (const std::string badge : {"ani_suzi_2s.png", "ani_suzi_5s.png", "ani_suzi_10s.png"})
        EXPECT_TRUE(mice.frames.contains(badge)) << badge;
    for (const auto& [rig, sheet] : {std::pair{findCatRig, findCatSheet}, {hitMouseRig, hitMouseSheet}})
    {
        const SpriteSheet frames = bakedSheet(sheet);
        const Ptr<RigData> shown = bakedRig(rig);
        for (const std::string& picture : shown->pictures)
            EXPECT_TRUE(frames.frames.contains(picture)) << rig << ": " << picture;
    }
}

// One game's pieces at one shape of screen.
class MiniGameArtTest : public GameTest, public WithParamInterface<Size>
{
protected:
    MiniGameArtTest(std::string sheet, std::string rig) : _sheet(std::move(sheet)), _rig(std::move(rig)) {}

    void SetUp() override
    {
        setting.size = GetParam();
        launch();
        _window = director().windowSize();
        addSpriteSheet(_sheet);
        addArmatureFile(_rig);
    }

    // The game's layer over the logo, as the game makes it, with the layout at the back of it.
    Node* addGameLayer(const std::string& layout)
    {
        auto* layer = create<Layer>();
        director().runningScene()->addChild(layer, 10000);
        Node* root = loadLayout(layout);
        layer->addChild(root);
        return layer;
    }

    // What both games do to the top bar, the pause button and the bar of the game panel.
    void placeBars(Node* layer)
    {
        auto* top = layer->below("Panel_Top");
        top->setPosition({top->position().x, _window.height - top->size().height});
        auto* bar = layer->below("Panel_Game")->below("Img_Bar_Bg");
        bar->setScaleX(_window.width / bar->size().width);
        auto* pause = layer->below<Button>("Button_Pause");
        pause->setPosition({_window.width - pause->size().width / 2, pause->position().y});
    }

    Bitmap shot(const std::string& name)
    {
        Bitmap picture = game->screenshot();
        if (const char* folder = std::getenv("LUMI_MINIGAME_SHOTS"))
        {
            EXPECT_TRUE(picture.savePng(fs::path(folder) / (name + "-" + shapeName(setting.size) + ".png")));
        }
        return picture;
    }

    // The picture's pixel at a point of the window in design units.
    Color pixelAt(const Bitmap& picture, Vec2 point) const
    {
        const float pixels = picture.width() / _window.width;
        return picture.at(int(point.x * pixels), picture.height() - 1 - int(point.y * pixels));
    }

    int catFurIn(const Bitmap& picture, const Rect& area) const
    {
        int count = 0;
        for (float x = std::max(area.minX(), 0.0f); x < std::min(area.maxX(), _window.width); x += 4)
            for (float y = std::max(area.minY(), 0.0f); y < std::min(area.maxY(), _window.height); y += 4)
                count += isCatFur(pixelAt(picture, {x, y}));
        return count;
    }

    // Nothing of the screen is left uncovered at its edges and corners.
    void expectCovered(const Bitmap& picture)
    {
        for (const Vec2& fraction :
             {Vec2{0, 0}, {0.5f, 0}, {1, 0}, {0, 0.5f}, {1, 0.5f}, {0, 1}, {0.5f, 1}, {1, 1}})
        {
            const Vec2 point{std::min(fraction.x * _window.width, _window.width - 1),
                             std::min(fraction.y * _window.height, _window.height - 1)};
            const Color pixel = pixelAt(picture, point);
            EXPECT_GT(pixel.r + pixel.g + pixel.b, 3 * 120) << point.x << ", " << point.y;
        }
    }

    // The top bar's plates and button lie whole on the screen, side by side.
    void expectTopBarFits(Node* layer)
    {
        std::vector<Rect> boxes;
        for (const Ptr<Node>& item : layer->below("Panel_Top")->children())
            boxes.push_back(item->worldBox());
        for (size_t i = 0; i < boxes.size(); ++i)
        {
            EXPECT_GE(boxes[i].minX(), 0);
            EXPECT_LE(boxes[i].maxX(), _window.width);
            EXPECT_LE(boxes[i].maxY(), _window.height);
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(overlap(boxes[i], boxes[j])) << i << " and " << j;
        }
    }

    std::string _sheet;
    std::string _rig;
    Size _window;
};

class FindCatArtTest : public MiniGameArtTest
{
protected:
    FindCatArtTest() : MiniGameArtTest(findCatSheet, findCatRig) {}

    // The layout, laid out as the game lays it out.
    Node* layOut()
    {
        Node* layer = addGameLayer(findCatLayout);
        placeBars(layer);
        auto* room = layer->below("Image_Bg");
        room->setPosition({_window.width / 2, _window.height / 2});
        room->setScale({_window.width / room->size().width, _window.height / room->size().height});
        return layer;
    }

    // The boxes of a level on their slots, in a layer of the window's size that shrinks about its middle.
    std::vector<Armature*> addBoxes(Node* layer, int count)
    {
        auto* boxes = create<Node>();
        boxes->setSize(_window);
        boxes->setAnchor({0.5f, 0.5f});
        boxes->setPosition({_window.width / 2, _window.height / 2});
        boxes->setScale(boxLayerScale.at(count));
        layer->addChild(boxes, 10);
        std::vector<Armature*> made;
        const std::vector<int> zOrders{2, 2, 1, 1};
        for (size_t slot = 0; slot < boxSlots.at(count).size(); ++slot)
        {
            auto* box = create<Armature>("FindCatAni");
            box->setPosition(boxSlots.at(count)[slot] * _window.extent());
            boxes->addChild(box, zOrders[slot]);
            made.push_back(box);
        }
        return made;
    }
};

TEST_P(FindCatArtTest, BoxesOfEveryLevelStandApartOnTheScreenBelowTheBar)
{
    Node* layer = layOut();
    game->step(1);
    const float barBottom = _window.height - layer->below("Panel_Top")->size().height;
    // The game takes a tap in the box's unscaled size about its slot, whatever the scale of the level.
    const Size box = bakedRig(findCatRig)->size;
    for (const auto& [count, slots] : boxSlots)
    {
        SCOPED_TRACE(count);
        std::vector<Rect> rects;
        for (const Vec2& slot : slots)
            rects.push_back(boxAbout(slot * _window.extent(), box));
        for (size_t i = 0; i < rects.size(); ++i)
        {
            EXPECT_GE(rects[i].minX(), 0);
            EXPECT_LE(rects[i].maxX(), _window.width);
            EXPECT_GE(rects[i].minY(), 0);
            EXPECT_LE(rects[i].maxY(), barBottom);
            for (size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(overlap(rects[i], rects[j])) << i << " and " << j;
        }
    }
    expectTopBarFits(layer);
}

TEST_P(FindCatArtTest, TheCatShowsOnlyWhereSheHidesAndWhereSheIsFound)
{
    Node* layer = layOut();
    const std::vector<Armature*> boxes = addBoxes(layer, 3);
    // The two boxes of the countdown show their pose at rest: shut, and empty.
    game->step(1);
    shot("findcat-rest");
    for (Armature* box : boxes)
        EXPECT_EQ(catFurIn(game->screenshot(), box->worldBox()), 0);

    // The level starts: the cat hops into the back box and looks about, and the others shut on nothing.
    boxes[2]->play(0);
    boxes[0]->play(1);
    boxes[1]->play(1);
    game->wait(0.7);
    const Bitmap hiding = shot("findcat-hiding");
    expectCovered(hiding);
    // Her head shows above the box that she is in, and nowhere else.
    const auto above = [](Armature* box) {
        const Rect around = box->worldBox();
        return Rect(around.minX(), around.minY() + around.size.height / 3, around.size.width,
                    around.size.height);
    };
    EXPECT_GT(catFurIn(hiding, above(boxes[2])), 20);
    EXPECT_EQ(catFurIn(hiding, above(boxes[0])), 0);
    game->wait(1.25);
    const Bitmap shut = shot("findcat-shut");
    for (Armature* box : boxes)
        EXPECT_EQ(catFurIn(shut, above(box)), 0);

    // A wrong pick: that box opens at once and the others after it; only hers shows the cat.
    boxes[0]->play(6);
    boxes[1]->play(5);
    boxes[2]->play(4);
    game->wait(0.5);
    shot("findcat-opening");
    game->wait(1.2);
    const Bitmap open = shot("findcat-open");
    EXPECT_GT(catFurIn(open, above(boxes[2])), 20);
    EXPECT_EQ(catFurIn(open, above(boxes[0])), 0);
    EXPECT_EQ(catFurIn(open, above(boxes[1])), 0);
}

// Every frame of the rig, which is the same in design units on every shape of screen: one shape is enough.
using FindCatFramesTest = FindCatArtTest;

// She is taller than the box's front: while she ducks in, peeks or pops up, no fur may show under the box's
// foot, nor beside its front, at any frame.
TEST_P(FindCatFramesTest, TheCatNeverShowsUnderOrBesideHerBox)
{
    layOut();
    // On the rug, whose pale blue is all that lies about the box.
    auto* box = create<Armature>("FindCatAni");
    box->setPosition({_window.width / 2, _window.height * 0.3f});
    director().runningScene()->addChild(box, 20000);
    const float foot = box->position().y - footBelowOrigin;
    const float left = box->position().x - frontHalfWidth;
    const float right = box->position().x + frontHalfWidth;
    const Rect under(left, foot - 80, 2 * frontHalfWidth, 78);
    const Rect besideLeft(left - 60, foot, 60, frontHeight);
    const Rect besideRight(right, foot, 60, frontHeight);
    for (const auto& [animation, seconds] : {std::pair{0, 1.8}, {3, 1.6}, {4, 1.6}})
    {
        box->play(animation);
        for (double time = 0; time < seconds; time += 1.0 / 30)
        {
            const Bitmap picture = game->screenshot();
            int fur = 0;
            for (const Rect& outside : {under, besideLeft, besideRight})
                fur += catFurIn(picture, outside);
            if (fur != 0)
                shot("findcat-fur-outside-" + std::to_string(animation));
            ASSERT_EQ(fur, 0) << "animation " << animation << " at " << time << " s";
            game->wait(1.0 / 30);
        }
    }
}

TEST_P(FindCatArtTest, FourBoxesFitTheLastLevels)
{
    Node* layer = layOut();
    const std::vector<Armature*> boxes = addBoxes(layer, 4);
    for (Armature* box : boxes)
        box->play(2);
    boxes[3]->play(4);
    game->wait(1);
    expectCovered(shot("findcat-four"));
}

INSTANTIATE_TEST_SUITE_P(Screens, FindCatArtTest, ValuesIn(screenShapes),
                         [](const auto& screen) { return shapeName(screen.param); });
INSTANTIATE_TEST_SUITE_P(Screens, FindCatFramesTest, Values(screenShapes.front()),
                         [](const auto& screen) { return shapeName(screen.param); });

class HitMouseArtTest : public MiniGameArtTest
{
protected:
    HitMouseArtTest() : MiniGameArtTest(hitMouseSheet, hitMouseRig) {}

    // The layout, laid out as the game lays it out, with the hammer over the middle of the board.
    Node* layOut()
    {
        Node* layer = addGameLayer(hitMouseLayout);
        placeBars(layer);
        const float width = _window.width;
        auto* house = layer->below("Image_House");
        auto* ground = layer->below("Image_Bg");
        ground->setScaleX(width / ground->size().width);
        _groundHeight = ground->size().height;
        house->setPosition({width / 2, _window.height});
        house->setScale(
            {width / house->size().width, (_window.height - _groundHeight) / house->size().height});
        auto* line = layer->below("Image_Line");
        line->setPosition({width / 2, line->position().y});
        line->setScaleX(width / line->size().width);
        auto* board = layer->below("Image_Board");
        board->setPosition({width / 2, board->position().y});
        _laneWidth = board->size().width / 4;
        _firstLane = board->position().x - 2 * _laneWidth;

        _hammer = create<Armature>("HitMouseAni");
        _hammer->setPosition({width / 2, _groundHeight + 10});
        _hammer->play(1);
        layer->addChild(_hammer, 8);
        return layer;
    }

    float laneMiddle(int lane) const { return _firstLane + (lane + 0.5f) * _laneWidth; }

    Armature* addMouse(Node* layer, int lane, float height, int animation)
    {
        auto* mouse = create<Armature>("HitMouseAni");
        mouse->setPosition({laneMiddle(lane), height});
        mouse->play(animation);
        layer->below("Panel_Game")->addChild(mouse, 3);
        return mouse;
    }

    float _groundHeight = 0;
    float _laneWidth = 0;
    float _firstLane = 0;
    Armature* _hammer = nullptr;
};

TEST_P(HitMouseArtTest, EveryRunCrossesTheHitZoneOfItsLaneInTimeToBeHit)
{
    Node* layer = layOut();
    game->step(1);
    // A lane is a thing to tap, and the four lie on the screen.
    EXPECT_GE(_laneWidth, 88);
    EXPECT_GE(_firstLane, 0);
    EXPECT_LE(_firstLane + 4 * _laneWidth, _window.width);

    // A mouse is hit where the lower half of its box, narrowed to half, meets the zone.
    const Size box = bakedRig(hitMouseRig)->size;
    const auto hitBox = [&](float y) {
        return Rect(-box.width / 4, y - 0.3f * box.height, box.width / 2, box.height / 2);
    };
    const Rect zone(-box.width, zoneBottom, 2 * box.width, zoneTop - zoneBottom);
    const float end = _groundHeight + runPastGround;
    EXPECT_FALSE(overlap(hitBox(runStart), zone));
    EXPECT_TRUE(overlap(hitBox(end), zone));
    // It comes into the zone early enough that a slow one stays there for most of a second, and it starts
    // out of sight below the screen.
    const float entry = zoneBottom - 0.2f * box.height;
    EXPECT_GE((end - entry) / (end - runStart) * slowRunSeconds, 0.8f);
    EXPECT_LE(runStart + 0.2f * box.height, 0);
    // The box of a mouse stays within its lane, so that a strike hits only that lane's mice.
    EXPECT_LE(box.width / 2, _laneWidth);
    expectTopBarFits(layer);
}

TEST_P(HitMouseArtTest, MiceRunAndAreHitUnderTheHammer)
{
    Node* layer = layOut();
    addMouse(layer, 0, 300, 6);
    addMouse(layer, 1, _groundHeight + 20, 4);
    addMouse(layer, 3, 120, 2);
    game->wait(0.3);
    const Bitmap running = shot("hitmouse-running");
    expectCovered(running);

    // The hammer comes down on the zone of the lane that is tapped: its pink barrel lies across it.
    const float struck = laneMiddle(2);
    _hammer->setPosition({struck, _hammer->position().y});
    _hammer->play(0);
    game->step(5);
    const Bitmap down = game->screenshot();
    for (const float along : {-25.0f, 25.0f})
    {
        const Color barrel = pixelAt(down, {struck - 9, 0.5f * (zoneBottom + zoneTop) + along});
        EXPECT_GT(barrel.r, 200) << along;
        EXPECT_LT(barrel.g, 170) << along;
    }

    // A mouse struck there sees stars, in two bursts.
    _hammer->play(0);
    Armature* hit = addMouse(layer, 2, 590, 3);
    for (const std::string burst : {"Minigames/HitMouse/effect_dalaoshu_bao_add.plist",
                                    "Minigames/HitMouse/effect_dalaoshu_star.plist"})
    {
        auto* particles = create<ParticleSystem>(burst);
        particles->setPosition(hit->position());
        layer->addChild(particles, 9);
    }
    game->step(5);
    shot("hitmouse-strike");
    game->wait(0.3);
    shot("hitmouse-dizzy");

    // A hit plays once and ends, which is when the game takes the mouse away.
    bool ended = false;
    hit->setEndCallback([&](const std::string&) { ended = true; });
    game->wait(0.6);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(hit->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Screens, HitMouseArtTest, ValuesIn(screenShapes),
                         [](const auto& screen) { return shapeName(screen.param); });

} // namespace tests
