#pragma once

#include "Classes/Entity/Item.h"
#include "Classes/GUI/Form/Room/GameForm.h"
#include "Classes/GUI/Form/Room/GameScene.h"
#include "Classes/GUI/Game/Item/ItemBase.h"
#include "Classes/GUI/Game/Monster/MonsterBase.h"
#include "Engine/Core/Director.h"
#include "Engine/Widget/Image.h"
#include "Engine/Widget/ScrollView.h"
#include "Tools/Robot/Headless/HeadlessEngine.h"
#include "Tools/Robot/Script/Robot.h"
#include "Tools/Robot/Script/Sight.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tests
{

// A finger on the girl: it carries a tool over her as a child would.
class Finger
{
public:
    Finger(robot::HeadlessEngine& game, ItemBase& tool) : _game(game), _tool(tool)
    {
        const engine::Image* picture = tool.getToolImage();
        _home = picture->worldPosition();
        const engine::Rect& trigger = tool.getItem()->getTrigger();
        // Held, the tool's anchor is under the finger; this is where its working part stands from there.
        _reach = picture->toWorld(trigger.center()) - _home;
    }

    void down()
    {
        _game.down(_home);
        _game.step();
    }
    void up()
    {
        _game.up();
        _game.wait(0.7);
    }

    // Brings the tool's working part onto a point, and rubs there for a while: a tool reacts only as it
    // moves.
    void rub(engine::Vec2 point, double seconds)
    {
        const engine::Vec2 finger = point - _reach;
        _game.moveTo(finger, 0.25);
        for (double rubbed = 0; rubbed < seconds; rubbed += 0.2)
        {
            _game.moveTo(finger + engine::Vec2(8, 6), 0.1);
            _game.moveTo(finger - engine::Vec2(8, 6), 0.1);
        }
    }

    // Scribbles over a box of the screen in rows, by default as far apart as a brush is wide.
    void scribble(const engine::Rect& box, float row = 24)
    {
        bool rightwards = true;
        for (float y = box.minY() + row / 2; y < box.maxY(); y += row, rightwards = !rightwards)
        {
            _game.moveTo(engine::Vec2(rightwards ? box.minX() : box.maxX(), y) - _reach, 0.1);
            _game.moveTo(engine::Vec2(rightwards ? box.maxX() : box.minX(), y) - _reach, 0.4);
        }
    }

private:
    robot::HeadlessEngine& _game;
    ItemBase& _tool;
    engine::Vec2 _home;
    engine::Vec2 _reach;
};

// A girl, and the shape of the screen in pixels.
struct Visit
{
    int girl;
    engine::Size screen;
};

inline void PrintTo(const Visit& visit, std::ostream* out)
{
    *out << "girl " << visit.girl + 1 << " on " << visit.screen.width << "x" << visit.screen.height;
}

// The room screen on stage, or null.
inline GameForm* room()
{
    auto* scene = dynamic_cast<GameScene*>(engine::director().runningScene());
    return scene ? scene->getGameForm() : nullptr;
}

// Carries a tool from its place over each of its targets, scribbling over each as a child would, and lets go.
inline void useTool(robot::HeadlessEngine& game, ItemBase& tool)
{
    Finger finger(game, tool);
    finger.down();
    for (const MonsterBase* target : tool.getMonsterWidgets())
        if (target->getImage())
            finger.scribble(target->getImage()->worldBox(), 16);
    finger.up();
}

// Picks a choice of the sub-menu that is shown by a tap on its icon.
inline void pick(robot::HeadlessEngine& game, int id)
{
    engine::Node* icon = room()->getSubMenuList()->findByTag(id);
    ASSERT_NE(icon, nullptr) << id;
    game.tap(icon->worldBox().center());
    game.wait(0.5);
}

// From the last page, the well-done panel and its way on to the result, whose coins are then taken as they
// are. Gives the coins that the result offered.
inline int finishRoom(robot::Robot& robot)
{
    robot.play("tap Button_right\nwait 1.2\ntap Button_next\nwait 1.5");
    if (!room() || !room()->getResultScreen())
    {
        ADD_FAILURE() << "the room has no result screen";
        return 0;
    }
    const int offered = std::stoi(robot.play("print text AtlasLabel_coins"));
    // Tapped twice, as children do: it pays once.
    const engine::Vec2 get = robot::centerOf(robot::findInSight("Button_get"));
    robot.game().tap(get);
    robot.game().tap(get);
    robot.game().wait(6);
    return offered;
}

} // namespace tests
