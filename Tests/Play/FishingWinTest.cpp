#include "Classes/Entity/EntityMgr.h"
#include "Classes/Minigames/Fishing/FishData.h"
#include "Engine/Core/Director.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Sprite.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Tools/Robot/Script/Robot.h"
#include "Tools/Robot/Script/Sight.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace tests
{

using namespace engine;
using namespace robot;

namespace
{

constexpr const char* toTheHub =
    "wait 4\ntap Panel_star\nwait 2\ntap Button_get\nwait 6\ntap Image_close\nwait 2\n"
    "tap Image_house2\nwait 8";
// The hub's mini-game button, the loading screen, fishing's cell in the list, and its Start.
constexpr const char* toFishing =
    "tap Button_game_0\nwait 3.5\ntap Item_3\nwait 0.5\ntap Button_Start\nwait 0.1";
constexpr const char* counter = "Image_gold_bg/AtlasLabel_value";
constexpr float frame = 1.0f / 60;
// Where a tap casts without touching a button.
constexpr Vec2 sea{320, 200};

// The front-most node of that name in sight.
Node* find(const std::string& name)
{
    for (Node* node : nodesInSight())
        if (node->name() == name)
            return node;
    return nullptr;
}

// A child who watches the line swing over the sea and taps when it points at a fish worth having: she sees
// the line, its hook and the fish, and knows the fish by their looks.
class Angler
{
public:
    explicit Angler(HeadlessEngine& game) : _game(game) {}

    // Plays until the game is over; false when it never is.
    bool play(double limit)
    {
        for (double played = 0; played < limit; played += frame)
        {
            if (find("Img_Success_Title") || find("Img_Fail_Title"))
                return true;
            look();
            if (_line && _hook && isAtRest() && firstCatch() == Catch::Good)
                _game.tap(sea);
            else
                _game.step();
        }
        return false;
    }

private:
    enum class Catch
    {
        Nothing,
        Good,
        Bad,
    };

    struct Seen
    {
        Vec2 position;
        Vec2 velocity;
        float height;
        FISH_EFFECT effect;
    };

    void look()
    {
        Scene* scene = director().runningScene();
        Node* game = scene && !scene->children().empty() ? scene->children().front().get() : nullptr;
        _line = nullptr;
        _hook = nullptr;
        std::map<const Node*, Seen> fish;
        if (!game)
            return;
        for (const Ptr<Node>& child : game->children())
        {
            if (auto* line = dynamic_cast<NineSliceSprite*>(child.get()))
            {
                _line = line;
                _hook = line->children().empty() ? nullptr : line->children().front().get();
                continue;
            }
            auto* sprite = dynamic_cast<Sprite*>(child.get());
            if (!sprite || !sprite->isShown())
                continue;
            const std::optional<FISH_EFFECT> effect = effectOf(*sprite);
            if (!effect)
                continue;
            Seen seen{sprite->position(), {}, sprite->size().height, *effect};
            if (const auto before = _fish.find(sprite); before != _fish.end())
                seen.velocity = (seen.position - before->second.position) / frame;
            fish.emplace(sprite, seen);
        }
        _fish = std::move(fish);
    }

    // What a fish gives, by the picture it shows.
    static std::optional<FISH_EFFECT> effectOf(const Sprite& sprite)
    {
        for (const _FishData& row : fishLevelDatas)
        {
            const SpriteFrame* frameOfKind = spriteFrame(row.frameName);
            if (frameOfKind && sprite.picture().area() == frameOfKind->area &&
                sprite.picture().texture() == frameOfKind->texture.get())
                return FISH_EFFECT(row.effectType);
        }
        return std::nullopt;
    }

    bool isAtRest() const { return std::abs(_hook->position().x - 100) < 0.01f; }

    // Follows the hook of a cast made now, out and back, and tells what it would meet first.
    Catch firstCatch() const
    {
        const float angle = _line->rotation() * 0.017453292f;
        const Vec2 way(std::cos(angle), -std::sin(angle));
        const Vec2 rod = _line->position();
        const float width = director().windowSize().width;
        const float hookSide = _hook->size().height;
        float length = 100;
        bool out = true;
        float back = 700.0f / 3;
        for (float t = 0; t < 8; t += frame)
        {
            const Vec2 tip = rod + way * (length + hookSide / 2);
            for (const auto& [node, fish] : _fish)
            {
                const Vec2 at = fish.position + fish.velocity * t;
                const float reach = (hookSide + fish.height) / 2;
                if (std::abs(tip.x - at.x) <= reach && std::abs(tip.y - at.y) <= reach)
                    return isWorthHaving(fish.effect) ? Catch::Good : Catch::Bad;
            }
            if (out)
            {
                length += 700.0f / 3 * frame;
                if (tip.x <= 0 || tip.x >= width || length >= 800)
                {
                    // From a side the hook comes back at the slower pace of a reel.
                    if (length < 800)
                        back = 700.0f / 5;
                    out = false;
                }
            }
            else if ((length -= back * frame) <= 100)
                return Catch::Nothing;
        }
        return Catch::Nothing;
    }

    // Stars always; seconds only when the clock has room for them.
    static bool isWorthHaving(FISH_EFFECT effect)
    {
        return effect == FISH_EFFECT_STARS || (effect == FISH_EFFECT_PLUS_TIME && secondsLeft() <= 110);
    }

    static int secondsLeft()
    {
        auto* clock = dynamic_cast<AtlasLabel*>(find("Label_Time"));
        int minutes = 0;
        int seconds = 0;
        return clock && std::sscanf(clock->text().c_str(), "%d:%d", &minutes, &seconds) == 2
                   ? minutes * 60 + seconds
                   : 0;
    }

    HeadlessEngine& _game;
    Node* _line = nullptr;
    Node* _hook = nullptr;
    std::map<const Node*, Seen> _fish;
};

RobotOptions options(std::uint64_t seed)
{
    return {.setting = {.assets = LUMI_ASSETS, .seed = seed, .date = parseDate("2027-03-01T10:00")}};
}

std::string text(const std::string& name)
{
    auto* label = dynamic_cast<AtlasLabel*>(find(name));
    return label ? label->text() : "";
}

} // namespace

class FishingWin : public testing::TestWithParam<std::uint64_t>
{
};

// From the house by touches into fishing; the child fishes until the clock runs out with 35 stars or more,
// quits, and the 100 coins of a won game come to the house's counter and to the store.
TEST_P(FishingWin, ACatchOfThirtyFiveStarsPaysAHundredCoinsInTheHouse)
{
    Robot robot(options(GetParam()));
    robot.play(toTheHub);
    ASSERT_EQ(robot.play("print scene"), "3");
    const int gold = player().getCurrGold();
    robot.play(toFishing);
    ASSERT_EQ(text("Label_Target"), "35");

    Angler angler(robot.game());
    ASSERT_TRUE(angler.play(600));
    ASSERT_NE(find("Img_Success_Title"), nullptr) << "score " << text("Label_Coin");
    EXPECT_GE(std::stoi(text("Label_Coin")), 35);

    robot.play("wait 1.5\ntap Button_Quit\nwait 8");
    EXPECT_EQ(robot.play("print scene"), "3");
    EXPECT_EQ(robot.play("print coins\nprint text " + std::string(counter) + "\nprint key TotalGoldSum"),
              fmt::format("{0}\n{0}\n{0}", gold + 100));
}

INSTANTIATE_TEST_SUITE_P(Seeds, FishingWin, testing::Values(1, 7, 2027));

// A game in which the line is never cast ends with no stars: quitting it pays nothing and goes back, by the
// loading screen, to the list of games.
TEST(FishingLoss, AGameWithoutACatchPaysNothingAndGoesBackToTheList)
{
    Robot robot(options(1));
    robot.play(toTheHub);
    const int gold = player().getCurrGold();
    robot.play(toFishing);
    robot.play("wait 121");
    ASSERT_NE(find("Img_Fail_Title"), nullptr);
    EXPECT_EQ(text("Label_Ticket_2"), "0");

    robot.play("wait 1.5\ntap Button_Quit\nwait 3.5");
    EXPECT_NE(find("ListView_Items"), nullptr);
    EXPECT_EQ(robot.play("print coins\nprint key TotalGoldSum"), fmt::format("{0}\n{0}", gold));
    robot.play("tap Button_Close\nwait 1");
    EXPECT_EQ(robot.play("print scene\nprint coins"), fmt::format("3\n{}", gold));
}

} // namespace tests
