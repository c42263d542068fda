#include "BakedSizes.h"
#include "Engine/Animation/ParticleSystem.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Json.h"
#include "Engine/Render/Bitmap.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/Layout.h"
#include "Tests/GameSupport/GameTest.h"

#include <fmt/core.h>

#include <cstdlib>

// The spa's tools: their pictures, the nodes that stand in for them while they are held, and the animation
// records that name those nodes.
//
// With LUMI_SPA_TOOL_SHOTS set to a folder, the tool bar's pictures and the held tools in the middle of their
// work are written there, at each screen size, for looking at.

namespace tests
{

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace
{

constexpr int toolCount = 20;
const std::vector<std::string> moments{"touch", "trigger", "hit", "release"};
// The record of a tool's animation at a moment of its use.
int aniId(int tool, int moment)
{
    return 200 + 4 * tool + moment;
}
constexpr int combingAni = 76;
// The patches' tool enlarges their held node by half.
const std::set<int> enlargedTools{13, 14};
constexpr float enlargement = 1.5f;

const Color pale{236, 248, 246, 255};

std::string pictureOf(int tool)
{
    return fmt::format("res/spa/spa_tool_{}.png", tool);
}

std::string nodeOf(int tool)
{
    return fmt::format("res/spa/tools/tool_{}.csb", tool);
}

// A baked layout, read as the game reads it.
Ptr<Layout> bakedLayout(const std::string& file)
{
    const auto text = readFile(fs::path(LUMI_ASSETS) / file);
    if (!text)
        return nullptr;
    return Layout::parse(*text);
}

Json config(const std::string& name)
{
    return Json::parse(readFile(fs::path(LUMI_SOURCE) / "Content/Config" / name).value());
}

std::vector<int> parseList(const std::string& text)
{
    std::vector<int> values;
    std::string inner = text.substr(1, text.size() - 2);
    for (size_t start = 0; start < inner.size();)
    {
        const size_t comma = std::min(inner.find(',', start), inner.size());
        values.push_back(std::stoi(inner.substr(start, comma - start)));
        start = comma + 1;
    }
    return values;
}

// How many pixels of two pictures of the screen differ.
int differences(const Bitmap& one, const Bitmap& other)
{
    int count = 0;
    for (size_t i = 0; i < one.pixels().size(); ++i)
        count += one.pixels()[i] != other.pixels()[i];
    return count;
}

class SpaTools : public GameTest
{
protected:
    void open(Size screen = {640, 960})
    {
        setting.size = screen;
        launch();
        stage = coverScreen(pale);
    }

    // The still picture, as the tool bar shows it.
    Image* showPicture(int tool, Vec2 at)
    {
        const Ptr<Image> image = make<Image>(Picture(pictureOf(tool)));
        image->setPosition(at);
        stage->addChild(image.get());
        return image.get();
    }

    // The held node with its timeline, as the tool puts it where its picture stands.
    std::pair<Node*, Timeline*> showNode(int tool, Vec2 at)
    {
        Node* node = loadLayout(nodeOf(tool));
        Timeline* timeline = loadTimeline(nodeOf(tool));
        node->setPosition(at);
        if (enlargedTools.contains(tool))
            node->setScale(enlargement);
        node->run(timeline);
        stage->addChild(node);
        return {node, timeline};
    }

    static void hideParticles(Node* node)
    {
        if (Node* particles = node->findChild("Particle_1"))
            particles->setVisible(false);
    }

    Node* stage = nullptr;
};

} // namespace

TEST(SpaToolPictures, HaveTheSizesThatTheirWorkingBoxesAreMeasuredOn)
{
    // As docs/spa-tools.md lists them: the tools' Trigger boxes are measured from these canvases.
    const std::map<int, std::pair<int, int>> sizes{
        {0, {110, 160}},  {1, {150, 120}},  {2, {110, 160}},  {3, {150, 120}},  {4, {150, 140}},
        {5, {120, 120}},  {6, {120, 150}},  {7, {150, 150}},  {8, {150, 110}},  {9, {130, 150}},
        {10, {110, 160}}, {11, {110, 160}}, {12, {110, 160}}, {13, {120, 120}}, {14, {120, 120}},
        {15, {110, 160}}, {16, {150, 90}},  {17, {120, 120}}, {18, {110, 160}}, {19, {110, 160}}};
    std::vector<BakedSize> expected{{"res/spa/spa_tool_slot", 144, 50}};
    for (const auto& [tool, size] : sizes)
        expected.push_back({fmt::format("res/spa/spa_tool_{}", tool), size.first, size.second});
    for (const char* colour : {"pink", "blossom", "violet", "mint", "sky", "gold"})
        expected.push_back({fmt::format("res/spa/spa_brush_{}", colour), 110, 160});
    expectBakedSizes(expected);
}

TEST(SpaToolNodes, HoldTheToolsPictureAndItsFourAnimations)
{
    for (int tool = 0; tool < toolCount; ++tool)
    {
        SCOPED_TRACE(tool);
        const Ptr<Layout> layout = bakedLayout(nodeOf(tool));
        ASSERT_TRUE(layout);
        std::vector<std::string> paths;
        layout->root().collectPaths("", paths);
        EXPECT_THAT(paths, Contains(EndsWith("/Image_1")));
        ASSERT_TRUE(layout->timelines());
        for (const std::string& moment : moments)
        {
            ASSERT_TRUE(layout->timelines()->animations.contains(moment)) << moment;
            const float duration = layout->timelines()->animations.at(moment).duration;
            EXPECT_GT(duration, 0) << moment;
            // A hit reaches its target only at its end, so it is short.
            if (moment == "hit")
            {
                EXPECT_LE(duration, 0.6f);
            }
        }
    }
}

TEST(SpaToolAnimations, NameFilesAndAnimationsThatExistAndServeEveryTool)
{
    std::map<int, std::pair<std::string, std::string>> records;
    for (const Json& record : config("Ani.json").items())
        records[record["ID"].as<int>()] = {record["FilePath"].as<std::string>(),
                                           record["AniName"].as<std::string>()};

    for (const auto& [id, record] : records)
    {
        const auto& [file, animation] = record;
        SCOPED_TRACE(fmt::format("record {}: {} {}", id, file, animation));
        const Ptr<Layout> layout = bakedLayout(file);
        ASSERT_TRUE(layout);
        ASSERT_TRUE(layout->timelines());
        EXPECT_TRUE(layout->timelines()->animations.contains(animation));
    }

    using Record = std::pair<std::string, std::string>;
    EXPECT_EQ(records[combingAni], Record("res/spa/tools/combing.csb", "comb"));
    for (int tool = 0; tool < toolCount; ++tool)
        for (int moment = 0; moment < 4; ++moment)
            EXPECT_EQ(records[aniId(tool, moment)], Record(nodeOf(tool), moments[moment])) << tool;

    // Every animation that a tool's record names is one of these.
    for (const Json& item : config("Item.json").items())
        for (const int id : parseList(item["AniID"].as<std::string>()))
            EXPECT_TRUE(id == 0 || records.contains(id))
                << "tool " << item["ID"].as<int>() << " names " << id;
}

TEST_F(SpaTools, TheHeldNodeLooksExactlyLikeThePictureAndEveryAnimationMovesItAndPutsItBack)
{
    open();
    const Vec2 middle{320, 480};
    for (int tool = 0; tool < toolCount; ++tool)
    {
        SCOPED_TRACE(tool);
        Image* picture = showPicture(tool, middle);
        game->step();
        const Bitmap still = game->screenshot();
        picture->removeFromParent();

        // At rest the node is the picture, to the pixel: the swap between them cannot be seen.
        auto [node, timeline] = showNode(tool, middle);
        EXPECT_TRUE(node->findChild<Image>("Image_1"));
        game->step();
        EXPECT_EQ(differences(game->screenshot(), still), 0);

        const Ptr<Layout> layout = bakedLayout(nodeOf(tool));
        for (const std::string& moment : moments)
        {
            SCOPED_TRACE(moment);
            const float duration = layout->timelines()->animations.at(moment).duration;
            timeline->play(moment, false);
            const int halfway = std::max(1, int(duration * 60 / 2));
            game->step(halfway);
            hideParticles(node);
            EXPECT_GT(differences(game->screenshot(), still), 0) << "no motion";
            game->step(int(duration * 60) - halfway + 2);
            EXPECT_FALSE(timeline->isPlaying());
            hideParticles(node);
            EXPECT_EQ(differences(game->screenshot(), still), 0) << "not back at rest";
        }
        node->removeFromParent();
    }
}

TEST_F(SpaTools, ParticlesShowOnlyWhileTheToolIsHeld)
{
    open();
    for (int tool = 0; tool < toolCount; ++tool)
    {
        SCOPED_TRACE(tool);
        auto [node, timeline] = showNode(tool, {320, 480});
        if (!node->findChild("Particle_1"))
            continue;
        auto* particles = node->findChild<ParticleSystem>("Particle_1");
        ASSERT_TRUE(particles) << "Particle_1 is not a particle system";
        EXPECT_FALSE(particles->isVisible());
        for (const std::string& moment : moments)
        {
            timeline->play(moment, false);
            game->step(2);
            EXPECT_EQ(particles->isVisible(), moment != "release") << moment;
        }
        node->removeFromParent();
    }
}

// Not a check: the contact sheets for looking at the tools, written only when a folder is given.
TEST_F(SpaTools, ContactSheet)
{
    const char* folder = std::getenv("LUMI_SPA_TOOL_SHOTS");
    if (!folder)
        GTEST_SKIP() << "LUMI_SPA_TOOL_SHOTS names no folder";
    for (const Size screen : screenShapes)
    {
        open(screen);
        // Five rows of four, each tool on its tray; the held ones a little after the middle of their hit.
        std::vector<Timeline*> timelines;
        for (int tool = 0; tool < toolCount; ++tool)
        {
            const Vec2 cell{80.0f + 160 * (tool % 4), 870.0f - 180 * (tool / 4)};
            const Ptr<Image> slot = make<Image>(Picture("res/spa/spa_tool_slot.png"));
            slot->setPosition(cell + Vec2{0, -58});
            stage->addChild(slot.get());
            showPicture(tool, cell);
        }
        game->step(2);
        EXPECT_TRUE(game->screenshot().savePng(fs::path(folder) / ("bar-" + shapeName(screen) + ".png")));

        stage->removeAllChildren();
        for (int tool = 0; tool < toolCount; ++tool)
        {
            const Vec2 cell{80.0f + 160 * (tool % 4), 870.0f - 180 * (tool / 4)};
            auto [node, timeline] = showNode(tool, cell);
            timeline->play("touch", false);
            timelines.push_back(timeline);
        }
        game->step(30);
        for (Timeline* timeline : timelines)
            timeline->play("hit", false);
        game->step(15);
        EXPECT_TRUE(game->screenshot().savePng(fs::path(folder) / ("held-" + shapeName(screen) + ".png")));

        // Her spa hair as a comb rinses it: the combing node stands where the hair's middle is.
        stage->removeAllChildren();
        const float scale = 0.8f;
        const Ptr<Image> hair = make<Image>(Picture("res/role/spa_toufa.png"));
        hair->setPosition({320, 480});
        hair->setScale(scale);
        stage->addChild(hair.get());
        Node* combing = loadLayout("res/spa/tools/combing.csb");
        Timeline* timeline = loadTimeline("res/spa/tools/combing.csb");
        combing->setPosition({320, 480});
        combing->setScale(scale);
        combing->run(timeline);
        stage->addChild(combing);
        timeline->play("comb", true);
        game->step(40);
        EXPECT_TRUE(game->screenshot().savePng(fs::path(folder) / ("combing-" + shapeName(screen) + ".png")));
    }
}

} // namespace tests
