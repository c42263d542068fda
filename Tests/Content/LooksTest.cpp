#include "BakedSizes.h"
#include "Classes/Entity/Item.h"
#include "Classes/Entity/ItemSubMenu.h"
#include "Classes/Entity/MonsterList.h"
#include "Classes/Json/ConfigDataCenter.h"
#include "Engine/Core/Files.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Layout.h"
#include "Tests/GameSupport/GameTest.h"
#include "Tools/Bake/Data/Pieces.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

// The looks of the make-up room: hairstyles, eye colours, hair ornaments and earrings. Every choice names
// baked pictures, the pictures that take each other's place keep one canvas, and the targets that wear them
// stand where the pictures were drawn to go, on each of the three girls.
//
// With LUMI_LOOKS_SHOTS set to a folder, contact sheets of every look on the three girls are written there.

namespace tests
{

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace
{

// The choices of each tool, as its sub-menu offers them; 170 takes the piece off and belongs to the garments.
struct Tool
{
    int id;
    int first;
    int last;
    const char* worn;
};
const Tool tools[] = {
    {20, 1, 12, "res/looks/hair_{}"},
    {21, 13, 20, "res/looks/eyes_{}"},
    {35, 96, 104, "res/looks/ornament_{}"},
    {38, 105, 114, "res/looks/earring_{}"},
};
constexpr int takeOff = 170;
constexpr int ornamentTool = 35;
constexpr int earringTool = 38;

// Where her pictures stand, in her units (y up, from the base of her neck): the middle of the hair's canvas,
// its size, her right ear lobe and the place on her head where an ornament sits.
constexpr Vec2 hairMiddle{0, 150};
constexpr Size hairCanvas{680, 1100};
constexpr Vec2 earLobe{176, 224};
constexpr Vec2 ornamentSpot{-142, 500};

bool baked(const std::string& picture)
{
    return fs::is_regular_file(fs::path(LUMI_ASSETS) / picture);
}

Bitmap bakedPicture(const std::string& picture)
{
    const auto bytes = readFile(fs::path(LUMI_ASSETS) / picture);
    return bytes ? Bitmap::decode(*bytes) : Bitmap();
}

// The alpha of a hair picture at a point of her body.
int hairAlphaAt(const Bitmap& hair, Vec2 point)
{
    const Vec2 offset = point - hairMiddle;
    return hair.at(int(hairCanvas.width / 2 + offset.x), int(hairCanvas.height / 2 - offset.y)).a;
}

// The targets of the make-up room's pieces on one girl, by tool.
std::map<int, std::vector<Ptr<const Monster>>> pieceTargetsOf(int girl)
{
    MonsterList list;
    list.initMonsterList(ConfigDataCenter::instance()->monster(girl));
    std::map<int, std::vector<Ptr<const Monster>>> targets;
    if (const MonsterList::Kinds* kinds = list.getMonsterType(EGameRoom_Makeup))
        for (const auto& [kind, monsters] : *kinds)
            for (const auto& target : monsters)
                for (const int tool : target->getMItemType())
                    if (tool == ornamentTool || tool == earringTool)
                        targets[tool].push_back(target);
    return targets;
}

class Looks : public GameTest
{
protected:
    void SetUp() override { launch(); }

    const ItemSubMenu* choice(int id) { return player().getItemSubMenuList()->getItemSubMenuByID(id); }
};

} // namespace

TEST_F(Looks, EveryChoiceIsOfferedInTheMakeupRoomWithBakedPicturesAndFairTerms)
{
    for (const Tool& tool : tools)
    {
        SCOPED_TRACE(fmt::format("tool {}", tool.id));
        int free = 0;
        for (int id = tool.first; id <= tool.last; ++id)
        {
            SCOPED_TRACE(fmt::format("choice {}", id));
            const ItemSubMenu* entry = choice(id);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->getRoom(), EGameRoom_Makeup);
            EXPECT_EQ(entry->getSImage(), fmt::format(fmt::runtime(tool.worn), id) + ".png");
            for (const std::string& picture :
                 {entry->getSIcon(), entry->getSImage(), entry->getSMissionIcon()})
                EXPECT_TRUE(baked(picture)) << picture;
            switch (entry->getSLock())
            {
            case ESubMenuLock_Free:
                ++free;
                EXPECT_EQ(entry->getSPrice(), 0);
                break;
            case ESubMenuLock_Video:
            case ESubMenuLock_Coins:
                EXPECT_GE(entry->getSPrice(), 100);
                EXPECT_LE(entry->getSPrice(), 600);
                break;
            default:
                ADD_FAILURE() << "lock " << entry->getSLock();
            }
        }
        // The first few of each list are free, so that every child can start.
        EXPECT_GE(free, 3);

        // Once the room has the tool, its sub-menu lists these choices and nothing it cannot show.
        if (const Item* item = player().getItemList()->getItemByID(tool.id))
        {
            for (const int id : item->getIconResID())
                EXPECT_TRUE((id >= tool.first && id <= tool.last) || id == takeOff) << id;
        }
    }
}

