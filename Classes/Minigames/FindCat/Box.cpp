#include "Classes/Minigames/FindCat/Box.h"

#include "Engine/Action/Actions.h"
#include "Engine/Audio/Audio.h"

#include <cmath>

using namespace engine;

namespace
{

// The rig's animations, by their places in the file.
enum BoxAnimation : int
{
    hideCat = 0,
    stayEmpty = 1,
    openCat = 4,
    openEmpty = 5,
    openWrong = 6,
};

} // namespace

Box::~Box()
{
    audio().stopAllEffects();
}

Box* Box::create(const std::string& name, BOXSTATE state)
{
    auto* box = engine::create<Box>(name);
    if (box)
        box->setState(state);
    return box;
}

bool Box::init()
{
    // A rig that is not loaded has no size, and nothing to tap.
    return Armature::init() && !size().isEmpty();
}

void Box::playInitAnimation()
{
    play(_state == BOXSTATE_CAT ? hideCat : stayEmpty);
}

void Box::playOpenAnimation(float delay)
{
    playLater(delay, [this] { return _state == BOXSTATE_CAT ? openCat : openEmpty; });
}

void Box::playOpenWrongAnimation(float delay)
{
    playLater(delay, [] { return int(openWrong); });
}

void Box::playLater(float seconds, std::function<int()> index)
{
    if (seconds <= 0)
    {
        play(index());
        return;
    }
    run(sequence(delay(seconds), call([this, index = std::move(index)] { play(index()); })));
}

// The box's own scale counts: the boxes swell as the picking starts, and a tap on a swollen edge is a tap on
// the box.
Rect Box::collisionRect() const
{
    const Vec2 at = position();
    const float width = size().width * std::abs(scale().x);
    const float height = size().height * std::abs(scale().y);
    return {at.x - width / 2, at.y - height / 2, width, height};
}
