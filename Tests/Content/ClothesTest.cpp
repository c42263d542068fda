#include "BakedSizes.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Json.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/Layout.h"
#include "Tests/GameSupport/GameTest.h"
#include "Tools/Bake/Data/Pieces.h"

#include <fmt/core.h>

#include <cstdlib>
#include <map>
#include <set>
#include <span>

// The wardrobe of tops, skirts and dresses: that each choice has its pictures, goes on a target of its own
// kind, and covers the girl's vest and shorts without reaching her hands.
//
// With LUMI_CLOTHES_SHOTS set to a folder, contact sheets of the three girls in every garment are written
// there, far and near, for looking at.

namespace tests
{

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace
{

const fs::path content = fs::path(LUMI_SOURCE) / "Content";

constexpr int topTool = 40;
constexpr int skirtTool = 39;
constexpr int dressTool = 42;

const std::vector<int> tops{123, 124, 125, 126, 127, 128, 129, 130, 131, 132};
const std::vector<int> skirts{133, 134, 135, 136, 137, 138, 139, 140};
const std::vector<int> dresses{141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 195};

Json config(const std::string& name)
{
    return Json::parse(readFile(content / "Config" / name).value());
}

std::vector<int> parseList(const std::string& text)
{
    std::vector<int> numbers;
    std::string digits;
    for (const char c : text + ",")
    {
        if (c == '-' || std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
        else if (!digits.empty())
            numbers.push_back(std::stoi(std::exchange(digits, "")));
    }
    return numbers;
}

Vec2 parsePoint(const std::string& text)
{
    Vec2 point;
    EXPECT_EQ(std::sscanf(text.c_str(), "{%f,%f}", &point.x, &point.y), 2) << text;
    return point;
}

struct Entry
{
    int flag = 0;
    std::string icon, image, wish;
    int lock = 0, price = 0;
};

std::map<int, Entry> entries()
{
    std::map<int, Entry> found;
    for (const Json& record : config("ItemSubMenu.json").items())
        found[record["ID"].as<int>()] = {
            record["Flag"].as<int>(),          record["Icon"].as<std::string>(),
            record["Image"].as<std::string>(), record["MissionIcon"].as<std::string>(),
            record["Lock"].as<int>(),          record["Price"].as<int>()};
    return found;
}

struct Target
{
    int id = 0;
    std::vector<int> tools;
    int flag = 0;
    Vec2 place;
    int z = 0;
    std::string picture;
};

// The dress-up room's garment targets of one girl's file.
std::vector<Target> garmentTargets(int role)
{
    std::vector<Target> found;
    for (const Json& record : config(fmt::format("Monster{}.json", role)).items())
    {
        const std::vector<int> tools = parseList(record["ItemType"].as<std::string>());
        const bool garment = std::ranges::any_of(
            tools, [](int tool) { return tool == topTool || tool == skirtTool || tool == dressTool; });
        if (record["SceneID"].as<int>() == 2 && garment)
            found.push_back({record["ID"].as<int>(), tools, record["Flag"].as<int>(),
                             parsePoint(record["Pos"].as<std::string>()), record["Zorder"].as<int>(),
                             record["DefaultPic"].as<std::string>()});
    }
    return found;
}

const Target* targetFor(const std::vector<Target>& targets, int tool, int flag)
{
    for (const Target& target : targets)
        if (target.flag == flag && std::ranges::find(target.tools, tool) != target.tools.end())
            return &target;
    return nullptr;
}

Bitmap baked(const std::string& picture)
{
    return Bitmap::decode(readFile(fs::path(LUMI_ASSETS) / picture).value());
}

// Points of the girl in her drawing's space (x right, y down from the base of her neck).
const Vec2 vest[] = {{84, 8},     {-84, 8},   {0, 100},    {110, 60},  {-110, 60},  {146, 180},
                     {-146, 180}, {134, 300}, {-134, 300}, {118, 430}, {-118, 430}, {0, 300}};
const Vec2 shorts[] = {{0, 470},   {124, 460},  {-124, 460}, {100, 600}, {-100, 600},
                       {180, 692}, {-180, 692}, {30, 722},   {-30, 722}};
const Vec2 hands[] = {{330, 830}, {-330, 830}, {340, 880}, {-340, 880}, {310, 800}, {-310, 800}};

// The alpha of a worn picture at a point of the girl, standing where its target puts it.
int alphaAt(const Bitmap& picture, const Target& target, Vec2 point)
{
    const float left = target.place.x - picture.width() / 2.0f;
    const float top = -target.place.y - picture.height() / 2.0f;
    return picture.at(int(point.x - left), int(point.y - top)).a;
}

} // namespace

TEST(Clothes, EveryChoiceHasItsPicturesAndATargetOfItsKindOnEachGirl)
{
    const std::map<int, Entry> all = entries();
    const struct
    {
        int tool;
        const std::vector<int>& ids;
    } kinds[] = {{topTool, tops}, {skirtTool, skirts}, {dressTool, dresses}};

    std::vector<BakedSize> sizes;
    for (const auto& kind : kinds)
    {
        for (const int id : kind.ids)
        {
            ASSERT_TRUE(all.contains(id)) << id;
            const Entry& entry = all.at(id);
            for (const std::string& picture : {entry.icon, entry.image, entry.wish})
                EXPECT_TRUE(fs::is_regular_file(fs::path(LUMI_ASSETS) / picture)) << id << " " << picture;
            sizes.push_back({entry.icon.substr(0, entry.icon.size() - 4), 100, 100});
            sizes.push_back({entry.wish.substr(0, entry.wish.size() - 4), 96, 96});
            // A locked choice costs coins or a video; a free one costs nothing.
            EXPECT_TRUE(entry.lock == 0 || entry.lock == 1 || entry.lock == 2) << id;
            EXPECT_EQ(entry.price == 0, entry.lock != 2) << id;

            for (const int role : {0, 1, 2})
            {
                const std::vector<Target> targets = garmentTargets(role);
                const Target* target = targetFor(targets, kind.tool, entry.flag);
                ASSERT_NE(target, nullptr) << id << " on girl " << role;
                // It replaces the target's picture in place, so it keeps that picture's canvas.
                const Bitmap worn = baked(entry.image);
                const Bitmap first = baked(target->picture);
                EXPECT_EQ(worn.width(), first.width()) << id;
                EXPECT_EQ(worn.height(), first.height()) << id;
            }
        }
    }
    expectBakedSizes(sizes);

    // The tools offer these choices and no others that are missing.
    for (const Json& item : config("Item.json").items())
    {
        const int tool = item["ID"].as<int>();
        if (tool != topTool && tool != skirtTool && tool != dressTool)
            continue;
        for (const int id : parseList(item["IconResID"].as<std::string>()))
            EXPECT_TRUE(all.contains(id)) << "tool " << tool << " offers " << id;
    }
}

TEST(Clothes, TargetsOfTheThreeGirlsAgreeAndLayTopsOverSkirts)
{
    const std::vector<Target> first = garmentTargets(0);
    for (const int role : {1, 2})
    {
        const std::vector<Target> targets = garmentTargets(role);
        ASSERT_EQ(targets.size(), first.size()) << role;
        for (size_t i = 0; i < targets.size(); ++i)
        {
            EXPECT_EQ(targets[i].id, first[i].id);
            EXPECT_EQ(targets[i].tools, first[i].tools);
            EXPECT_EQ(targets[i].flag, first[i].flag);
            EXPECT_EQ(targets[i].place, first[i].place);
        }
    }
    const std::map<int, Entry> all = entries();
    const Target* top = targetFor(first, topTool, all.at(tops[0]).flag);
    const Target* skirt = targetFor(first, skirtTool, all.at(skirts[0]).flag);
    ASSERT_TRUE(top && skirt);
    EXPECT_GT(top->z, skirt->z);
    // A dress takes off the top and the skirt, and a top or a skirt takes off the dress: each of them walks
    // the other's targets, whose flag it does not match.
    for (const int id : dresses)
    {
        const Target* dress = targetFor(first, dressTool, all.at(id).flag);
        ASSERT_NE(dress, nullptr) << id;
        EXPECT_THAT(dress->tools, IsSupersetOf({topTool, skirtTool})) << id;
        EXPECT_NE(dress->flag, top->flag);
        EXPECT_NE(dress->flag, skirt->flag);
    }
    EXPECT_THAT(top->tools, Contains(dressTool));
    EXPECT_THAT(skirt->tools, Contains(dressTool));
    EXPECT_NE(top->flag, skirt->flag);
}

TEST(Clothes, CoverHerVestAndShortsAndLeaveHerHandsFree)
{
    const std::map<int, Entry> all = entries();
    const std::vector<Target> targets = garmentTargets(0);
    const auto check = [&](int tool, int id, bool coversVest, bool coversShorts) {
        const Entry& entry = all.at(id);
        const Target* target = targetFor(targets, tool, entry.flag);
        ASSERT_NE(target, nullptr) << id;
        const Bitmap worn = baked(entry.image);
        ASSERT_FALSE(worn.isEmpty()) << id;
        for (const Vec2& point : coversVest ? std::span<const Vec2>(vest) : std::span<const Vec2>())
            EXPECT_EQ(alphaAt(worn, *target, point), 255)
                << id << " leaves her vest bare at " << point.x << "," << point.y;
        for (const Vec2& point : coversShorts ? std::span<const Vec2>(shorts) : std::span<const Vec2>())
            EXPECT_EQ(alphaAt(worn, *target, point), 255)
                << id << " leaves her shorts bare at " << point.x << "," << point.y;
        for (const Vec2& point : hands)
            EXPECT_EQ(alphaAt(worn, *target, point), 0)
                << id << " covers her hand at " << point.x << "," << point.y;
    };
    for (const int id : tops)
        check(topTool, id, true, false);
    for (const int id : skirts)
        check(skirtTool, id, false, true);
    for (const int id : dresses)
        check(dressTool, id, true, true);
}

namespace
{

const Color lilac{246, 233, 255, 255};

// The girl's layout piece with these garments on, as the dress-up room stacks them over her body.
class ClothesSheet : public GameTest
{
protected:
    Node* dress(int n, Vec2 neck, float scale, const std::vector<int>& ids)
    {
        const bake::Sources sources(content);
        bake::Problems problems;
        const bake::Pieces pieces(sources, problems);
        const std::string layout =
            pieces.expand(fmt::format(R"({{"root": {{"piece": "girl", "n": {}}}}})", n));
        const Ptr<Node> girl = Layout::parse(layout)->root().build(director().windowSize());
        girl->setPosition(neck);
        girl->setScale(scale);
        // In the piece her lower body stands at 10 and her hair at 14: the clothes go between.
        const int bodyZ = 10;
        for (const int id : ids)
        {
            const Entry& entry = all.at(id);
            for (const Target& target : targets)
            {
                if (target.flag != entry.flag)
                    continue;
                const Ptr<Sprite> worn = make<Sprite>(Picture(entry.image));
                worn->setPosition(target.place);
                girl->addChild(worn.get(), bodyZ + target.z);
                break;
            }
        }
        stage->addChild(girl.get());
        return girl.get();
    }

    // One row of girls, each in one of the outfits, written to the folder.
    void sheet(const std::string& name, int n, const std::vector<std::vector<int>>& outfits, float scale,
               float spacing, float neckHeight, Size size)
    {
        setting.size = size;
        launch();
        stage = coverScreen(lilac);
        for (size_t i = 0; i < outfits.size(); ++i)
            dress(n, {spacing * (i + 0.5f), neckHeight}, scale, outfits[i]);
        EXPECT_TRUE(game->screenshot().savePng(fmt::format("{}/{}_girl{}.png", folder, name, n)));
    }

    std::map<int, Entry> all = entries();
    std::vector<Target> targets = garmentTargets(0);
    Node* stage = nullptr;
    std::string folder;
};

} // namespace

// Not a check: the contact sheets for looking at the clothes, written only when a folder is given.
TEST_F(ClothesSheet, ContactSheet)
{
    const char* shots = std::getenv("LUMI_CLOTHES_SHOTS");
    if (!shots)
        GTEST_SKIP() << "LUMI_CLOTHES_SHOTS names no folder";
    folder = shots;
    std::vector<std::vector<int>> withTops;
    std::vector<std::vector<int>> withSkirts;
    std::vector<std::vector<int>> withDresses;
    for (size_t i = 0; i < tops.size(); ++i)
        withTops.push_back({tops[i], skirts[i % skirts.size()]});
    for (size_t i = 0; i < skirts.size(); ++i)
        withSkirts.push_back({skirts[i], tops[(i + 3) % tops.size()]});
    for (const int id : dresses)
        withDresses.push_back({id});
    for (const int n : {1, 2, 3})
    {
        // Far, as the dress-up room shows her whole, and at the smallest that she is shown.
        sheet("far_tops", n, withTops, 0.34f, 250, 740, {2500, 960});
        sheet("far_skirts", n, withSkirts, 0.34f, 250, 740, {2000, 960});
        sheet("far_dresses", n, withDresses, 0.34f, 330, 740, {3960, 960});
        sheet("small_dresses", n, withDresses, 0.25f, 240, 700, {2880, 760});
        // Near, from her chin to her hips, four to a sheet.
        std::vector<std::vector<int>> near(withTops.begin(), withTops.begin() + 5);
        near.insert(near.end(), withDresses.begin(), withDresses.end());
        for (size_t first = 0; first < near.size(); first += 4)
        {
            const std::vector<std::vector<int>> some(near.begin() + first,
                                                     near.begin() + std::min(first + 4, near.size()));
            sheet(fmt::format("near{}", first / 4 + 1), n, some, 1.1f, 640, 860, {2560, 960});
        }
    }
}

} // namespace tests
