/*
 * Answers a script's print requests: the next word picks a source and the answer goes out as lines
 * of text. Label text is looked up among the nodes in sight, while the other answers come from the
 * game's managers, the tree listing or the robot's own members. A word that names no source throws
 * `ScriptError`.
 */
#include "Classes/Entity/EntityMgr.h"
#include "Classes/Entity/Player.h"
#include "Classes/GUI/UIManager.h"
#include "Classes/SceneManager.h"
#include "Engine/Widget/Label.h"
#include "Tools/Robot/Script/Robot.h"
#include "Tools/Robot/Script/Sight.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace robot
{

using namespace engine;

namespace
{

std::string spell(const std::optional<StoredValue>& value)
{
    return value ? std::visit([](auto typed) { return fmt::to_string(typed); }, *value) : "absent";
}

// Takes two numbers as a point on the screen, or one word as a place. At a point, nodes that are
// not labels are passed over, so a label is found even behind an image; by name, the front-most
// fitting node must itself be a label.
const std::string& textAt(Words& words)
{
    const Label* label = nullptr;
    if (words.startsWithNumber())
    {
        // Braces fix the order of evaluation, so the first word is x and the second is y.
        const Vec2 point{words.number(), words.number()};
        for (const Node* node : nodesInSight())
        {
            if (!label && node->worldBox().contains(point))
                label = dynamic_cast<const Label*>(node);
        }
    }
    else
        label = dynamic_cast<const Label*>(&findInSight(words.word("a place")));
    if (!label)
        throw ScriptError("there is no label there");
    return label->text();
}

void printLines(std::ostream& out, const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        out << line << '\n';
}

} // namespace

void Robot::print(Words& words, std::ostream& out)
{
    const std::string what = words.word("what to print");
    if (what == "scene")
        out << int(SceneManager::instance()->getCurrSceneID()) << '\n';
    else if (what == "forms")
        out << fmt::format("{}", fmt::join(UIManager::instance()->openIds(), " ")) << '\n';
    else if (what == "coins")
        out << EntityMgr::instance()->pPlayer()->getCurrGold() << '\n';
    else if (what == "key")
        out << spell(_game.store().find(words.word("a key"))) << '\n';
    else if (what == "text")
        out << textAt(words) << '\n';
    else if (what == "tree")
        printTree(out);
    else if (what == "reached")
        printLines(out, {_monkey.reached().begin(), _monkey.reached().end()});
    else if (what == "sounds")
        printLines(out, _game.sounds().takeStarted());
    else if (what == "host")
        printLines(out, _game.host().takeCalls());
    else
        throw ScriptError("that cannot be printed");
}

} // namespace robot
