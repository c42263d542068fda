/*
 * Measures what painting costs in the running game. A robot plays a fixed script up to the spa,
 * the scene tree is searched for the target, and two kinds of frame are then timed in turns with
 * the veil: one that moves the stroke on, and one that ends it and takes it up again. The target
 * is held as a bare pointer, so the scene must stay up until the timing is done.
 */
#include "Tools/Bench/Stroke.h"

#include "Classes/GUI/Game/Monster/MonsterShader.h"
#include "Engine/Core/Director.h"
#include "Engine/Core/Files.h"
#include "Engine/Scene/Layer.h"
#include "Tools/Bench/Timing.h"
#include "Tools/Robot/Script/Robot.h"

#include <cmath>
#include <stdexcept>

namespace bench
{

using namespace engine;

namespace
{

constexpr const char* roadToTheSpa =
    "wait 4\ntap Panel_star\nwait 2\ntap Button_get\nwait 6\ntap Image_close\n"
    "wait 2\ntap Image_house2\nwait 8\ntap Image_spa\nwait 5";
// A quick finger: this far a frame, to and fro across the picture.
constexpr float unitsPerFrame = 40;

// The largest paint target that is painted with a single board, in front of the girl.
MonsterShader* largestPaintTarget(const Node& node, MonsterShader* best = nullptr)
{
    for (const Ptr<Node>& child : node.children())
    {
        auto* target = dynamic_cast<MonsterShader*>(child.get());
        const auto area = [](const MonsterShader* each) {
            return each->getImage()->size().width * each->getImage()->size().height;
        };
        // The strict comparison keeps the first found of two equal areas. The best so far is
        // handed down and back, so one search spans the whole tree.
        if (target && target->getImage() && target->getBoard() && (!best || area(target) > area(best)))
            best = target;
        best = largestPaintTarget(*child, best);
    }
    return best;
}

// Where the finger is on the n-th frame of a stroke that zigzags over the picture.
Vec2 fingerAt(const MonsterShader& target, int frame)
{
    const Rect box = target.getImage()->worldBox();
    const float travel = float(frame) * unitsPerFrame;
    const float across = std::fmod(travel, 2 * box.size.width);
    // Folds the way into a to and fro: with a width of 300, frame 10 has gone 400, and x is 600 -
    // 400 = 200 on the way back.
    const float x = across < box.size.width ? across : 2 * box.size.width - across;
    const float y = std::fmod(float(frame) * 3, box.size.height);
    return box.origin + Vec2(x, y);
}

} // namespace

double strokeLayers()
{
    robot::Robot player(robot::RobotOptions{{programFolder() / "assets"}});
    player.play(roadToTheSpa);
    MonsterShader* target = largestPaintTarget(*director().runningScene());
    if (!target)
        throw std::runtime_error("the spa has no paint target to stroke");

    int frame = 0;
    const auto strokeFrame = [&] {
        target->DrawBoard(fingerAt(*target, ++frame));
        player.game().step();
        drawToTheEnd();
    };
    const auto liftFrame = [&] {
        target->setisDraw(false);
        target->getCurrMonsterGraphicsNotZeroPixel();
        // Taken up again, so that the next strokeFrame has a stroke to go on with.
        target->setisDraw(true);
        player.game().step();
        drawToTheEnd();
    };
    target->setDrawTouchLastPos(fingerAt(*target, frame));
    target->setisDraw(true);
    const Veil veil;
    const auto times = medianMilliseconds({strokeFrame, liftFrame, [&] { veil.draw(); }});
    return std::max(times[0], times[1]) / times[2];
}

} // namespace bench
