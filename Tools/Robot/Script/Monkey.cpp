#include "Tools/Robot/Script/Monkey.h"

#include "Classes/GUI/UIManager.h"
#include "Classes/Platform/HostCallbacks.h"
#include "Classes/SceneManager.h"
#include "Engine/Host/TaskQueue.h"
#include "Engine/Widget/Widget.h"
#include "Tools/Robot/Script/Sight.h"

#include <fmt/format.h>

namespace robot
{

using namespace engine;

namespace
{

// Of a hundred touches, so many go to a widget that takes them, so many to any node, and the rest anywhere.
constexpr int aimedAtWidgets = 70;
constexpr int aimedAtNodes = 15;

constexpr int mostStrokes = 5;
constexpr float longestStroke = 0.4f;
constexpr float longestWait = 3.5f;
constexpr int largestGift = 200;

} // namespace

Monkey::Monkey(HeadlessEngine& game, std::uint64_t seed) : _game(game), _dice(seed) {}

Monkey::~Monkey() = default;

void Monkey::act()
{
    // How often in a thousand.
    static constexpr std::pair<int, void (Monkey::*)()> habits[] = {
        {500, &Monkey::tap},      {50, &Monkey::doubleTap},   {200, &Monkey::drag},    {190, &Monkey::wait},
        {30, &Monkey::pressBack}, {20, &Monkey::finishVideo}, {5, &Monkey::grantGift}, {5, &Monkey::look},
    };
    int thrown = _dice.between(1, 1000);
    for (const auto& [share, habit] : habits)
    {
        if ((thrown -= share) <= 0)
        {
            (this->*habit)();
            break;
        }
    }
    noteWhereItIs();
}

void Monkey::noteWhereItIs()
{
    const SceneManager& scenes = *SceneManager::instance();
    _reached.insert(fmt::format("scene {}", int(scenes.getCurrSceneID())));
    for (const int id : UIManager::instance()->openIds())
        _reached.insert(fmt::format("form {}", id));
    if (scenes.getCurrScene() && director().runningScene() != scenes.getCurrScene())
        _reached.insert("mini-game");
}

Vec2 Monkey::anywhere()
{
    return Vec2{_dice.fraction(), _dice.fraction()} * director().windowSize().extent();
}

Vec2 Monkey::aim()
{
    const int thrown = _dice.between(1, 100);
    std::vector<Node*> nodes = nodesInSight();
    if (thrown <= aimedAtWidgets)
    {
        std::erase_if(nodes, [](Node* node) {
            const auto* widget = dynamic_cast<Widget*>(node);
            return !widget || !widget->takesTouchAt(centerOf(*widget));
        });
    }
    if (nodes.empty() || thrown > aimedAtWidgets + aimedAtNodes)
        return anywhere();
    return centerOf(*nodes[_dice.between(0, int(nodes.size()) - 1)]);
}

void Monkey::tap()
{
    _game.tap(aim());
}

void Monkey::doubleTap()
{
    const Vec2 point = aim();
    _game.tap(point);
    _game.tap(point);
}

void Monkey::drag()
{
    _game.down(aim());
    for (int strokes = _dice.between(1, mostStrokes); strokes > 0; --strokes)
    {
        const Vec2 point = anywhere();
        _game.moveTo(point, _dice.fraction() * longestStroke);
    }
    // Now and then the finger stays down, so that a key or a callback comes in the middle of a drag.
    if (_dice.between(1, 10) > 1)
        _game.up();
}

void Monkey::wait()
{
    // Mostly short: it is in the middle of an animation that a touch does harm.
    const float share = _dice.fraction();
    _game.wait(share * share * longestWait);
}

void Monkey::pressBack()
{
    _game.press(Key::Back);
}

void Monkey::finishVideo()
{
    tasks().post(onRewardVideoFinished);
    _game.step();
}

void Monkey::grantGift()
{
    tasks().post([amount = _dice.between(-1, largestGift)] { onGiftGranted(amount); });
    _game.step();
}

void Monkey::look()
{
    director().draw();
}

} // namespace robot
