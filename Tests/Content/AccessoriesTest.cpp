#include "Classes/Entity/Item.h"
#include "Classes/Entity/ItemSubMenu.h"
#include "Classes/Entity/MonsterList.h"
#include "Classes/Json/ConfigDataCenter.h"
#include "Engine/Core/Director.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/Layout.h"
#include "Tests/GameSupport/GameTest.h"
#include "Tools/Bake/Data/Pieces.h"

#include <fmt/core.h>

#include <cstdlib>
#include <filesystem>

// The girl's accessories: necklaces, bags, shoes, and the tiaras and glasses that share one place on her
// head. Each tool's choices replace one another on a single target, so every worn picture must keep that
// target's canvas.
//
// With LUMI_ACCESSORY_SHOTS set to a folder, contact sheets of every accessory on each girl, near and far,
// are written there for looking at.

namespace tests
{

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace
{

constexpr int takeOff = 170;

struct Row
{
    int tool;
    std::vector<int> choices;
    // Where the piece stands among her own pictures in the layout piece: her lower body is at 10, her
    // hair 14.
    int zInPiece;
};

const std::vector<Row> rows{
    {36, {115, 116, 117, 118, 119, 120, 121, 122}, 12},
    {41, {152, 153, 154, 155, 156}, 12},
    {44, {171, 172, 173, 174, 175, 176, 177, 178}, 11},
    {37, {179, 180, 181, 182, 183, 184}, 15},
};

bool baked(const std::string& picture)
{
    return !picture.empty() && fs::is_regular_file(fs::path(LUMI_ASSETS) / picture);
}

Size sizeOf(const std::string& picture)
{
    const Bitmap bitmap = Bitmap::load((fs::path(LUMI_ASSETS) / picture).string());
    return {float(bitmap.width()), float(bitmap.height())};
}

class Accessories : public GameTest
{
protected:
    void SetUp() override { launch(); }

    const ItemSubMenu* choice(int id) { return player().getItemSubMenuList()->getItemSubMenuByID(id); }

    // The dress-up targets of one girl that a tool acts on.
    std::vector<Ptr<const Monster>> targetsOf(int girl, int tool)
    {
        MonsterList list;
        list.initMonsterList(ConfigDataCenter::instance()->monster(girl));
        std::vector<Ptr<const Monster>> targets;
        if (const MonsterList::Kinds* kinds = list.getMonsterType(EGameRoom_Dress))
            for (const auto& [kind, monsters] : *kinds)
                for (const Ptr<const Monster>& target : monsters)
                    if (std::ranges::count(target->getMItemType(), tool) > 0)
                        targets.push_back(target);
        return targets;
    }
};

} // namespace

TEST_F(Accessories, EveryChoiceIsBakedPricedAndWishable)
{
    for (const Row& row : rows)
    {
        int free = 0;
        for (const int id : row.choices)
        {
            SCOPED_TRACE(fmt::format("choice {}", id));
            const ItemSubMenu* entry = choice(id);
            ASSERT_NE(entry, nullptr);
            EXPECT_TRUE(baked(entry->getSIcon())) << entry->getSIcon();
            EXPECT_TRUE(baked(entry->getSImage())) << entry->getSImage();
            EXPECT_TRUE(baked(entry->getSMissionIcon())) << entry->getSMissionIcon();
            EXPECT_EQ(entry->getRoom(), EGameRoom_Dress);
            EXPECT_GT(entry->getWeight(), 0);
            if (entry->getSLock() == 0)
                ++free;
            else
                // A video choice is sold for coins while no video can be had.
                EXPECT_THAT(entry->getSPrice(), AllOf(Ge(100), Le(600)));
        }
        EXPECT_GE(free, 2) << "tool " << row.tool;
    }
    const ItemSubMenu* none = choice(takeOff);
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(baked(none->getSIcon()));
    EXPECT_EQ(none->getSLock(), 0);
    EXPECT_EQ(none->getWeight(), 0) << "nobody wishes for nothing";
}

TEST_F(Accessories, EachToolHasOneTargetPerGirlThatEveryChoiceFits)
{
    for (const Row& row : rows)
    {
        const Item* tool = player().getItemList()->getItemByID(row.tool);
        ASSERT_NE(tool, nullptr) << row.tool;
        // The tool's list names its own choices, and perhaps the entry that takes the piece off.
        for (const int id : tool->getIconResID())
        {
            EXPECT_NE(choice(id), nullptr) << "tool " << row.tool << " lists " << id;
            EXPECT_TRUE(id == takeOff || std::ranges::count(row.choices, id) > 0)
                << "tool " << row.tool << " lists " << id;
        }
        EXPECT_EQ(std::ranges::count_if(tool->getIconResID(), [](int id) { return id != takeOff; }),
                  std::ssize(row.choices))
            << "tool " << row.tool << " offers every choice";
        for (const int girl : {0, 1, 2})
        {
            SCOPED_TRACE(fmt::format("tool {}, girl {}", row.tool, girl));
            const auto targets = targetsOf(girl, row.tool);
            ASSERT_EQ(targets.size(), 1u);
            const Monster& target = *targets.front();
            EXPECT_FALSE(target.getMVisible()) << "she arrives without it";
            EXPECT_NE(target.getMAddType(), 0) << "worn in front of her";
            EXPECT_TRUE(baked(target.getDefaultPic()));
            const Size canvas = sizeOf(target.getDefaultPic());
            for (const int id : row.choices)
            {
                EXPECT_EQ(choice(id)->getSFlag(), target.getMFlag()) << id;
                EXPECT_EQ(sizeOf(choice(id)->getSImage()), canvas) << id;
            }
        }
    }
}

// Not a check: contact sheets for looking at the accessories, written only when a folder is given. Each girl
// wears the n-th choice of every tool at once, far as the dress room shows her and near for the head and
// neck.
TEST_F(Accessories, ContactSheet)
{
    const char* folder = std::getenv("LUMI_ACCESSORY_SHOTS");
    if (!folder)
        GTEST_SKIP() << "LUMI_ACCESSORY_SHOTS names no folder";
    const fs::path content = fs::path(LUMI_SOURCE) / "Content";
    const bake::Sources sources(content);
    bake::Problems problems;
    const bake::Pieces pieces(sources, problems);

    // The n-th girl in the n-th choice of every tool and, when one is given, in one of the hairstyles.
    const auto dressed = [&](Node* stage, int n, size_t look, Vec2 neck, float scale, int hairstyle = 0) {
        const std::string hair =
            hairstyle ? fmt::format(R"(, "hair": "{}")", choice(hairstyle)->getSImage()) : "";
        const std::string layout =
            pieces.expand(fmt::format(R"({{"root": {{"piece": "girl", "n": {}{}}}}})", n, hair));
        const Ptr<Node> girl = Layout::parse(layout)->root().build(director().windowSize());
        girl->setPosition(neck);
        girl->setScale(scale);
        stage->addChild(girl.get());
        for (const Row& row : rows)
        {
            const Ptr<const Monster> target = targetsOf(n - 1, row.tool).front();
            const ItemSubMenu* entry = choice(row.choices[look % row.choices.size()]);
            const Ptr<Sprite> piece = make<Sprite>(Picture(entry->getSImage()));
            piece->setPosition(target->getMPos());
            girl->addChild(piece.get(), row.zInPiece);
        }
    };

    const Color lilac{246, 233, 255, 255};
    const auto window = [] { return director().windowSize(); };
    // Near enough to see a clasp, and far enough for the crown and the bag to show together.
    const float near = 0.5f;
    // The icons of the sub-menu on its tiles, and the wish pictures beside them.
    setting.size = {640, 960};
    launch();
    Node* icons = coverScreen(lilac);
    std::vector<int> all{takeOff};
    for (const Row& row : rows)
        all.insert(all.end(), row.choices.begin(), row.choices.end());
    for (size_t i = 0; i < all.size(); ++i)
    {
        const ItemSubMenu* entry = choice(all[i]);
        const Vec2 place{60 + 105.0f * float(i % 3) * 2, window().height - 60 - 105.0f * float(i / 3) / 1.2f};
        for (const auto& [picture, offset] :
             {std::pair{entry->getSIcon(), 0.0f}, std::pair{entry->getSMissionIcon(), 100.0f}})
        {
            if (picture.empty())
                continue;
            const Ptr<Sprite> tile = make<Sprite>(Picture("res/common/tile_item.png"));
            const Ptr<Sprite> icon = make<Sprite>(Picture(picture));
            tile->setPosition(place + Vec2{offset, 0});
            tile->setScale(0.85f);
            icon->setPosition(place + Vec2{offset, 0});
            icon->setScale(0.85f);
            icons->addChild(tile.get());
            icons->addChild(icon.get());
        }
    }
    EXPECT_TRUE(game->screenshot().savePng(fmt::format("{}/accessories_icons.png", folder)));

    for (const int n : {1, 2, 3})
    {
        // Far: the whole wardrobe, eight looks in a row, at the dress room's far scale.
        setting.size = {1640, 760};
        launch();
        Node* stage = coverScreen(lilac);
        for (size_t look = 0; look < 8; ++look)
            dressed(stage, n, look,
                    {window().width * (float(look) + 0.5f) / 8, window().height - 30 - 800 * 0.25f}, 0.25f);
        EXPECT_TRUE(game->screenshot().savePng(fmt::format("{}/accessories_far_girl{}.png", folder, n)));

        // Near: her head, neck and hands, at about the scale of the room's near view, four looks a sheet.
        // Each near look has a hairstyle of its own, so that every style is seen under a crown and glasses.
        for (const size_t first : {0u, 4u, 8u})
        {
            setting.size = {1800, 1060};
            launch();
            stage = coverScreen(lilac);
            for (size_t look = first; look < first + 4; ++look)
                dressed(
                    stage, n, look,
                    {window().width * (float(look - first) + 0.5f) / 4, window().height - 20 - 800 * near},
                    near, int(look) + 1);
            EXPECT_TRUE(game->screenshot().savePng(
                fmt::format("{}/accessories_near_girl{}_{}.png", folder, n, first / 4 + 1)));
        }

        // The feet, close.
        setting.size = {1600, 500};
        launch();
        stage = coverScreen(lilac);
        for (size_t look = 0; look < 8; ++look)
            dressed(stage, n, look, {window().width * (float(look) + 0.5f) / 8, 20 + 2140 * 0.45f}, 0.45f);
        EXPECT_TRUE(game->screenshot().savePng(fmt::format("{}/accessories_feet_girl{}.png", folder, n)));
    }
}

} // namespace tests
