/*
 * Builds a hand image and gives it an endless movement chosen by the tip type: a straight sweep, a
 * slanted press, or none at all.
 */
#include "Classes/Common/Kiv_tpls/KivTips.h"

#include "Engine/Action/Actions.h"
#include "Engine/Render/SpriteSheet.h"

namespace kiv
{

using namespace engine;

namespace
{

constexpr float secondsPerUnit = 0.002f;
constexpr float pressTime = 0.25f;
constexpr Vec2 pressLift{20, 20};
constexpr float liftedScale = 1.2f;

Action thereAndBack(Vec2 direction, int distance)
{
    // Time grows with the distance, so the speed stays the same: 100 units take 0.2 seconds each
    // way.
    const float seconds = float(distance) * secondsPerUnit;
    const Vec2 way = direction * float(distance);
    // The second move undoes the first, so the hand does not drift however often the loop runs.
    return forever(sequence(moveBy(seconds, way), moveBy(seconds, -way)));
}

Action press()
{
    return forever(sequence(spawn(moveBy(pressTime, pressLift), scaleTo(pressTime, liftedScale)),
                            spawn(moveBy(pressTime, -pressLift), scaleTo(pressTime, 1))));
}

} // namespace

Image* KivTips::ShowHandTips(ETipsType type, int distance)
{
    addSpriteSheet("res/common/tips.plist");
    Image* hand = create<Image>(spriteFrame("ani_tip_shou.png"));
    switch (type)
    {
    case ETipsType_Right:
        hand->run(thereAndBack({1, 0}, distance));
        break;
    case ETipsType_Left:
        hand->run(thereAndBack({-1, 0}, distance));
        break;
    case ETipsType_Down:
        hand->run(thereAndBack({0, -1}, distance));
        break;
    case ETipsType_Still:
        break;
    case ETipsType_Press:
        // The press has a fixed lift, so `distance` plays no part here.
        hand->setAnchor({0, 1});
        hand->run(press());
        break;
    }
    return hand;
}

} // namespace kiv