TEST(LooksPictures, KeepTheCanvasOfWhatTheyReplace)
{
    std::vector<BakedSize> sizes{{"res/makeup/makeup_toufa02", 680, 1100},
                                 {"res/role/girl1_eyeball", 100, 100}};
    const std::pair<const Tool&, Size> canvases[] = {
        {tools[0], {680, 1100}}, {tools[1], {100, 100}}, {tools[2], {234, 234}}, {tools[3], {104, 182}}};
    for (const auto& [tool, canvas] : canvases)
        for (int id = tool.first; id <= tool.last; ++id)
            sizes.push_back(
                {fmt::format(fmt::runtime(tool.worn), id), int(canvas.width), int(canvas.height)});
    expectBakedSizes(sizes);
}

TEST(LooksPictures, EveryHairstyleLeavesHerEarsBareAndHoldsAnOrnament)
{
    // Earrings hang in front of the hair, so no style may cover an ear; an ornament sits on the hair, so
    // every style has hair under it, and over her crown.
    // Her own tidy hair, which she comes into the room with, among them.
    std::vector<std::string> styles{"res/makeup/makeup_toufa02.png"};
    for (int id = tools[0].first; id <= tools[0].last; ++id)
        styles.push_back(fmt::format("res/looks/hair_{}.png", id));
    for (const std::string& style : styles)
    {
        SCOPED_TRACE(style);
        const Bitmap hair = bakedPicture(style);
        ASSERT_EQ(hair.width(), int(hairCanvas.width));
        for (const float side : {-1.0f, 1.0f})
        {
            EXPECT_EQ(hairAlphaAt(hair, {side * earLobe.x, earLobe.y}), 0);
            EXPECT_EQ(hairAlphaAt(hair, {side * 180, 290}), 0) << "the middle of the ear";
        }
        EXPECT_EQ(hairAlphaAt(hair, ornamentSpot), 255);
        EXPECT_EQ(hairAlphaAt(hair, {0, 590}), 255) << "the crown";
        // Her face stays clear from the brows down.
        EXPECT_EQ(hairAlphaAt(hair, {0, 300}), 0);
        EXPECT_EQ(hairAlphaAt(hair, {-86, 370}), 0);
    }
}

