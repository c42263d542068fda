#include "Engine/Core/Files.h"
#include "Engine/Core/Json.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/Layout.h"
#include "Tests/GameSupport/GameTest.h"
#include "Tools/Bake/Data/Pieces.h"

#include <fmt/core.h>

#include <cstdlib>

// The visiting girl as the layout piece "girl" puts her together from her pictures.
//
// With LUMI_GIRL_SHOTS set to a folder, the contact sheet of the three girls is written there, at each screen
// size, for looking at.

namespace tests
{

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace
{

const fs::path content = fs::path(LUMI_SOURCE) / "Content";
// Pure green, which no picture of her uses, so that it shows wherever she has a hole.
const Color backdrop{0, 255, 0, 255};
const Color lilac{246, 233, 255, 255};

// The expanded layout of one use of the piece, such as {"n": 2}.
std::string girlLayout(const std::string& arguments)
{
    const bake::Sources sources(content);
    bake::Problems problems;
    const bake::Pieces pieces(sources, problems);
    EXPECT_THAT(problems.lines(), IsEmpty());
    return pieces.expand(R"({"root": {"piece": "girl", )" + arguments + "}}");
}

Vec2 pointOf(const Json& position)
{
    return position.as<Vec2>();
}

Vec2 parsePoint(const std::string& text)
{
    Vec2 point;
    EXPECT_EQ(std::sscanf(text.c_str(), "{%f,%f}", &point.x, &point.y), 2) << text;
    return point;
}

class Girl : public GameTest
{
protected:
    void SetUp() override { open(backdrop); }

    // Launches the game and covers its screen with a stage of that colour.
    void open(Color colour)
    {
        launch();
        stage = coverScreen(colour);
    }

    // Her nodes, standing with the base of her neck at `neck` at that scale.
    Node* show(int n, Vec2 neck, float scale, const std::string& hair = "")
    {
        const std::string arguments =
            fmt::format(R"("n": {})", n) + (hair.empty() ? "" : fmt::format(R"(, "hair": "{}")", hair));
        const Ptr<Node> girl = Layout::parse(girlLayout(arguments))->root().build(director().windowSize());
        girl->setPosition(neck);
        girl->setScale(scale);
        stage->addChild(girl.get());
        return girl.get();
    }

    // The pixel under a point of the design, on a screenshot of a 640 x 960 screen.
    static Color pixelAt(const Bitmap& screen, Vec2 point)
    {
        return screen.at(int(point.x), screen.height() - 1 - int(point.y));
    }

    Node* stage = nullptr;
};

} // namespace

TEST(GirlPiece, PutsEveryPictureWhereHerRecordDoes)
{
    const Json roles = Json::parse(readFile(content / "Config/Role.json").value());
    ASSERT_EQ(roles.items().size(), 3);
    for (const Json& role : roles.items())
    {
        const int n = role["ID"].as<int>() + 1;
        const Json girl = Json::parse(girlLayout(fmt::format(R"("n": {})", n)));
        std::map<std::string, std::pair<std::string, Vec2>> nodes;
        for (const Json& node : girl["root"].items("children"))
            nodes[node["name"].as<std::string>()] = {node["picture"].as<std::string>(),
                                                     pointOf(node["position"])};

        const std::tuple<std::string, std::string, std::string> pairs[] = {
            {"Eye_white_L", "Yanbai", "YanbaiLeftPos"},
            {"Eye_white_R", "Yanbai", "YanbaiRightPos"},
            {"Eyeball_L", "Eyeball", "EyeBallLeftPos"},
            {"Eyeball_R", "Eyeball", "EyeBallRightPos"},
            {"Eyes_closed_L", "CloseEye", "CloseEyeLeftPos"},
            {"Eyes_closed_R", "CloseEye", "CloseEyeRightPos"}};
        for (const auto& [name, picture, place] : pairs)
        {
            EXPECT_EQ(nodes[name].first, role[picture].as<std::string>()) << n << name;
            EXPECT_THAT(nodes[name].second, IsAt(parsePoint(role[place].as<std::string>()).x,
                                                 parsePoint(role[place].as<std::string>()).y))
                << n << name;
        }
        EXPECT_EQ(nodes["Body_up"].first, role["Body_up"].as<std::string>()) << n;
        EXPECT_EQ(nodes["Body_down"].first, role["Body_down"].as<std::string>()) << n;
        EXPECT_EQ(nodes["Hair"].first, role["Toufa"].as<std::string>()) << n;
    }
}

TEST_F(Girl, HerEyesFillTheirOpeningsAndShutOverThem)
{
    // Points inside the opening of her right eye, from its middle, y up: its corners are beyond her iris.
    const Vec2 inside[] = {{0, 0}, {-44, -14}, {46, -4}, {-30, -36}, {30, 38}};
    for (const int n : {1, 2, 3})
    {
        for (const float scale : {1.0f, 0.3f})
        {
            const Vec2 neck{320, 560 - 290 * scale};
            Node* girl = show(n, neck, scale);
            const Bitmap open = game->screenshot();
            girl->findChild("Eyes_closed_L")->setVisible(true);
            girl->findChild("Eyes_closed_R")->setVisible(true);
            const Bitmap shut = game->screenshot();

            for (const float side : {-86.0f, 86.0f})
            {
                for (const Vec2& offset : inside)
                {
                    const Vec2 point =
                        neck + (Vec2{side, 290} + Vec2{offset.x * side / 86, offset.y}) * scale;
                    EXPECT_NE(pixelAt(open, point), backdrop) << n << " at " << scale << ", " << side;
                    EXPECT_NE(pixelAt(shut, point), backdrop) << n << " at " << scale << ", " << side;
                }
                // Shut, the middle of the eye is her skin, not her iris.
                const Vec2 middle = neck + Vec2{side, 290} * scale;
                EXPECT_NE(pixelAt(shut, middle), pixelAt(open, middle)) << n << " at " << scale;
            }
            girl->removeFromParent();
        }
    }
}

TEST_F(Girl, StandsWholeAndCoveredFromCrownToSoles)
{
    // Down her middle from the crown to her shorts, and down each leg to the ankle, the backdrop never shows:
    // her pieces meet without a gap.
    for (const int n : {1, 2, 3})
    {
        for (const std::string hair : {"res/makeup/makeup_toufa02.png", "res/role/spa_toufa.png"})
        {
            const float scale = 0.4f;
            const Vec2 neck{320, 220 + 2110 * scale};
            Node* girl = show(n, neck, scale, hair);
            const Bitmap screen = game->screenshot();
            for (float y = 560; y > -560; y -= 10)
                EXPECT_NE(pixelAt(screen, neck + Vec2{0, y} * scale), backdrop) << n << hair << " at " << y;
            for (float y = -800; y > -2080; y -= 20)
            {
                EXPECT_NE(pixelAt(screen, neck + Vec2{-90, y} * scale), backdrop) << n << " at " << y;
                EXPECT_NE(pixelAt(screen, neck + Vec2{90, y} * scale), backdrop) << n << " at " << y;
            }
            girl->removeFromParent();
        }
    }
}

// Not a check: the contact sheet for looking at her, written only when a folder is given.
TEST_F(Girl, ContactSheet)
{
    const char* folder = std::getenv("LUMI_GIRL_SHOTS");
    if (!folder)
        GTEST_SKIP() << "LUMI_GIRL_SHOTS names no folder";
    for (const Size screen : screenShapes)
    {
        setting.size = screen;
        open(lilac);
        const Size window = director().windowSize();
        // Whole, as the title shows her, and the three portraits of the chooser.
        for (const int n : {1, 2, 3})
        {
            show(n, {window.width * (n - 0.5f) / 3, window.height - 400}, 0.26f,
                 n == 2 ? "res/role/spa_toufa.png" : "");
            const Ptr<Sprite> portrait =
                make<Sprite>(Picture(fmt::format("res/role/girl{}_portrait.png", n)));
            portrait->setPosition({window.width * (n - 0.5f) / 3, window.height - 120});
            stage->addChild(portrait.get());
        }
        const auto shut = [&](bool closed) {
            for (const Ptr<Node>& child : stage->children())
            {
                if (Node* eye = child->findChild("Eyes_closed_L"))
                {
                    eye->setVisible(closed);
                    child->findChild("Eyes_closed_R")->setVisible(closed);
                }
            }
        };
        const std::string name = fmt::format("{}/girls_{}x{}", folder, int(screen.width), int(screen.height));
        EXPECT_TRUE(game->screenshot().savePng(name + ".png"));
        shut(true);
        EXPECT_TRUE(game->screenshot().savePng(name + "_blink.png"));
    }
    // Her face at the size of the rooms, and her whole at the size of the dressing room.
    for (const int n : {1, 2, 3})
    {
        setting.size = {640, 960};
        open(lilac);
        show(n, {320, 100}, 1.1f, n == 2 ? "res/role/spa_toufa.png" : "");
        EXPECT_TRUE(game->screenshot().savePng(fmt::format("{}/girl{}_close.png", folder, n)));
        open(lilac);
        show(n, {320, 900 - 604 * 0.34f}, 0.34f);
        EXPECT_TRUE(game->screenshot().savePng(fmt::format("{}/girl{}_whole.png", folder, n)));
    }
}

} // namespace tests
