#pragma once

#include "Engine/Action/Action.h"
#include "Engine/Render/Picture.h"

#include <vector>

namespace engine
{

/// Pictures that are shown one after another. Those that are shared are kept in `cache<FrameAnimation>()`.
struct FrameAnimation : Ref
{
    FrameAnimation(std::vector<Picture> pictures, float secondsEach)
        : frames(std::move(pictures)), secondsPerFrame(secondsEach)
    {}

    std::vector<Picture> frames;
    float secondsPerFrame;
};

/// Shows the frames on a sprite, once, and leaves it with the last. Null does nothing.
Action animate(const FrameAnimation* animation);

} // namespace engine
