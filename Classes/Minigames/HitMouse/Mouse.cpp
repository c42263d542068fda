#include "Classes/Minigames/HitMouse/Mouse.h"

#include "Engine/Audio/Audio.h"

using namespace engine;

namespace
{

// The rig's animations, by their places in its file.
constexpr int slowRun = 6;
constexpr int slowDie = 7;
constexpr int zigzagRun = 2;
constexpr int zigzagDie = 3;
constexpr int fastRun = 4;
constexpr int fastDie = 5;

} // namespace

Mouse::~Mouse()
{
    audio().stopAllEffects();
}

Mouse* Mouse::create(const std::string& name, MOUSE type)
{
    Mouse* mouse = engine::create<Mouse>(name);
    if (mouse)
        mouse->setMouse(type);
    return mouse;
}

void Mouse::playRunAnimation()
{
    playOwn(slowRun, zigzagRun, fastRun);
}

void Mouse::playDieAnimation()
{
    playOwn(slowDie, zigzagDie, fastDie);
}

void Mouse::playOwn(int slow, int zigzag, int fast)
{
    stop();
    // A kind that is not known runs as the fast one does.
    play(_type == MOUSE_SLOW ? slow : _type == MOUSE_ZIGZAG ? zigzag : fast);
    setEndCallback(nullptr);
}

void Mouse::setMovementCallback(MovementCallback callback)
{
    if (!callback)
    {
        setEndCallback(nullptr);
        return;
    }
    setEndCallback([this, callback = std::move(callback)](const std::string& name) {
        // At its end an animation that goes on is still playing.
        callback(*this, isPlaying() ? MouseMovement::LoopComplete : MouseMovement::Complete, name);
    });
}

Rect Mouse::collisionRect() const
{
    const Vec2 at = position();
    const Size box = size();
    return {at.x - box.width / 4, at.y - 0.3f * box.height, box.width / 2, box.height / 2};
}