TEST_F(Looks, OrnamentAndEarringsAreWornInFrontOfTheHairAtTheirPlaces)
{
    for (int girl = 0; girl < 3; ++girl)
    {
        SCOPED_TRACE(fmt::format("girl {}", girl));
        auto targets = pieceTargetsOf(girl);
        ASSERT_EQ(targets[ornamentTool].size(), 1u);
        ASSERT_EQ(targets[earringTool].size(), 2u);
        for (const auto& [tool, worn] : targets)
        {
            for (const auto& target : worn)
            {
                SCOPED_TRACE(fmt::format("target {}", target->getMID()));
                EXPECT_GE(target->getMID(), 150);
                EXPECT_LE(target->getMID(), 169);
                EXPECT_FALSE(target->getMVisible());
                EXPECT_NE(target->getMAddType(), 0) << "on the front panel, with the hair";
                EXPECT_GT(target->getZorder(), 4) << "in front of the hair";
                EXPECT_TRUE(baked(target->getDefaultPic())) << target->getDefaultPic();
            }
        }
        // The ornament is drawn for the right of her head and worn, mirrored, on the left.
        EXPECT_EQ(targets[ornamentTool][0]->getMPos(), ornamentSpot);
        EXPECT_EQ(targets[ornamentTool][0]->getMType(), EGameMonsterType_PairedGarment);
        EXPECT_EQ(targets[ornamentTool][0]->getMFlag(), 1);
        // One earring on each ear, the left one the right one's mirror; each hook goes at the lobe, 65 below
        // the middle of the canvas.
        std::sort(targets[earringTool].begin(), targets[earringTool].end(),
                  [](const auto& a, const auto& b) { return a->getMPos().x > b->getMPos().x; });
        const Monster& right = *targets[earringTool][0];
        const Monster& left = *targets[earringTool][1];
        EXPECT_EQ(right.getMType(), EGameMonsterType_PairedGarment);
        EXPECT_EQ(left.getMType(), EGameMonsterType_PairedGarment);
        EXPECT_EQ(right.getMFlag(), 0);
        EXPECT_EQ(left.getMFlag(), 1);
        EXPECT_EQ(right.getMPos(), (Vec2{earLobe.x, earLobe.y - 65}));
        EXPECT_EQ(left.getMPos(), (Vec2{-earLobe.x, earLobe.y - 65}));
    }
}

namespace
{

// A girl of the layout piece, wearing one look: her hair, her eyes, and the ornament and earrings at the
// places of their targets.
class LooksSheet : public GameTest
{
protected:
    struct Look
    {
        // 0 is the tidy hair she comes with.
        int hair;
        int eyes;
        int ornament;
        int earring;
    };

    void open(Size screen)
    {
        setting.size = screen;
        launch();
        stage = coverScreen({246, 233, 255, 255});
    }

    void show(int n, const Look& look, Vec2 neck, float scale)
    {
        const bake::Sources sources(fs::path(LUMI_SOURCE) / "Content");
        bake::Problems problems;
        const bake::Pieces pieces(sources, problems);
        const std::string layout = pieces.expand(fmt::format(
            R"({{"root": {{"piece": "girl", "n": {}, "hair": "{}"}}}})", n,
            look.hair ? fmt::format("res/looks/hair_{}.png", look.hair) : "res/makeup/makeup_toufa02.png"));
        const Ptr<Node> girl = Layout::parse(layout)->root().build(director().windowSize());
        for (const char* eye : {"Eyeball_L", "Eyeball_R"})
            static_cast<Image*>(girl->findChild(eye))
                ->setPicture(Picture(fmt::format("res/looks/eyes_{}.png", look.eyes)));
        for (const auto& [tool, targets] : pieceTargetsOf(n - 1))
        {
            for (const auto& target : targets)
            {
                const std::string picture = tool == ornamentTool
                                                ? fmt::format("res/looks/ornament_{}.png", look.ornament)
                                                : fmt::format("res/looks/earring_{}.png", look.earring);
                const Ptr<Image> worn = make<Image>(Picture(picture));
                worn->setPosition(target->getMPos());
                worn->setMirrored(target->getMFlag() == 1);
                girl->addChild(worn.get(), 20);
            }
        }
        girl->setPosition(neck);
        girl->setScale(scale);
        stage->addChild(girl.get());
    }

