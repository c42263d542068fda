#include "Tests/GameSupport/MiniGamePlayers.h"

#include "Classes/Minigames/Fishing/FishData.h"
#include "Engine/Animation/Armature.h"
#include "Engine/Core/Director.h"
#include "Engine/Render/SpriteSheet.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Widget/AtlasLabel.h"
#include "Tools/Robot/Script/Sight.h"

#include <cmath>
#include <cstdio>

namespace tests
{

using namespace engine;
using namespace robot;

namespace
{

// The front-most node of that name in sight.
Node* inSight(const std::string& name)
{
    for (Node* node : nodesInSight())
        if (node->name() == name)
            return node;
    return nullptr;
}

// The boxes on the screen: the rigs in sight.
std::vector<Rig*> boxesInSight()
{
    std::vector<Rig*> boxes;
    for (Node* node : nodesInSight())
        if (auto* box = dynamic_cast<Rig*>(node))
            boxes.push_back(box);
    return boxes;
}

// Steps until `sees` finds what it looks for, for at most half a minute.
template <class Look>
auto waitFor(HeadlessEngine& game, Look sees) -> decltype(sees())
{
    for (int frame = 0; frame < 60 * 30; ++frame)
    {
        if (auto seen = sees())
            return seen;
        game.step();
    }
    return sees();
}

} // namespace

Weak<Rig> CatWatcher::waitForHerBox()
{
    return waitFor(_game, [] {
        for (Rig* box : boxesInSight())
            if (box->currentAnimation() == "hide_cat")
                return box;
        return static_cast<Rig*>(nullptr);
    });
}

bool CatWatcher::waitForSwell(const Weak<Rig>& hers)
{
    return waitFor(_game, [&] { return hers.get() && hers->scale().x > 1; });
}

Rig* CatWatcher::tapBox(Rig& hers, bool findHer)
{
    Rig* tapped = &hers;
    if (!findHer)
        for (Rig* box : boxesInSight())
            if (box != &hers)
                tapped = box;
    _game.tap(centerOf(*tapped));
    return tapped;
}

Rig* CatWatcher::playLevel(bool findHer)
{
    const Weak<Rig> hers = waitForHerBox();
    if (!hers.get() || !waitForSwell(hers))
        return nullptr;
    return tapBox(*hers.get(), findHer);
}

namespace
{

constexpr float frame = 1.0f / 60;
// Where a tap casts without touching a button.
constexpr Vec2 sea{320, 200};

// What a fish gives, by the picture it shows.
std::optional<FISH_EFFECT> effectOf(const Sprite& sprite)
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

int secondsLeft()
{
    auto* clock = dynamic_cast<AtlasLabel*>(inSight("Label_Time"));
    int minutes = 0;
    int seconds = 0;
    return clock && std::sscanf(clock->text().c_str(), "%d:%d", &minutes, &seconds) == 2
               ? minutes * 60 + seconds
               : 0;
}

// Stars always; seconds only when the clock has room for them.
bool isWorthHaving(int effect)
{
    return effect == FISH_EFFECT_STARS || (effect == FISH_EFFECT_PLUS_TIME && secondsLeft() <= 110);
}

} // namespace

bool Angler::play(double limit)
{
    for (double played = 0; played < limit; played += frame)
    {
        if (inSight("Img_Success_Title") || inSight("Img_Fail_Title"))
            return true;
        look();
        if (_line && _hook && isAtRest() && firstCatch() == Catch::Good)
            _game.tap(sea);
        else
            _game.step();
    }
    return false;
}

void Angler::look()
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

bool Angler::isAtRest() const
{
    return std::abs(_hook->position().x - 100) < 0.01f;
}

// Follows the hook of a cast made now, out and back, and tells what it would meet first.
Angler::Catch Angler::firstCatch() const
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

namespace
{

// Where a strike finds a mouse: the hit zones lie across the mouths of the holes, and a mouse is hit while
// its middle is a little below them to well above them.
constexpr float zoneFrom = 490;
constexpr float zoneTo = 720;

// The node of that name on the screen, or null.
Node* shown(const std::string& name)
{
    Scene* scene = director().runningScene();
    Node* found = scene ? scene->findBelow(name) : nullptr;
    return found && found->isShown() ? found : nullptr;
}

// The mice that run, seen as a player sees them: figures on the board that play a run.
std::vector<Armature*> runningMice()
{
    std::vector<Armature*> mice;
    if (Node* board = shown("Panel_Game"))
        for (const Ptr<Node>& child : board->children())
            if (auto* mouse = dynamic_cast<Armature*>(child.get());
                mouse && mouse->currentAnimation().ends_with("_run"))
                mice.push_back(mouse);
    return mice;
}

} // namespace

double hitTheMice(HeadlessEngine& game, bool strikes)
{
    double played = 0;
    while (!shown("Img_Success_Title") && !shown("Img_Fail_Title") && played < 200)
    {
        Armature* target = nullptr;
        for (Armature* mouse : runningMice())
            if (mouse->position().y > zoneFrom && mouse->position().y < zoneTo)
                target = mouse;
        if (strikes && target)
        {
            game.tap({target->position().x, 300});
            played += 2 * frameTime;
        }
        else
        {
            game.step();
            played += frameTime;
        }
    }
    return played;
}

} // namespace tests
