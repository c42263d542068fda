#pragma once

#include "Engine/Widget/Image.h"

namespace kiv
{

/// Hints that point at something.
class KivTips
{
public:
    /// How the hand moves.
    enum ETipsType : int
    {
        /// That way and back.
        ETipsType_Right,
        ETipsType_Left,
        ETipsType_Down,
        ETipsType_Still,
        /// It lifts and presses, on a slant.
        ETipsType_Press,
    };

    /// A pointing hand that moves without end, `distance` far where its type has a way to go. It has no
    /// parent yet.
    static engine::Image* ShowHandTips(ETipsType type, int distance);
    static engine::Image* ShowArrowsTips(ETipsType type, int distance)
    {
        return ShowHandTips(type, distance);
    }
};

} // namespace kiv