    // The k-th look of a sheet, so that every choice of every tool is worn by someone.
    static Look lookFor(int k) { return {1 + k % 12, 13 + k % 8, 96 + k % 9, 105 + k % 10}; }

    Node* stage = nullptr;
};

} // namespace

// Not a check: the contact sheets for looking at the looks, written only when a folder is given.
TEST_F(LooksSheet, ContactSheet)
{
    const char* folder = std::getenv("LUMI_LOOKS_SHOTS");
    if (!folder)
        GTEST_SKIP() << "LUMI_LOOKS_SHOTS names no folder";

    // Far: twelve heads and shoulders a sheet, one sheet per girl, at the scales of the dressing room and the
    // hub.
    for (const float scale : {0.25f, 0.45f})
    {
        for (const int n : {1, 2, 3})
        {
            open({std::round(720 * scale * 6), std::round(720 * scale * 3.6f)});
            const Size window = director().windowSize();
            const Vec2 cell{window.width / 6, window.height / 3.6f};
            for (int k = 0; k < 12; ++k)
                show(n, lookFor(k + n),
                     {cell.x * (k % 6 + 0.5f), window.height - cell.y * (1.1f + 1.7f * (k / 6))},
                     scale * cell.x / (720 * scale));
            EXPECT_TRUE(game->screenshot().savePng(
                fmt::format("{}/looks_girl{}_{}.png", folder, n, int(scale * 100))));
        }
    }
    // Near: her face at the size of the make-up room, with four looks per girl.
    for (const int n : {1, 2, 3})
    {
        for (int k = 0; k < 4; ++k)
        {
            open({640, 960});
            show(n, lookFor(3 * k + n), {320, 60}, 1.1f);
            EXPECT_TRUE(game->screenshot().savePng(fmt::format("{}/looks_girl{}_near{}.png", folder, n, k)));
        }
        // As she comes into the room, in her own hair.
        open({640, 960});
        show(n, {0, 13 + n, 96 + n * 2, 104 + n * 3}, {320, 60}, 1.1f);
        EXPECT_TRUE(game->screenshot().savePng(fmt::format("{}/looks_girl{}_own_hair.png", folder, n)));
    }
    // The icons of the sub-menus on their tiles, a row per tool, and the pictures of the wishes beside them.
    open({640, 960});
    float y = 900;
    for (const Tool& tool : tools)
    {
        for (int id = tool.first; id <= tool.last; ++id)
        {
            const int column = (id - tool.first) % 6;
            const Ptr<Image> tile = make<Image>(Picture("res/common/tile_item.png"));
            tile->setPosition({50 + column * 100.0f, y});
            tile->setScale(0.75f);
            stage->addChild(tile.get());
            const Ptr<Image> icon = make<Image>(Picture(fmt::format("res/looks/icon_{}.png", id)));
            icon->setPosition(tile->position());
            icon->setScale(0.55f);
            stage->addChild(icon.get());
            if (column == 5 || id == tool.last)
                y -= 90;
        }
    }
    for (int id = 1; id <= 114; id = id == 20 ? 96 : id + 1)
    {
        const int k = id < 96 ? id - 1 : id - 76;
        const Ptr<Image> wish = make<Image>(Picture(fmt::format("res/looks/mission_{}.png", id)));
        wish->setPosition({40 + (k % 10) * 62.0f, y - 20 - (k / 10) * 62.0f});
        wish->setScale(0.6f);
        stage->addChild(wish.get());
    }
    EXPECT_TRUE(game->screenshot().savePng(fmt::format("{}/looks_icons.png", folder)));

    // Whole, on a tall screen.
    open({1080, 2400});
    const Size window = director().windowSize();
    for (const int n : {1, 2, 3})
        show(n, lookFor(n * 5), {window.width * (n - 0.5f) / 3, window.height * 0.6f}, 0.3f);
    EXPECT_TRUE(game->screenshot().savePng(fmt::format("{}/looks_whole_1080x2400.png", folder)));
}

} // namespace tests
