/*
 * Turns a list of pictures into an action whose length is the frame count times the seconds for
 * each. The picture follows from the time alone, so no state is kept between seeks.
 */
#include "Engine/Animation/FrameAnimation.h"

#include "Engine/Action/Actions.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/Sprite.h"

#include <algorithm>

namespace engine
{

Action animate(const FrameAnimation* animation)
{
    if (!animation || animation->frames.empty() || !check(animation->secondsPerFrame > 0))
        return delay(0);

    // The closures capture this pointer, which keeps the frames alive as long as the action.
    const Ptr<const FrameAnimation> held = animation;
    const double count = double(held->frames.size());
    return {count * held->secondsPerFrame, [=](Node& node, const Activity&) -> Action::Seek {
                auto* sprite = dynamic_cast<Sprite*>(&node);
                if (!check(sprite))
                    return [](double) {};
                return [=](double time) {
                    // Four frames of 0.1 seconds give 4 at time 0.4, which the clamp turns into 3,
                    // the last index.
                    const double frame = (time + timeTolerance) / held->secondsPerFrame;
                    sprite->setPicture(held->frames[size_t(std::clamp(frame, 0.0, count - 1))]);
                };
            }};
}

} // namespace engine
