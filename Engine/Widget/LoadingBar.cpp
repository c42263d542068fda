#include "Engine/Widget/LoadingBar.h"

#include "Engine/Render/Shapes.h"

namespace engine
{

void LoadingBar::setPercent(float percent)
{
    // Written so that the 0 / 0 of an empty goal gives an empty bar.
    _percent = percent > 0 ? std::min(percent, full) : 0;
}

void LoadingBar::draw(Renderer& renderer, const DrawState& state)
{
    const auto leftPartOf = [this](Size whole) {
        return Rect(0, 0, whole.width * _percent / full, whole.height);
    };
    drawPicture(renderer, state, picture().part(leftPartOf(picture().size())), leftPartOf(size()));
}

} // namespace engine
